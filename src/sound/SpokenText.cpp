/*
 * Prepares announcement text for the voice in two independent ways. segments splits it into
 * clauses and turns those written only in kana into katakana, apart from a closing particle or
 * ending, and forAnalysis joins the result into one string. parts cuts the text at its pause marks
 * and gives each piece the pause that follows it, which pauseAtRate can fit to the speaking speed.
 */
#include "SpokenText.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace SpokenText {

namespace {

int pauseOf(QChar c) {
    switch (c.unicode()) {
    case u'。':
    case u'．':
    case u'！':
    case u'？':
    case u'!':
    case u'?':
        return kSentencePauseMs;
    case u'、':
    case u'・':
    case u'，':
    case u',':
    case u'･':
    case u'､':
        return kClausePauseMs;
    default:
        return 0;
    }
}

// What a clause is made of; anything else parts clauses.
bool isWordCharacter(QChar c) {
    return isKana(c) || c.isLetterOrNumber();
}

const std::array<QString, 3> kEndings = {QStringLiteral("でした"), QStringLiteral("です"),
                                         QStringLiteral("ます")};
const QString kParticles = QStringLiteral("はへを");

// The length of a final ending or particle of a kana clause that stays for the analyser.
qsizetype keptTail(const QString& clause) {
    // The clause has to be longer than the ending: です alone keeps nothing and becomes デス.
    for (const QString& ending : kEndings)
        if (clause.size() > ending.size() && clause.endsWith(ending))
            return ending.size();
    if (clause.size() > 1 && kParticles.contains(clause.back()))
        return 1;
    return 0;
}

bool kanaOnly(const QString& clause) {
    for (const QChar c : clause)
        if (!isKana(c))
            return false;
    return !clause.isEmpty();
}

void append(QList<Segment>& out, const QString& text, bool asWritten) {
    if (text.isEmpty())
        return;
    // Neighbours of the same kind merge, so a kept は and the 、 after it form one segment.
    if (!out.isEmpty() && out.back().asWritten == asWritten)
        out.back().text += text;
    else
        out.append({text, asWritten});
}

} // namespace

bool isKana(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'\u3041' && u <= u'\u3096') || (u >= u'\u30A1' && u <= u'\u30FA') || u == u'\u30FC' ||
           u == u'\u309D' || u == u'\u309E' || u == u'\u30FD' || u == u'\u30FE';
}

QString toKatakana(const QString& kana) {
    QString out = kana;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // Each hiragana lies 0x60 below its katakana: あ U+3042 becomes ア U+30A2. ー and katakana
        // pass unchanged.
        if ((u >= u'\u3041' && u <= u'\u3096') || u == u'\u309D' || u == u'\u309E')
            c = QChar(char16_t(u + 0x60));
    }
    return out;
}

QList<Segment> segments(const QString& text) {
    QList<Segment> out;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && isWordCharacter(text[end]))
            ++end;
        if (end == i) {
            // Open JTalk counts ・ as katakana and would run the names on both sides together.
            const bool dot = text[i] == u'・' || text[i] == u'･';
            append(out, dot ? QStringLiteral("、") : text.mid(i, 1), false);
            ++i;
            continue;
        }
        const QString clause = text.mid(i, end - i);
        if (kanaOnly(clause)) {
            // このバスは、 has the clause このバスは with a tail of 1: コノバス goes out as a reading, は as it
            // stands.
            const qsizetype tail = keptTail(clause);
            append(out, toKatakana(clause.left(clause.size() - tail)), true);
            append(out, clause.right(tail), false);
        } else {
            append(out, clause, false);
        }
        i = end;
    }
    return out;
}

QString forAnalysis(const QString& text) {
    QString out;
    for (const Segment& segment : segments(text))
        out += segment.text;
    return out;
}

int pauseAtRate(int pauseMs, int rate) {
    // 800 ms at rate 350 gives 400 ms. The clamp keeps a rate of 0 from dividing by zero, and
    // 175.0 keeps the fraction for the rounding.
    return int(std::lround(pauseMs * 175.0 / std::clamp(rate, 44, 700)));
}

QList<Part> parts(const QString& text, bool sentencesOnly) {
    QList<Part> out;
    // A part of marks only gives its pause to the part before it.
    const auto finish = [&](const QString& part, int pauseMs) {
        const QString trimmed = part.trimmed();
        if (std::any_of(trimmed.begin(), trimmed.end(), isWordCharacter))
            out.append({trimmed, pauseMs});
        else if (!out.isEmpty())
            out.back().pauseMs = std::max(out.back().pauseMs, pauseMs);
    };
    QString current;
    int pause = 0;
    for (const QChar c : text) {
        const int mark = pauseOf(c);
        const bool cuts = mark == kSentencePauseMs || (mark > 0 && !sentencesOnly);
        // The cut waits for the first character after a run of marks, so 、。 stays with its part
        // and gives 800, the longer of 400 and 800.
        if (!cuts && pause > 0) {
            finish(current, pause);
            current.clear();
            pause = 0;
        }
        current += c;
        if (cuts)
            pause = std::max(pause, mark);
    }
    finish(current, 0);
    // Marks before the first words and after the last give no pause of their own.
    if (!out.isEmpty())
        out.back().pauseMs = 0;
    return out;
}

} // namespace SpokenText
