#pragma once

#include <QString>
#include <vector>

// One announcement split by script, so that each part goes to a voice that can read it: Japanese
// (kana, kanji, full-width forms) to the Japanese voice, Latin words with the digits and
// punctuation between and after them to the English voice. A text without a Latin letter is one
// Japanese run, unchanged. A single Latin word standing between Japanese ("JR", "ＪＲ" likewise)
// stays with the Japanese, which reads such abbreviations as riders say them.
namespace ScriptRuns {

enum class Script { Japanese, Latin };

struct Run {
    Script script = Script::Japanese;
    QString text;
    bool operator==(const Run&) const = default;
};

std::vector<Run> split(const QString& text);

// Whether the text has a run for the English voice.
bool hasLatin(const QString& text);

// An announcement as the editor shows it: the text up to its closing English runs, and those runs
// ("次は、駅前です。" and "The next stop is Ekimae."). joined() puts them back together.
struct Parts {
    QString japanese;
    QString english;
};
Parts splitEnglish(const QString& text);
QString joined(const QString& japanese, const QString& english);

} // namespace ScriptRuns
