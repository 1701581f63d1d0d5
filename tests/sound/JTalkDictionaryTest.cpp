/*
 * Checks the pieces that turn a compiled MeCab dictionary back into text and decide which of its
 * entries stay. JTalkDictionarySource is tested on literal strings: which entries to keep, how two
 * kana spellings compare by sound, and how the list of extra words is parsed. MecabDictionaryFile
 * is tested on an installed dictionary, which is skipped when absent, and on small files written
 * to a temporary folder. The readers report failure by returning false and filling an error
 * string, so the tests check that text as well as the result.
 */
#include "sound/JTalkDictionarySource.h"
#include "sound/MecabDictionaryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kDebianDictionary = QStringLiteral("/var/lib/mecab/dic/open-jtalk/naist-jdic");

// A katakana surface is kept when its entry is a noun whose pronunciation sounds like the surface.
// ケイトウ stays although it is pronounced ケートー, because both spellings have the same sound, while
// アイサツク goes because アイサック has a small ッ. Surfaces in hiragana or kanji stay whatever their word
// class. The last case has a feature with a single field, which must be rejected rather than read
// past its end.
TEST(JTalkDictionarySourceTest, KatakanaEntriesStayOnlyAsNounsReadAsWritten) {
    struct Case {
        const char16_t* surface;
        const char16_t* feature;
        bool kept;
    };
    const Case cases[] = {
        {u"ヘ", u"助詞,格助詞,一般,*,*,*,ヘ,ヘ,エ,1/1,名詞%F1", false},
        {u"ハ", u"助詞,係助詞,*,*,*,*,ハ,ハ,ワ,0/1,*", false},
        {u"ヘ", u"名詞,一般,*,*,*,*,ヘ,ヘ,ヘ,1/1,C3", true},
        {u"ショウガッコウ", u"名詞,一般,*,*,*,*,ショウガッコウ,ショウガッコウ,ショーガッコー,0/6,C1", true},
        {u"ケイトウ", u"名詞,一般,*,*,*,*,ケイトウ,ケイトウ,ケートー,0/4,C1", true},
        {u"ヲ", u"名詞,固有名詞,一般,*,*,*,ヲ,ヲ,オ,1/1,C3", true},
        {u"カウ", u"副詞,*,*,*,*,*,カウ,カウ,コー,0/2,*", false},
        {u"ウマ", u"形容詞,自立,*,*,*,*,ウマイ,ウマ,ウマ,2/2,C1", false}, // no noun
        {u"アイサツク", u"名詞,固有名詞,*,*,*,*,アイサツク,アイサツク,アイサック,1/4,*", false},
        {u"は", u"助詞,係助詞,*,*,*,*,は,ハ,ワ,0/1,*", true}, // hiragana: as it is
        {u"次", u"名詞,一般,*,*,*,*,次,ツギ,ツギ,2/2,C3", true},
        {u"ヘ", u"助詞", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            JTalkDictionarySource::keepEntry(QString::fromUtf16(c.surface), QString::fromUtf16(c.feature)),
            c.kept)
            << QString::fromUtf16(c.surface).toStdString() << " "
            << QString::fromUtf16(c.feature).toStdString();
    EXPECT_EQ(JTalkDictionarySource::soundOf(QStringLiteral("ショーガッコー")),
              JTalkDictionarySource::soundOf(QStringLiteral("ショウガッコウ")));
    // Kana that sound alike fold into one: ヅ to ズ, ヂ to ジ, ヲ to オ, and ー becomes the vowel before
    // it, here オ.
    EXPECT_EQ(JTalkDictionarySource::soundOf(QStringLiteral("ヅヂヲー")), QStringLiteral("ズジオオ"));
}

TEST(JTalkDictionarySourceTest, TheWordsFileIsReadOrItsBadLineNamed) {
    QList<JTalkDictionarySource::Word> words;
    QString error;
    // The comment line and the blank line give no word, so only the third line counts.
    ASSERT_TRUE(JTalkDictionarySource::parseWords("# note\n\nお降り,オオリ,オーリ,0,3\n", words, error));
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(words[0].written, QStringLiteral("お降り"));
    EXPECT_EQ(words[0].pronunciation, QStringLiteral("オーリ"));
    EXPECT_EQ(words[0].morae, 3);
    // In turn: a field is missing, the reading is in hiragana, the accent 4 lies beyond the 3
    // morae, and a malformed first line comes before another bad one.
    for (const char* bad : {"お降り,オオリ,オーリ,0\n", "お降り,おおり,オーリ,0,3\n",
                            "お降り,オオリ,オーリ,4,3\n", "a\nお降り,オオリ,オーリ,x,3\n"}) {
        words.clear();
        EXPECT_FALSE(JTalkDictionarySource::parseWords(bad, words, error)) << bad;
        EXPECT_TRUE(error.startsWith(QStringLiteral("line "))) << error.toStdString();
    }

    // The project's own list is well-formed.
    QFile file(QStringLiteral(ANNOUNCEMENT_WORDS_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    words.clear();
    EXPECT_TRUE(JTalkDictionarySource::parseWords(file.readAll(), words, error)) << error.toStdString();
    // A lower bound lets the list grow without a change here.
    EXPECT_GE(words.size(), 9);
}

TEST(MecabDictionaryFileTest, ReadsACompiledDictionaryBackIntoItsEntries) {
    MecabDictionaryFile unknown;
    QString error;
    if (!QFile::exists(kDebianDictionary + QStringLiteral("/unk.dic")))
        GTEST_SKIP() << "open-jtalk-mecab-naist-jdic is not installed";
    ASSERT_TRUE(unknown.open(kDebianDictionary + QStringLiteral("/unk.dic"), error)) << error.toStdString();
    EXPECT_EQ(unknown.charset().toUpper(), QByteArray("UTF-8"));
    std::size_t count = 0;
    bool katakanaNoun = false;
    // The flag is joined with || so that one matching entry anywhere is enough, while the counter
    // checks that forEach visits as many entries as size() reports.
    unknown.forEach([&](const MecabDictionaryFile::Entry& entry) {
        ++count;
        katakanaNoun = katakanaNoun || (entry.surface == "KATAKANA" && entry.leftId == entry.rightId &&
                                        entry.feature.startsWith("名詞,一般"));
    });
    EXPECT_EQ(count, unknown.size());
    EXPECT_TRUE(katakanaNoun);
}

TEST(MecabDictionaryFileTest, AFileThatIsNoDictionaryIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sys.dic"));
    // An empty file, one of zeros and one of a repeated letter must all be refused, with the
    // file's name in the error.
    for (const QByteArray& bytes : {QByteArray(), QByteArray(72, '\0'), QByteArray(200, 'x')}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        MecabDictionaryFile dictionary;
        QString error;
        EXPECT_FALSE(dictionary.open(path, error));
        EXPECT_TRUE(error.contains(QStringLiteral("sys.dic"))) << error.toStdString();
    }
    MecabDictionaryFile missing;
    QString error;
    EXPECT_FALSE(missing.open(dir.filePath(QStringLiteral("none.dic")), error));
    EXPECT_FALSE(writeMatrixDefinition(dir.filePath(QStringLiteral("none.bin")),
                                       dir.filePath(QStringLiteral("m.def")), error));
}

TEST(MecabDictionaryFileTest, TheMatrixIsWrittenAsTextRowByRow) {
    QTemporaryDir dir;
    QFile bin(dir.filePath(QStringLiteral("matrix.bin")));
    ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
    // The first two numbers are the dimensions, and the six costs follow with the left index
    // running fastest: -20 is left 1, right 0, and 30 is left 0, right 1. The text output must
    // keep that order.
    const std::int16_t values[] = {2, 3, 10, -20, 30, 40, 50, -60}; // 2 left × 3 right
    bin.write(reinterpret_cast<const char*>(values), sizeof values);
    bin.close();
    QString error;
    ASSERT_TRUE(writeMatrixDefinition(bin.fileName(), dir.filePath(QStringLiteral("matrix.def")), error));
    QFile def(dir.filePath(QStringLiteral("matrix.def")));
    ASSERT_TRUE(def.open(QIODevice::ReadOnly));
    EXPECT_EQ(def.readAll(), QByteArray("2 3\n0 0 10\n1 0 -20\n0 1 30\n1 1 40\n0 2 50\n1 2 -60\n"));
}

} // namespace
