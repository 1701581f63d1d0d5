#pragma once

#include <QString>

// A stop's kana reading in Hepburn romanisation for the English announcement, in plain letters
// (Chuo, not Chūō): long vowels written once, as most bus signs and the English voice take them.
// ッ doubles the next consonant (tch before ch), ン before a vowel or y is "n'". Nothing where the
// reading holds anything but kana, the long mark, spaces and the middle dot.
namespace KanaRomaji {

QString fromKana(const QString& reading);

// English text as the broadcast file (code page 932) and the English voice take it: accents and
// macrons dropped (Chūō → Chuo), curly quotes and dashes written in ASCII, anything else outside
// ASCII left out.
QString plainEnglish(const QString& text);

} // namespace KanaRomaji
