/*
 * Checks the `tape` commands of routetool: converting announcements between a UTF-8 CSV and the
 * simulator's broadcast file, and printing how announcements are read aloud. The conversion tests
 * call `run()` on files they write themselves, then look at the exit code, the text in `err` and
 * the bytes left on disk. The pronunciation tests start the tool as a separate process through
 * `pronounce()`, which refills `output` and `errors` for the checks that follow. What they expect
 * depends on whether the build has an Open JTalk voice. One plain test calls `Pronouncer::runsOf`
 * directly to pin down how long text is cut.
 */
#include "Fixtures.h"
#include "Pronouncer.h"
#include "RouteTool.h"
#include "RouteToolRun.h"
#include "core/BroadcastFile.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using RouteTool::Exit;

namespace {

// A file that cannot be opened reads as an empty array, just like an empty file, so tests that
// mean "no file was written" ask `QFile::exists` instead.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// routetool tape csv2tp / tp2csv on real files.
class TapeCommandsTest : public RouteToolRun {};

// The input is deliberately uneven: a byte order mark, a quoted field with a comma inside, one
// line ended by LF alone, a flag padded with spaces and an empty sound flag. The way back shows
// the tidy form: CRLF throughout, quotes only where the comma needs them, and ` 1 ,` turned into
// `1,0`.
TEST_F(TapeCommandsTest, ConvertsAUtf8CsvToTheBroadcastFileTheSimulatorReadsAndBack) {
    const QByteArray csv = "\xEF\xBB\xBF"
                           "このバスは、地球岬団地ゆきです。,0,1\r\n"
                           "\"次は、市役所前, 東口です。\",1,2\n"
                           "次は、終点～です。, 1 ,\r\n";
    writeFile(path("in.csv"), csv);
    ASSERT_EQ(run({"tape", "csv2tp", path("in.csv"), path("7tp.csv")}), Exit::Ok) << err.toStdString();
    const QByteArray tp = readBytes(path("7tp.csv"));
    const auto rows = BroadcastFile::parse(tp);
    ASSERT_TRUE(rows);
    // Stops the test here on a wrong count, since the lines below index rows 0 to 2.
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].Announcement, QStringLiteral("このバスは、地球岬団地ゆきです。"));
    EXPECT_EQ((*rows)[1].Announcement, QStringLiteral("次は、市役所前, 東口です。"));
    EXPECT_EQ((*rows)[1].StepFlag, 1);
    EXPECT_EQ((*rows)[1].SoundFlag, 2);
    EXPECT_EQ((*rows)[2].SoundFlag, 0);
    // The file has to start with the code page 932 text itself, so the CSV's byte order mark must
    // not be carried over.
    EXPECT_TRUE(tp.startsWith(*Cp932::encode(u"このバスは")));
    EXPECT_EQ(tp.count("\r\n"), 3);

    ASSERT_EQ(run({"tape", "tp2csv", path("7tp.csv"), path("back.csv")}), Exit::Ok) << err.toStdString();
    EXPECT_EQ(readBytes(path("back.csv")), QByteArray("\xEF\xBB\xBF"
                                                      "このバスは、地球岬団地ゆきです。,0,1\r\n"
                                                      "\"次は、市役所前, 東口です。\",1,2\r\n"
                                                      "次は、終点～です。,1,0\r\n"));
}

// Starts from the broadcast files, so anything the CSV form lost or normalised would show as a
// byte difference.
TEST_F(TapeCommandsTest, TheSampleRoutesConvertBackToTheSameBytes) {
    for (const char* route : {"1", "2", "3"}) {
        const QString sample = QStringLiteral(SAMPLES_DIR "/%1tp.csv").arg(route);
        ASSERT_EQ(run({"tape", "tp2csv", sample, path("s.csv")}), Exit::Ok) << err.toStdString();
        ASSERT_EQ(run({"tape", "csv2tp", path("s.csv"), path("stp.csv")}), Exit::Ok) << err.toStdString();
        EXPECT_EQ(readBytes(path("stp.csv")), readBytes(sample)) << route;
    }
}

