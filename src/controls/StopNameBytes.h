#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The code page 932 bytes of a stop name, encoded a piece at a time as far as they are asked
// for: a scrolling name needs its first cells at once and the rest as they come into view, so
// showing a name costs the same whatever its length. The bytes are those LenB_ASCII counts and
// MidB_ASCII slices (a character without a code page 932 form is one '?').
class StopNameBytes {
public:
    StopNameBytes() = default;
    explicit StopNameBytes(QString text);

    // The bytes first .. first + count - 1 (1-based); fewer at the end, none past it. The view
    // holds until the next call.
    QByteArrayView mid(qsizetype first, qsizetype count) const;
    // Whether the name has at least count bytes.
    bool hasAtLeast(qsizetype count) const;
    // All of them: LenB_ASCII of the name.
    qsizetype size() const;
    // The bytes encoded so far; the whole count once complete.
    qsizetype known() const { return bytes_.size(); }
    bool complete() const { return next_ >= text_.size(); }

private:
    static constexpr qsizetype kFirstPiece = 32;
    static constexpr qsizetype kLargestPiece = 4096;

    void encodeTo(qsizetype bytes) const;
    void encodeNextPiece() const;

    QString text_;
    // Encoded lazily: a cache of the text's encoding, hence mutable.
    mutable QByteArray bytes_;
    mutable qsizetype next_ = 0; // characters encoded so far
    mutable qsizetype piece_ = kFirstPiece;
};
