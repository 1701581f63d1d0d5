#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Romanised Japanese names as syllables for an English voice: "ekimae" is e-ki-ma-e, not what the
// English spelling rules make of it. A word that is not a sequence of Hepburn syllables gives
// nothing and is left to the voice's own rules.
namespace RomanisedSyllables {

// The word's phones in the English voice's phone set (ARPAbet, the first vowel stressed), for a
// lower-case ASCII word.
std::optional<QStringList> phones(const QString& word);

// The text with macron vowels written plain (Chūō → Chuo), for a voice that reads ASCII only.
QString plainVowels(const QString& text);

} // namespace RomanisedSyllables
