#pragma once

#include "MecabDictionaryFile.h"

#include <QList>
#include <QString>

// The source folder mecab-dict-index compiles into Open JTalk's dictionary: Debian's compiled
// naist-jdic read back into its entries, less the katakana entries that would not be read as
// written, plus the announcement words. A katakana run is then always cut into nouns read mora for
// mora, which is what lets a reading handed over in katakana be spoken as it is written.
namespace JTalkDictionarySource {

struct Word {
    QString written;
    QString reading;
    QString pronunciation;
    int accent = 0;
    int morae = 0;
};

// "written,reading,pronunciation,accent,morae" lines; # starts a comment. False, with the line,
// on a malformed one.
bool parseWords(const QByteArray& text, QList<Word>& words, QString& error);

// Whether an entry of the system dictionary stays: every entry but a katakana-only one that is no
// noun or whose pronunciation is not its written form (the particles ハ, ヘ, fillers, verbs).
bool keepEntry(const QString& surface, const QString& feature);

// The written form as a plain pronunciation compares: ー, ウ after an o- or u-column kana and イ
// after an e-column one as the vowel they lengthen, ヲ as オ, ヂ ヅ as ジ ズ.
QString soundOf(const QString& katakana);

// Writes the whole source folder from the compiled folder (sys.dic, matrix.bin and the .def files
// beside them). False, with the reason, when a file cannot be read or written.
bool write(const QString& compiledFolder, const QString& sourceFolder, const QList<Word>& words,
           QString& error);

} // namespace JTalkDictionarySource
