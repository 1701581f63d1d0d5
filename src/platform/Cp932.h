#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Code page 932 (the Windows variant of Shift_JIS) at every file and library boundary.
// Backed by glibc iconv "CP932", which maps 0x8160 to U+FF5E and knows the NEC and IBM rows.
class Cp932 {
public:
    // Bytes of the text, or nothing when a character has no code page 932 form.
    static std::optional<QByteArray> encode(QStringView text);
    // Bytes of the text with every character that has no code page 932 form written as '?'.
    static QByteArray encodeLossy(QStringView text);
    // The first character (one or two UTF-16 units) of the text that has no code page 932 form;
    // empty when every character has one.
    static QString firstUnencodable(QStringView text);
    // Text of the bytes; a byte sequence that is not code page 932 becomes U+FFFD.
    static QString decode(QByteArrayView bytes);
    // Number of bytes the text takes (unrepresentable characters count as one byte, as '?').
    static int byteLength(QStringView text);
    // The bytes first .. first + count - 1 (1-based) of the text's encoding; fewer at the end,
    // empty past it or for a first byte below 1.
    static QByteArray sliceBytes(QStringView text, int first, int count);
    // The character code of a one-character text as a 16-bit value (0x82A0 for "あ"),
    // 0x3F for a character without a code page 932 form.
    static quint16 charCode(QChar c);
};
