#pragma once

#include <QList>
#include <QString>

// What the voices are handed. A clause written in kana only (between punctuation, spaces or the
// text's ends) is a reading: it is spoken mora for mora as written, so it goes to the analyser in
// katakana, which the voice's dictionary cuts into nouns read as written (no particle ワ for は, エ
// for へ inside a name). A final hiragana は, へ or を and a final です, でした or ます stay as they
// are: "このバスは、" keeps its particle. Everything else is analysed as usual.
namespace SpokenText {

struct Segment {
    QString text;
    bool asWritten = false; // a reading, in katakana
};

QList<Segment> segments(const QString& text);
// The segments joined: the text Open JTalk analyses.
QString forAnalysis(const QString& text);

// The pauses of the announcement: after 。 (and ．, ！, ？) a long one, after 、 and ・ (and ，) a short
// one; a run of marks gives the longest of them.
constexpr int kSentencePauseMs = 800;
constexpr int kClausePauseMs = 400;

// A pause at the dialog's speed (words per minute, 175 normal): faster speech pauses shorter.
int pauseAtRate(int pauseMs, int rate);

struct Part {
    QString text;    // with its closing marks
    int pauseMs = 0; // after it; 0 at the end
};
// Cut after every sentence end (sentencesOnly) or after every pause mark.
QList<Part> parts(const QString& text, bool sentencesOnly);

bool isKana(QChar c);
QString toKatakana(const QString& kana);

} // namespace SpokenText