TEST_F(TapeCommandsTest, BadLinesAreListedByNumberAndNothingIsWritten) {
    writeFile(path("in.csv"), "よい,1,1\r\n"
                              "次は、駅前, 東口です。,1,1\r\n"
                              "みじかい,1\r\n"
                              "はた,x,1\r\n"
                              "おと,1,99999\r\n"
                              "韓국,0,0\r\n"
                              "\xff\xfe,0,0\r\n");
    // The output already exists with other contents, so the last check can tell a file left alone
    // from one emptied or partly rewritten.
    writeFile(path("out.csv"), "old");
    EXPECT_EQ(run({"tape", "csv2tp", path("in.csv"), path("out.csv")}), Exit::Data);
    const QString in = path("in.csv");
    for (const char* expected :
         {":2: 4 fields", ":3: 2 fields", ":4: step flag \"x\"", ":5: sound flag \"99999\"",
          ":6: \"국\" has no code page 932 form", ":7: the text is not in the file's encoding"})
        EXPECT_TRUE(err.contains(in + QString::fromUtf8(expected))) << expected << "\n" << err.toStdString();
    EXPECT_FALSE(err.contains(in + ":1:"));
    EXPECT_EQ(readBytes(path("out.csv")), "old");
}

// A NUL in a CSV would be carried into the file the simulator reads: the line is refused.
TEST_F(TapeCommandsTest, ANulCharacterIsRefusedByItsLine) {
    struct Case {
        QStringList command;
        QByteArray bytes;
        const char* message;
    };
    // The length is given because a QByteArray made from a plain C string would end at the first
    // NUL. Each text is 12 bytes for the good line and 13 for the one with the NUL, 25 in all.
    const Case cases[] = {
        {{"tape", "csv2tp"}, QByteArray("よい,1,1\r\nだ\0め,0,0\r\n", 25), ":2: a NUL character"},
        {{"csv2hy3"}, QByteArray("駅前,1,0\r\n駅\0前,2,0\r\n", 25), ":2: a NUL character in the stop name"},
    };
    for (const Case& c : cases) {
        writeFile(path("in.csv"), c.bytes);
        // Both cases share this path, so it is cleared for the check below to speak of this run
        // only.
        QFile::remove(path("out"));
        EXPECT_EQ(run(c.command + QStringList{path("in.csv"), path("out")}), Exit::Data) << err.toStdString();
        EXPECT_TRUE(err.contains(path("in.csv") + QString::fromUtf8(c.message))) << err.toStdString();
        EXPECT_FALSE(QFile::exists(path("out")));
    }
}

TEST_F(TapeCommandsTest, ReportsMissingEmptyAndBrokenInputs) {
    struct Case {
        const char* command;
        const char* bytes; // null: no file
        Exit exit;
        const char* message;
    };
    // The two directions differ on an empty file: for csv2tp it is bad data, for tp2csv an input
    // that cannot be used. An empty string here still creates a file, unlike null.
    const Case cases[] = {
        {"csv2tp", nullptr, Exit::Input, "in.csv: "},
        {"tp2csv", nullptr, Exit::Input, "in.csv: "},
        {"csv2tp", "", Exit::Data, "no announcement lines"},
        {"tp2csv", "", Exit::Input, "holds no announcements"},
        {"csv2tp", "\"open,1,1\r\n", Exit::Data, "in.csv: "},
        {"tp2csv", "a,1\r\n", Exit::Input, "in.csv:1: 2 fields"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, or a null case would find it instead of a missing
        // input.
        QFile::remove(path("in.csv"));
        if (c.bytes)
            writeFile(path("in.csv"), c.bytes);
        EXPECT_EQ(run({"tape", c.command, path("in.csv"), path("out.csv")}), c.exit) << c.command;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.message))) << c.command << ": " << err.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.csv")));
    }
    // Usage errors: no output path, no subcommand, and a subcommand that does not exist.
    EXPECT_EQ(run({"tape", "csv2tp", path("in.csv")}), Exit::Usage);
    EXPECT_EQ(run({"tape"}), Exit::Usage);
    EXPECT_EQ(run({"tape", "mp3", "a", "b"}), Exit::Usage);
    ASSERT_EQ(run({"--help"}), Exit::Ok);
    EXPECT_TRUE(out.contains("tape csv2tp"));
}

