#include "ScriptRuns.h"

#include <optional>

namespace ScriptRuns {
namespace {

enum class Kind { Japanese, Latin, Neutral };

// Latin letters of the alphabets an English voice is handed (with macrons: Chūō); full-width
// letters belong to Japanese text.
bool isLatinLetter(QChar c) {
    return c.unicode() < 0x0250 && c.isLetter();
}

// ASCII digits, spaces and punctuation go with the run around them.
bool isNeutral(QChar c) {
    return c.unicode() < 0x80 ? !c.isLetter() : c.isSpace();
}

Kind kindOf(QChar c) {
    if (isLatinLetter(c))
        return Kind::Latin;
    return isNeutral(c) ? Kind::Neutral : Kind::Japanese;
}

// Each character's script: a neutral stretch after Latin stays Latin ("Ekimae."); one before Latin
// goes to it from its last space on ("3rd"); the rest is Japanese.
std::vector<Script> scriptsOf(const QString& text) {
    std::vector<Script> scripts(static_cast<std::size_t>(text.size()), Script::Japanese);
    std::optional<Kind> before;
    for (qsizetype i = 0; i < text.size();) {
        const Kind kind = kindOf(text[i]);
        if (kind != Kind::Neutral) {
            scripts[static_cast<std::size_t>(i)] = kind == Kind::Latin ? Script::Latin : Script::Japanese;
            before = kind;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && kindOf(text[end]) == Kind::Neutral)
            ++end;
        const bool latinAfter = end < text.size() && kindOf(text[end]) == Kind::Latin;
        qsizetype latinFrom = end;
        if (before == Kind::Latin) {
            latinFrom = i;
        } else if (latinAfter) {
            latinFrom = i;
            for (qsizetype k = i; k < end; ++k)
                if (text[k].isSpace())
                    latinFrom = k + 1;
        }
        for (qsizetype k = latinFrom; k < end; ++k)
            scripts[static_cast<std::size_t>(k)] = Script::Latin;
        i = end;
    }
    return scripts;
}

void append(std::vector<Run>& runs, Script script, const QString& text) {
    if (!runs.empty() && runs.back().script == script)
        runs.back().text += text;
    else
        runs.push_back({script, text});
}

} // namespace

std::vector<Run> split(const QString& text) {
    if (!hasLatin(text))
        return {{Script::Japanese, text}};
    const std::vector<Script> scripts = scriptsOf(text);
    std::vector<Run> raw;
    for (qsizetype i = 0; i < text.size(); ++i)
        append(raw, scripts[static_cast<std::size_t>(i)], text.mid(i, 1));
    // A lone Latin word between Japanese runs is read by the Japanese voice.
    std::vector<Run> runs;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const Run& run = raw[i];
        const bool enclosed = i > 0 && i + 1 < raw.size();
        const bool oneWord = !run.text.trimmed().contains(u' ');
        append(runs, run.script == Script::Latin && enclosed && oneWord ? Script::Japanese : run.script,
               run.text);
    }
    std::vector<Run> trimmed;
    for (Run& run : runs) {
        run.text = run.text.trimmed();
        if (!run.text.isEmpty())
            trimmed.push_back(std::move(run));
    }
    return trimmed;
}

Parts splitEnglish(const QString& text) {
    const std::vector<Run> runs = split(text);
    std::size_t first = runs.size();
    while (first > 0 && runs[first - 1].script == Script::Latin)
        --first;
    if (first == runs.size())
        return {text, {}};
    Parts parts;
    for (std::size_t i = 0; i < runs.size(); ++i)
        (i < first ? parts.japanese : parts.english) =
            joined(i < first ? parts.japanese : parts.english, runs[i].text);
    return parts;
}

// Japanese and English side by side; a space only between Latin text.
QString joined(const QString& japanese, const QString& english) {
    if (japanese.isEmpty() || english.isEmpty())
        return japanese + english;
    const bool latinBefore = japanese.back().unicode() < 0x80;
    return japanese + (latinBefore ? QStringLiteral(" ") : QString()) + english;
}

bool hasLatin(const QString& text) {
    for (const QChar c : text)
        if (isLatinLetter(c))
            return true;
    return false;
}

} // namespace ScriptRuns
