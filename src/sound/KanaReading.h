#pragma once

#include <QString>
#include <memory>

namespace MeCab {
class Tagger;
}

// Kanji to katakana on MeCab with the IPA dictionary, for a speech engine that reads kana only.
// Text without kanji is returned unchanged, so stored kana readings are never second-guessed.
class KanaReading {
public:
    KanaReading();
    ~KanaReading();
    KanaReading(const KanaReading&) = delete;
    KanaReading& operator=(const KanaReading&) = delete;

    // False when MeCab or its dictionary could not be opened; toKana then returns its input.
    bool available() const { return tagger_ != nullptr; }
    QString toKana(const QString& text) const;

    static bool hasKanji(const QString& text);

private:
    std::unique_ptr<MeCab::Tagger> tagger_;
};