// The real tool as a user runs it, beside the program's voice and dictionary in the build tree:
// Open JTalk where the voice is there, espeak-ng's kana otherwise; the readings as written either way.
class TapePronounceTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString output;
    QString errors;

    // Returns the tool's exit code, or -1 if it does not start, runs past two minutes or crashes.
    // After a -1 from a failed start or a timeout, `output` and `errors` still hold the previous
    // call's text.
    int pronounce(const QStringList& arguments, const QByteArray& input = {}) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"})
            environment.insert(QString::fromLatin1(name), QStringLiteral("C"));
        // LANGUAGE is a preference list of its own, so setting the three locale variables to C
        // would not override it.
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("HOME"), home.path()); // no language chosen of the user's
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(ROUTETOOL_FILE),
                   QStringList{QStringLiteral("tape"), QStringLiteral("pronounce")} + arguments);
        if (!tool.waitForStarted())
            return -1;
        tool.write(input);
        // Ends the tool's standard input once the bytes are written. With `-` it reads to the end
        // of input and would otherwise wait until the timeout.
        tool.closeWriteChannel();
        if (!tool.waitForFinished(120000))
            return -1;
        output = QString::fromUtf8(tool.readAllStandardOutput());
        errors = QString::fromUtf8(tool.readAllStandardError());
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }
    // Decided by the path compiled into the test, not by asking the tool; it selects the expected
    // voice label and whether the dictionary test can run.
    bool openJTalk() const { return !QStringLiteral(HTS_VOICE_FILE).isEmpty(); }
};

TEST_F(TapePronounceTest, PrintsOneLineAnnouncementForAnnouncement) {
    ASSERT_EQ(pronounce({QStringLiteral("次は、なかはらです。"),
                         QStringLiteral("このバスは、みなみはまゆきです。")}),
              0)
        << errors.toStdString();
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << output.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("ツギワ、ナカハラデス。"));
    EXPECT_EQ(lines[1], QStringLiteral("コノバスワ、ミナミハマユキデス。"));
    // The tool speaks the user's language: Japanese for the C locale.
    EXPECT_TRUE(errors.startsWith(openJTalk() ? QStringLiteral("音声: Open JTalk（辞書 ")
                                              : QStringLiteral("音声: espeak-ng（Open JTalk: ")))
        << errors.toStdString();
}

// The dictionary the tool picks beside the program is the one built with the announcement words:
// Debian's reads お降り as オフリ.
TEST_F(TapePronounceTest, TheAnnouncementWordsAreReadWithTheDictionaryBuiltWithThem) {
    // The reading checked here needs both the voice and the compiled dictionary, so the test is
    // skipped if either is absent.
    if (!openJTalk() || QStringLiteral(JTALK_DICTIONARY_DIR).isEmpty())
        GTEST_SKIP() << "no Open JTalk voice or no compiled dictionary";
    ASSERT_EQ(pronounce({QStringLiteral("お降りの方は、お知らせください。")}), 0) << errors.toStdString();
    EXPECT_EQ(output, QStringLiteral("オーリノホーワ、オシラセクダサイ。\n"));
    // The voice line, in the user's language, names the dictionary.
    EXPECT_TRUE(errors.section(u'\n', 0, 0)
                    .contains(QFileInfo(QStringLiteral(JTALK_DICTIONARY_DIR)).canonicalFilePath()))
        << errors.toStdString();
}

// A line with an English sentence names the voice of each run; the English as that voice gets it.
TEST_F(TapePronounceTest, NamesTheVoiceOfEachRun) {
    ASSERT_EQ(pronounce({QStringLiteral("次は、なかはらです。The next stop is Nakahara.")}), 0)
        << errors.toStdString();
    // Only the label of the Japanese run depends on the build; the kana after it are expected to
    // be the same with either voice.
    const QString japanese = openJTalk() ? QStringLiteral("[Open JTalk] ") : QStringLiteral("[espeak-ng] ");
    EXPECT_EQ(output,
              japanese +
                  QStringLiteral("ツギワ、ナカハラデス。 [Flite (cmu_us_slt)] The next stop is Nakahara.\n"));
}

