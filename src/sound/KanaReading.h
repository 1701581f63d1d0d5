#pragma once

#include <QString>
#include <memory>

namespace MeCab {
class Tagger;
}

// Text to katakana as it is pronounced, on MeCab with the IPA dictionary, for a speech engine
// that reads kana only: は as a particle becomes ワ, へ becomes エ; a reading (SpokenText) stays
// as written. What has no kana reading
// (symbols such as "・", "／", brackets, unknown kanji) becomes a pause "、", so that the engine never
// spells a character out; Latin letters are read by their Japanese names.
class KanaReading {
public:
    KanaReading();
    ~KanaReading();
    KanaReading(const KanaReading&) = delete;
    KanaReading& operator=(const KanaReading&) = delete;

    // False when MeCab or its dictionary could not be opened; toKana then only does the pauses.
    bool available() const { return tagger_ != nullptr; }
    QString toKana(const QString& text) const;

    static bool hasKanji(const QString& text);

private:
    QString pronounce(const QString& text) const;
    static QString speakableOnly(const QString& kana);

    std::unique_ptr<MeCab::Tagger> tagger_;
};
