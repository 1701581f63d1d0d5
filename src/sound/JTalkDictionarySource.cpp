/*
 * Writes the source files a MeCab dictionary compiler reads, starting from a compiled dictionary
 * and a list of extra words. parseWords() reads and checks that list; write() then copies the
 * definition files, turns the matrix back into text and streams the lexicon. On the way
 * keepEntry() drops katakana entries whose pronunciation does not match their spelling, a
 * comparison soundOf() makes possible by bringing both to one form. Failures come back as false
 * with the reason in error.
 */
#include "JTalkDictionarySource.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

namespace JTalkDictionarySource {

namespace {

// The features of an entry: part of speech (4), conjugation (2), base form, reading,
// pronunciation, accent/morae, accent chaining rule.
constexpr qsizetype kPronunciationField = 8;
// Has to equal the text in left-id.def exactly, as idOf() compares whole strings. The added words
// are entered under this class.
const QString kNounFeatures = QStringLiteral("名詞,一般,*,*,*,*,*");

bool isKatakanaOnly(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!((c >= u'\u30A1' && c <= u'\u30FA') || c == u'\u30FC'))
            return false;
    return true;
}

QChar vowelOf(QChar kana) {
    static const QHash<QChar, QChar> vowels = [] {
        QHash<QChar, QChar> table;
        const std::pair<const char16_t*, char16_t> rows[] = {{u"アカサタナハマヤラワガザダバパァャヵ", u'ア'},
                                                             {u"イキシチニヒミリギジヂビピィヰ", u'イ'},
                                                             {u"ウクスツヌフムユルグズヅブプゥュッヴ", u'ウ'},
                                                             {u"エケセテネヘメレゲゼデベペェヱヶ", u'エ'},
                                                             {u"オコソトノホモヨロヲゴゾドボポォョ", u'オ'}};
        for (const auto& [kanas, vowel] : rows)
            for (const QChar c : QString::fromUtf16(kanas))
                table.insert(c, QChar(vowel));
        return table;
    }();
    // A kana without a row, such as ン or ー, comes back as itself.
    return vowels.value(kana, kana);
}

QString quoted(const QString& field) {
    if (!field.contains(u',') && !field.contains(u'"'))
        return field;
    QString copy = field;
    // For the CSV lexicon: a,b becomes "a,b", and a quote inside the field is doubled.
    return u'"' + copy.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

bool copyFile(const QString& from, const QString& to, QString& error) {
    // QFile::copy() does not overwrite, so a file left by an earlier run would make it fail.
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        error = QStringLiteral("cannot copy ") + from + QStringLiteral(" to ") + to;
        return false;
    }
    return true;
}

bool writeText(const QString& path, const QByteArray& text, QString& error) {
    // The text goes to a temporary file that replaces the target only on commit, so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

// The id left-id.def gives the features.
int idOf(const QString& definitions, const QString& features, QString& error) {
    QFile file(definitions);
    if (!file.open(QIODevice::ReadOnly)) {
        error = definitions + QStringLiteral(": ") + file.errorString();
        return -1;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype space = line.indexOf(u' ');
        // Only the first space parts the id from the features, and the rest must match whole. The
        // caller recognises failure by the negative result.
        if (space > 0 && line.mid(space + 1) == features)
            return line.left(space).toInt();
    }
    error = definitions + QStringLiteral(": no ") + features;
    return -1;
}

} // namespace

// Spells out long vowels and merges kana that sound alike, so that two spellings can be compared:
// トウキョウ and トーキョー both become トオキョオ, and ケイ and ケー both become ケエ.
QString soundOf(const QString& katakana) {
    QString out;
    for (QChar c : katakana) {
        // Taken from the output, not the input, so a lengthened vowel counts as the previous sound
        // for the next kana.
        const QChar previous = out.isEmpty() ? QChar() : vowelOf(out.back());
        if (c == u'ヲ')
            c = u'オ';
        else if (c == u'ヂ')
            c = u'ジ';
        else if (c == u'ヅ')
            c = u'ズ';
        if (c == u'ー' || (c == u'ウ' && (previous == u'オ' || previous == u'ウ')) ||
            (c == u'イ' && previous == u'エ'))
            c = previous.isNull() ? c : previous;
        out += c;
    }
    return out;
}

bool keepEntry(const QString& surface, const QString& feature) {
    // Surfaces with any other character, and empty ones, are kept without looking at the features.
    if (!isKatakanaOnly(surface))
        return true;
    const QStringList fields = feature.split(u',');
    // The pronunciation is the ninth field, so shorter feature lists are dropped here, as is every
    // katakana entry that is not a noun.
    if (fields.size() <= kPronunciationField || fields[0] != QStringLiteral("名詞"))
        return false;
    return soundOf(surface) == soundOf(fields[kPronunciationField]);
}

// Blank lines and lines starting with # are skipped but still counted, so the number in the error
// is the one an editor shows. Words read before a bad line remain in the list.
bool parseWords(const QByteArray& text, QList<Word>& words, QString& error) {
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u',');
        // Both stay false when the field count is not five, so the one test below rejects that
        // case as well.
        bool accentOk = false, moraeOk = false;
        Word word;
        if (fields.size() == 5) {
            word = {fields[0], fields[1], fields[2], fields[3].toInt(&accentOk), fields[4].toInt(&moraeOk)};
        }
        if (!accentOk || !moraeOk || word.written.isEmpty() || !isKatakanaOnly(word.reading) ||
            word.accent < 0 || word.accent > word.morae) {
            error = QStringLiteral("line %1: expected written,reading,pronunciation,accent,morae").arg(i + 1);
            return false;
        }
        words << word;
    }
    return true;
}