TEST_F(TapePronounceTest, ReadsStandardInputOrATapeFile) {
    // The input mixes CRLF and LF and has a blank line between the announcements. The exact
    // comparison shows that the blank line prints nothing.
    ASSERT_EQ(pronounce({QStringLiteral("-")}, "次は、なかはらです。\r\n\n次は、みなみはまです。\n"), 0)
        << errors.toStdString();
    EXPECT_EQ(output, QStringLiteral("ツギワ、ナカハラデス。\nツギワ、ミナミハマデス。\n"));

    ASSERT_EQ(pronounce({QStringLiteral("--file"), QStringLiteral(SAMPLES_DIR "/2tp.csv")}), 0)
        << errors.toStdString();
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    // Guards the indexing below. The indexes count from zero, so `lines[11]` is the twelfth
    // announcement.
    ASSERT_EQ(lines.size(), 41);
    EXPECT_TRUE(lines[11].startsWith(QStringLiteral("ツギワ、ミナミハマショ"))) << lines[11].toStdString();
    EXPECT_TRUE(lines[35].startsWith(QStringLiteral("ツギワ、ナカハラショ"))) << lines[35].toStdString();

    EXPECT_EQ(pronounce({QStringLiteral("--file"), QStringLiteral(SAMPLES_DIR "/none.csv")}),
              int(Exit::Input));
    // The byte 0xFF cannot occur in UTF-8, so this input is refused rather than read with
    // replacement characters.
    EXPECT_EQ(pronounce({QStringLiteral("-")}, "\xff\xfe"), int(Exit::Input));
    EXPECT_TRUE(errors.contains(QStringLiteral("UTF-8"))) << errors.toStdString();
}

// A long announcement reaches the synthesiser in bounded runs, cut after punctuation where there
// is some, never inside a character; the runs together are the announcement.
TEST(PronouncerRuns, AreBoundedAndCutAtBreaks) {
    struct Case {
        const char* name;
        QString text;
        // Sizes are in UTF-16 units, as QString counts them, so one emoji counts as two.
        std::vector<qsizetype> sizes;
    };
    const QString kana(450, QChar(u'あ'));
    const QString withComma = QString(150, QChar(u'あ')) + u'、' + QString(100, QChar(u'い'));
    QString emoji;
    for (int i = 0; i < 150; ++i)
        emoji += QString::fromUcs4(U"\U0001F68C");
    // A run holds at most 200 units. `AtTheComma` has 251 and is cut after the comma at 151,
    // leaving 100. `Pairs` has 1 + 300 units; a cut at 200 would split the hundredth emoji, so the
    // first run stops at 199 and 102 remain. `Short` stays whole despite its comma, and empty text
    // gives no runs at all.
    const Case cases[] = {
        {"Short", QStringLiteral("次は、駅前です。"), {8}},
        {"NoBreak", kana, {200, 200, 50}},
        {"AtTheComma", withComma, {151, 100}},
        {"Pairs", QStringLiteral("あ") + emoji, {199, 102}},
        {"Empty", QString(), {}},
    };
    for (const Case& c : cases) {
        const QStringList runs = Pronouncer::runsOf(c.text);
        std::vector<qsizetype> sizes;
        for (const QString& run : runs)
            sizes.push_back(run.size());
        EXPECT_EQ(sizes, c.sizes) << c.name;
        // The sizes alone would not notice characters swapped or replaced; joining the runs must
        // give back the exact text.
        EXPECT_EQ(runs.join(QString()), c.text) << c.name;
    }
}

// A line of kana without a break, longer than a run, is read whole; a line the voice reads nothing
// of says so.
TEST_F(TapePronounceTest, ReadsALongLineAndSaysWhyALineGivesNothing) {
    // Two full runs and a remainder of 50. Counting the kana shows that none is lost or doubled
    // where the runs meet.
    ASSERT_EQ(pronounce({QString(Pronouncer::kLongestRun * 2 + 50, QChar(u'か'))}), 0)
        << errors.toStdString();
    EXPECT_EQ(output.count(u'カ'), Pronouncer::kLongestRun * 2 + 50) << output.toStdString();
    QString emoji;
    for (int i = 0; i < 3000; ++i)
        emoji += QString::fromUcs4(U"\U0001F600");
    // One unreadable announcement makes the whole call fail, although the first can be read. The
    // message names it by its position counted from 1, and the 6000 units of emoji are far more
    // than one run holds.
    EXPECT_EQ(pronounce({QStringLiteral("次は、駅前です。"), emoji}), int(Exit::Data));
    EXPECT_TRUE(errors.contains(QStringLiteral("routetool: 放送文 2: 声で読めるものがありません")))
        << errors.toStdString();
}

} // namespace