// Stops at the first failure; files written up to then stay in the source folder. The added words
// do not pass through keepEntry(), and one with accent 3 and 4 morae ends in "3/4,C1".
bool write(const QString& compiledFolder, const QString& sourceFolder, const QList<Word>& words,
           QString& error) {
    const QDir from(compiledFolder), to(sourceFolder);
    if (!QDir().mkpath(sourceFolder)) {
        error = sourceFolder + QStringLiteral(": cannot create");
        return false;
    }
    MecabDictionaryFile system;
    if (!system.open(from.filePath(QStringLiteral("sys.dic")), error))
        return false;
    for (const char* name : {"left-id.def", "right-id.def", "pos-id.def", "rewrite.def"})
        if (!copyFile(from.filePath(QLatin1String(name)), to.filePath(QLatin1String(name)), error))
            return false;
    if (!writeMatrixDefinition(from.filePath(QStringLiteral("matrix.bin")),
                               to.filePath(QStringLiteral("matrix.def")), error))
        return false;
    // char.bin and unk.dic are taken over compiled as they are; these only let the compiler run.
    if (!writeText(to.filePath(QStringLiteral("char.def")), "DEFAULT 0 1 0\nSPACE 0 1 0\n", error) ||
        !writeText(to.filePath(QStringLiteral("unk.def")),
                   "DEFAULT,5,5,4000,記号,一般,*,*,*,*,*\nSPACE,5,5,4000,記号,空白,*,*,*,*,*\n", error) ||
        !writeText(to.filePath(QStringLiteral("dicrc")), "cost-factor = 800\n", error))
        return false;

    // Looked up before the lexicon is begun, since each added word uses this one id on both its
    // left and right side.
    const int noun = idOf(from.filePath(QStringLiteral("left-id.def")), kNounFeatures, error);
    if (noun < 0)
        return false;
    QSaveFile lexicon(to.filePath(QStringLiteral("lexicon.csv")));
    if (!lexicon.open(QIODevice::WriteOnly)) {
        error = lexicon.fileName() + QStringLiteral(": ") + lexicon.errorString();
        return false;
    }
    QByteArray chunk;
    system.forEach([&](const MecabDictionaryFile::Entry& entry) {
        const QString surface = QString::fromUtf8(entry.surface);
        if (!keepEntry(surface, QString::fromUtf8(entry.feature)))
            return;
        // The columns are surface, left id, right id, cost and features. Only the surface is
        // quoted: the features are themselves a comma-separated list and go out unchanged.
        chunk += quoted(surface).toUtf8() + ',' + QByteArray::number(entry.leftId) + ',' +
                 QByteArray::number(entry.rightId) + ',' + QByteArray::number(entry.cost) + ',' +
                 entry.feature + '\n';
        // Written in pieces of about 1 MiB, so that the whole lexicon is not held in memory.
        if (chunk.size() > (1 << 20)) {
            lexicon.write(chunk);
            chunk.clear();
        }
    });
    // Cheap enough to beat any split of the same text.
    for (const Word& word : words)
        chunk += QStringLiteral("%1,%2,%2,-5000,名詞,一般,*,*,*,*,%1,%3,%4,%5/%6,C1\n")
                     .arg(quoted(word.written))
                     .arg(noun)
                     .arg(word.reading, word.pronunciation)
                     .arg(word.accent)
                     .arg(word.morae)
                     .toUtf8();
    // The remainder after the last full piece, together with the added words.
    lexicon.write(chunk);
    // A failed write above shows up here as well: QSaveFile remembers it and refuses to commit, so
    // no partial lexicon replaces an existing one.
    if (!lexicon.commit()) {
        error = lexicon.fileName() + QStringLiteral(": ") + lexicon.errorString();
        return false;
    }
    return true;
}

} // namespace JTalkDictionarySource
