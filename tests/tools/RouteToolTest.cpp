/*
 * Calls the route tool's commands inside the test process and compares exit codes, printed text
 * and written files, for the CSV conversions, the feed import, the route listing and info. Most
 * tests put their input into the fixture's temporary folder, call run() with the arguments a user
 * would type, and read the results back through the program's own parsers. run() empties out and
 * err at its start, so both hold the text of the latest call alone. The expected counts and names
 * are tied to the fixture feeds and the sample files, and change with them.
 */
#include "RouteTool.h"
#include "FakePlatform.h"
#include "FeedFixtures.h"
#include "Fixtures.h"
#include "RouteToolRun.h"
#include "ZipFixtures.h"
#include "core/CsvReader.h"
#include "core/DataIo.h"
#include "core/FareFile.h"
#include "core/RouteCsv.h"
#include "core/RouteSource.h"
#include "platform/Cp932.h"
#include "platform/UiLanguage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using RouteTool::Exit;

namespace {

// A missing file reads as empty here, so tests that must tell the two apart also check
// QFile::exists or the folder's listing.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Gives the plain tests a suite name of their own and serves as the base of the two parameterised
// suites below.
class RouteToolTest : public RouteToolRun {};

// The fare file is compared byte for byte with what FareFile writes for the same rows, and the way
// back is compared as parsed rows, so the CSV text itself may differ in form.
TEST_F(RouteToolTest, ConvertsARouteCsvToAFareFileAndBack) {
    std::vector<FareRow> rows = makeRoute(6);
    // A comma inside a name would split the field unless the CSV writer quotes it and the reader
    // undoes the quoting.
    rows[2].StopName = QStringLiteral("市役所前, 東口");
    writeFile(path(QStringLiteral("in.csv")), RouteCsv::write(rows));
    ASSERT_EQ(run({QStringLiteral("csv2hy3"), path(QStringLiteral("in.csv")), path(QStringLiteral("3.hy3"))}),
              Exit::Ok)
        << err.toStdString();
    EXPECT_EQ(readFile(path(QStringLiteral("3.hy3"))), fareFileBytes(rows));

    ASSERT_EQ(
        run({QStringLiteral("hy32csv"), path(QStringLiteral("3.hy3")), path(QStringLiteral("back.csv"))}),
        Exit::Ok);
    const auto back = RouteCsv::parse(readFile(path(QStringLiteral("back.csv"))));
    ASSERT_TRUE(back.errors.empty());
    EXPECT_EQ(back.rows, rows);
}

// The same command takes UTF-8 and code page 932 without an option. The third field of 市役所,2,160
// is the fare from the first stop, so it lands in cell 0 of the second row.
TEST_F(RouteToolTest, ReadsACodePage932Csv) {
    writeFile(path(QStringLiteral("in.csv")),
              Cp932::encode(QStringLiteral("駅前,1\r\n市役所,2,160\r\n")).value());
    ASSERT_EQ(run({QStringLiteral("csv2hy3"), path(QStringLiteral("in.csv")), path(QStringLiteral("1.hy3"))}),
              Exit::Ok);
    const auto parsed = FareFile::parse(readFile(path(QStringLiteral("1.hy3"))), 1);
    ASSERT_EQ(parsed.status, FareFile::ParseStatus::Ok);
    EXPECT_EQ(parsed.rows[1].StopName, QStringLiteral("市役所"));
    EXPECT_EQ(parsed.rows[1].Fare[0], 160);
}

TEST_F(RouteToolTest, ListsEveryBadLineAndLeavesTheOldFileAlone) {
    writeFile(path(QStringLiteral("bad.csv")), "A,1\nB,x\nC,3,99999\n");
    writeFile(path(QStringLiteral("1.hy3")), "old");
    EXPECT_EQ(
        run({QStringLiteral("csv2hy3"), path(QStringLiteral("bad.csv")), path(QStringLiteral("1.hy3"))}),
        Exit::Data);
    EXPECT_TRUE(err.contains(QStringLiteral("bad.csv:2: ticket number"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("bad.csv:3: fare 1"))) << err.toStdString();
    // The old content is no valid fare file either; the test needs only bytes it can recognise.
    EXPECT_EQ(readFile(path(QStringLiteral("1.hy3"))), QByteArray("old"));
}

// An @ in the arguments stands for the test's own folder, which does not exist yet when the table
// of cases is built.
struct BadCall {
    const char* label;
    QStringList arguments;
    Exit code;
};

class RouteToolCalls : public RouteToolTest, public ::testing::WithParamInterface<BadCall> {};

// A wrong command line has a fixed form, with the program's name in front and a pointer to --help
// at the end. For other failures the test asks only for the right code and some text.
TEST_P(RouteToolCalls, SayWhatFailed) {
    QStringList arguments;
    for (const QString& a : GetParam().arguments)
        arguments.push_back(QString(a).replace(QStringLiteral("@"), dir.path()));
    EXPECT_EQ(run(arguments), GetParam().code);
    EXPECT_FALSE(err.isEmpty());
    if (GetParam().code == Exit::Usage) {
        EXPECT_TRUE(err.startsWith(QStringLiteral("routetool: "))) << err.toStdString();
        EXPECT_TRUE(err.trimmed().endsWith(QStringLiteral("; see --help"))) << err.toStdString();
    }
}

// Usage covers calls that are wrong as typed, and Input covers well-formed calls whose file, feed
// or trip cannot be found or read. The route numbers probe the limits: 3a is not all digits, 00000
// is all digits but has the value zero, and 100000 is refused as too long. For brokenFareFile the
// feed's LICENSE serves as a file that exists but holds no fares.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RouteToolCalls,
    ::testing::Values(
        BadCall{"none", {}, Exit::Usage}, BadCall{"unknown", {QStringLiteral("frobnicate")}, Exit::Usage},
        BadCall{"oneFile", {QStringLiteral("csv2hy3"), QStringLiteral("a.csv")}, Exit::Usage},
        BadCall{"gtfsAlone", {QStringLiteral("gtfs")}, Exit::Usage},
        BadCall{"importWithoutTrip",
                {QStringLiteral("gtfs"), QStringLiteral("import"), fixtureFeed(kMlit),
                 QStringLiteral("--route-no"), QStringLiteral("3"), QStringLiteral("--out"),
                 QStringLiteral("@")},
                Exit::Usage},
        BadCall{"routeNoNotANumber",
                {QStringLiteral("gtfs"), QStringLiteral("import"), fixtureFeed(kMlit),
                 QStringLiteral("--trip"), kMlitLoop, QStringLiteral("--route-no"), QStringLiteral("3a"),
                 QStringLiteral("--out"), QStringLiteral("@")},
                Exit::Usage},
        BadCall{"routeNoZero",
                {QStringLiteral("gtfs"), QStringLiteral("import"), fixtureFeed(kMlit),
                 QStringLiteral("--trip"), kMlitLoop, QStringLiteral("--route-no"), QStringLiteral("00000"),
                 QStringLiteral("--out"), QStringLiteral("@")},
                Exit::Usage},
        BadCall{"routeNoTooLong",
                {QStringLiteral("gtfs"), QStringLiteral("import"), fixtureFeed(kMlit),
                 QStringLiteral("--trip"), kMlitLoop, QStringLiteral("--route-no"), QStringLiteral("100000"),
                 QStringLiteral("--out"), QStringLiteral("@")},
                Exit::Usage},
        BadCall{"tapeAlone", {QStringLiteral("tape")}, Exit::Usage},
        BadCall{"missingInput",
                {QStringLiteral("csv2hy3"), QStringLiteral("@/nope.csv"), QStringLiteral("@/x.hy3")},
                Exit::Input},
        BadCall{"brokenFareFile",
                {QStringLiteral("hy32csv"), fixtureFeed(kMlit) + QStringLiteral("/LICENSE"),
                 QStringLiteral("@/x.csv")},
                Exit::Input},
        BadCall{"missingFeed",
                {QStringLiteral("gtfs"), QStringLiteral("routes"), QStringLiteral("@/nofeed")},
                Exit::Input},
        BadCall{"unknownTrip",
                {QStringLiteral("gtfs"), QStringLiteral("import"), fixtureFeed(kMlit),
                 QStringLiteral("--trip"), QStringLiteral("nope"), QStringLiteral("--route-no"),
                 QStringLiteral("3"), QStringLiteral("--out"), QStringLiteral("@")},
                Exit::Input}),
    [](const auto& info) { return std::string(info.param.label); });

// Help and version are answers and not errors, so they go to out with Exit::Ok.
TEST_F(RouteToolTest, AnswersHelpAndVersion) {
    EXPECT_EQ(run({QStringLiteral("--help")}), Exit::Ok);
    EXPECT_TRUE(out.startsWith(QStringLiteral("usage:"))) << out.toStdString();
    out.clear();
    EXPECT_EQ(run({QStringLiteral("--version")}), Exit::Ok);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^routetool [0-9]+\\.[0-9]+\\.[0-9]+\n$")).match(out).hasMatch())
        << out.toStdString();
    // err was emptied at the start of the second run, so this speaks for the --version call.
    EXPECT_TRUE(err.isEmpty());
}

// Each command's text is its own translation, in the column after its call; a call too long for
// its column has its text on the lines below.
TEST(RouteToolUsage, SetsEachCommandsTextBesideItsCall) {
    // One call fits its column and one does not, and the long one has a text of two lines. Each
    // line of text must start in the same column, whether it follows its call or stands below it.
    const RouteTool::CommandHelp commands[] = {
        {"short IN", "one line"},
        {"a call far too long for the column of calls, its text below", "first\nsecond"},
    };
    EXPECT_EQ(RouteTool::usageOf(commands).toStdString(),
              "  routetool short IN                      one line\n"
              "  routetool a call far too long for the column of calls, its text below\n"
              "                                          first\n"
              "                                          second\n");
    // The translators have to stay alive while usage() runs, because it picks up its texts at that
    // moment.
    const UiTranslators japanese(UiLanguage::Japanese);
    const QString usage = RouteTool::usage();
    EXPECT_TRUE(usage.startsWith(QStringLiteral("使い方:\n"))) << usage.toStdString();
    EXPECT_TRUE(usage.contains(
        QStringLiteral("  routetool hy32csv IN.hy3 OUT.csv        運賃データを運賃表の CSV（UTF-8）に\n")));
    EXPECT_TRUE(usage.contains(
        QStringLiteral("  routetool tape pronounce -              標準入力の一行ずつについて同じ\n")));
}

// The input is valid, so the missing folder no/such is the one thing that can fail, and the code
// must be Output and not Input or Data.
TEST_F(RouteToolTest, ReportsAnOutputThatCannotBeWritten) {
    writeFile(path(QStringLiteral("in.csv")), "A,1\nB,2,100\n");
    EXPECT_EQ(run({QStringLiteral("csv2hy3"), path(QStringLiteral("in.csv")),
                   path(QStringLiteral("no/such/x.hy3"))}),
              Exit::Output);
    EXPECT_FALSE(err.isEmpty());
}

// An import writes several files that belong together. Here the tape's place is taken, so the fare
// file must keep its old bytes too, or the route would be left with new fares and no matching
// tape.
TEST_F(RouteToolTest, ReplacesNeitherFileWhenOneCannotBeWritten) {
    writeFile(path(QStringLiteral("3.hy3")), "old");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("3tp.csv"))); // a folder where the file should go
    EXPECT_EQ(run({QStringLiteral("gtfs"), QStringLiteral("import"), fixtureFeed(kMlit),
                   QStringLiteral("--trip"), kMlitLoop, QStringLiteral("--route-no"), QStringLiteral("3"),
                   QStringLiteral("--out"), dir.path()}),
              Exit::Output);
    EXPECT_EQ(readFile(path(QStringLiteral("3.hy3"))), QByteArray("old"));
    // The listing asks for files only, so the folder 3tp.csv does not count, while a leftover
    // temporary file would.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("3.hy3")}); // no temporary left
}

// An output that is a link to a file of another kind is left as it was, and so is the whole route.
TEST_F(RouteToolTest, WritesThroughNoLinkToAnotherKindOfFile) {
    // An ordinary file in the test's folder, with text that cannot be mistaken for a fare file.
    const QByteArray passwd = "root:x:0:0:root:/root:/bin/bash\n";
    writeFile(path(QStringLiteral("passwd")), passwd);
    // 3.hy3 becomes a link whose target is passwd, so a plain write to 3.hy3 would overwrite the
    // target.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("passwd")), path(QStringLiteral("3.hy3"))));
    EXPECT_EQ(run({QStringLiteral("gtfs"), QStringLiteral("import"), fixtureFeed(kMlit),
                   QStringLiteral("--trip"), kMlitLoop, QStringLiteral("--route-no"), QStringLiteral("3"),
                   QStringLiteral("--out"), dir.path()}),
              Exit::Output);
    EXPECT_TRUE(err.contains(QStringLiteral("the link leads to a file of another kind")))
        << err.toStdString();
    EXPECT_EQ(readFile(path(QStringLiteral("passwd"))), passwd);
    // The link blocks one file of the route, and the others must not appear either.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("3tp.csv"))));

    // The single-file conversion has to refuse the same link, even though its input is sound.
    writeFile(path(QStringLiteral("in.csv")), "A,1\nB,2,100\n");
    EXPECT_EQ(run({QStringLiteral("csv2hy3"), path(QStringLiteral("in.csv")), path(QStringLiteral("3.hy3"))}),
              Exit::Output);
    EXPECT_EQ(readFile(path(QStringLiteral("passwd"))), passwd);
    // The link still counts as a file in the listing, and the names come sorted. The three entries
    // show that the link is still there and no temporary file was left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"3.hy3", "in.csv", "passwd"}));
}

TEST_F(RouteToolTest, ImportsATripAsAFareFileAndItsBroadcastData) {
    // The folder does not exist yet, so the import has to create it.
    const QString outDir = path(QStringLiteral("routes"));
    ASSERT_EQ(run({QStringLiteral("gtfs"), QStringLiteral("import"), fixtureFeed(kDonan),
                   QStringLiteral("--trip"), QStringLiteral("130700_weekday_1"), QStringLiteral("--route-no"),
                   QStringLiteral("0012"), QStringLiteral("--out"), outDir}),
              Exit::Ok)
        << err.toStdString();
    // Named by the route's value, as the simulator looks the files up.
    const auto fares = FareFile::parse(readFile(outDir + QStringLiteral("/12.hy3")), 1);
    ASSERT_EQ(fares.status, FareFile::ParseStatus::Ok);
    EXPECT_EQ(fares.rows.size(), 20u);

    const QByteArray tape = readFile(outDir + QStringLiteral("/12tp.csv"));
    // The first stop is where the ride begins and is not announced as the next one, so 20 stops
    // give 19 lines. Equal counts of CR LF and of LF alone mean that no line ends in a bare LF.
    EXPECT_EQ(tape.count("\r\n"), 19);
    EXPECT_EQ(tape.count('\n'), 19);
    const auto records = CsvReader::readAll(tape);
    ASSERT_EQ(records.size(), 19u);
    // Each record has the announcement first and then two fields that the import sets to 1.
    for (const CsvRecord& r : records) {
        ASSERT_EQ(r.fields.size(), 3u);
        EXPECT_EQ(r.fields[1], "1");
        EXPECT_EQ(r.fields[2], "1");
        EXPECT_TRUE(Cp932::decode(r.fields[0]).contains(QStringLiteral("次は、")));
    }
    EXPECT_TRUE(out.contains(QStringLiteral("20 stops")));
}

// --english: each line gets its English sentence after the Japanese, from the feed's English names
// (phrase by phrase in the older form); a name with no English has none.
TEST_F(RouteToolTest, ImportsEnglishAnnouncementsWhenAsked) {
    const QString outDir = path(QStringLiteral("english"));
    ASSERT_EQ(
        run({QStringLiteral("gtfs"), QStringLiteral("import"), fixtureFeed(kMlit), QStringLiteral("--trip"),
             kMlitLoop, QStringLiteral("--route-no"), QStringLiteral("5"), QStringLiteral("--out"), outDir,
             QStringLiteral("--keep-going"), QStringLiteral("--english")}),
        Exit::Ok)
        << err.toStdString();
    const auto records = CsvReader::readAll(readFile(outDir + QStringLiteral("/5tp.csv")));
    ASSERT_GT(records.size(), 2u);
    // The first line tells the destination as well as the next stop. Its English ends with the
    // destination, so no English sentence follows for the next stop.
    const QString first = Cp932::decode(records.front().fields[0]);
    EXPECT_TRUE(
        first.endsWith(QStringLiteral("です。This bus is bound for SueyoshiBashi Yako Circulation line.")))
        << first.toStdString();
    // The last line is compared whole, which fixes the order: first the Japanese sentence with 終点,
    // then the English one, with no space between them.
    EXPECT_EQ(
        Cp932::decode(records.back().fields[0]),
        QStringLiteral("次は、終点、かわさきえきにしぐちです。The next stop is Kawasaki Station West Gate."));
}

TEST_F(RouteToolTest, NamesStopsByStationOrByPoleAndWritesTheTimes) {
    // Both rounds write route 9 into the same folder, so the second import also has to replace the
    // files of the first.
    for (const bool poles : {false, true}) {
        QStringList import{QStringLiteral("gtfs"),
                           QStringLiteral("import"),
                           fixtureFeed(kMlit),
                           QStringLiteral("--trip"),
                           kMlitLoop,
                           QStringLiteral("--route-no"),
                           QStringLiteral("9"),
                           QStringLiteral("--out"),
                           dir.path()};
        if (poles)
            import.push_back(QStringLiteral("--pole-names"));
        ASSERT_EQ(run(import), Exit::Ok) << err.toStdString();
        const auto fares = FareFile::parse(readFile(path(QStringLiteral("9.hy3"))), 1);
        ASSERT_EQ(fares.status, FareFile::ParseStatus::Ok);
        // The same stop is named 川崎駅西口 after its station, or 川崎駅西口59番のりば after the pole where the
        // bus stands.
        EXPECT_EQ(fares.rows.front().StopName,
                  poles ? QStringLiteral("川崎駅西口59番のりば") : QStringLiteral("川崎駅西口"));
    }
    // 21 stops from 6:27: the file holds one line per stop.
    EXPECT_EQ(readFile(path(QStringLiteral("9times.csv"))).count("\r\n"), 21);
    // The first line is 0 and not 6:27, so the times count from the departure at the first stop.
    EXPECT_TRUE(readFile(path(QStringLiteral("9times.csv"))).startsWith("0\r\n"));
    EXPECT_TRUE(out.contains(QStringLiteral("9times.csv (stop times)"))) << out.toStdString();
}

// The same faulty feed is imported twice, first as it is and then with --keep-going. The faults
// are listed both times; the option changes only whether files are written and which code comes
// back.
TEST_F(RouteToolTest, RefusesAFeedWithFaultsUnlessAskedToGoOn) {
    const QStringList import{QStringLiteral("gtfs"),
                             QStringLiteral("import"),
                             fixtureFeed(kDonan),
                             QStringLiteral("--trip"),
                             QStringLiteral("131700_weekday_1"),
                             QStringLiteral("--route-no"),
                             QStringLiteral("5"),
                             QStringLiteral("--out"),
                             dir.path()};
    EXPECT_EQ(run(import), Exit::Data);
    // The list stops after 20 pairs and sums up the rest: 20 shown and 40 more make the 60 faults
    // of the closing line.
    EXPECT_EQ(err.count(QStringLiteral("fare_rules.txt: no fare")), 20);
    EXPECT_TRUE(err.contains(QStringLiteral("fare_rules.txt: 40 more pairs")));
    EXPECT_TRUE(err.contains(QStringLiteral("60 faults in the feed: nothing written")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("5.hy3"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("5tp.csv"))));

    EXPECT_EQ(run(import + QStringList{QStringLiteral("--keep-going")}), Exit::Ok);
    // Still 20 and not 40, because run() emptied err before the second import.
    EXPECT_EQ(err.count(QStringLiteral("fare_rules.txt: no fare")), 20);
    EXPECT_TRUE(out.contains(QStringLiteral("60 faults listed")));
    EXPECT_EQ(FareFile::parse(readFile(path(QStringLiteral("5.hy3"))), 1).rows.size(), 22u);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("5tp.csv"))));
}

// The trip runs in a loop, so by station name both ends read the same. With --pole-names the ends
// become two different poles. The line closes with the --trip argument, ready to be copied into an
// import.
TEST_F(RouteToolTest, ListsRoutesAndTheirPatterns) {
    ASSERT_EQ(run({QStringLiteral("gtfs"), QStringLiteral("routes"), fixtureFeed(kMlit)}), Exit::Ok)
        << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("route 21000-0  川57 末吉橋矢向循環"))) << out.toStdString();
    EXPECT_TRUE(
        out.contains(QStringLiteral("川崎駅西口 → 川崎駅西口  21 stops  1 trip  --trip ") + kMlitLoop))
        << out.toStdString();
    ASSERT_EQ(run({QStringLiteral("gtfs"), QStringLiteral("routes"), QStringLiteral("--pole-names"),
                   fixtureFeed(kMlit)}),
              Exit::Ok);
    EXPECT_TRUE(out.contains(QStringLiteral("川崎駅西口59番のりば → 川崎駅西口１番のりば  21 stops")))
        << out.toStdString();
}

TEST_F(RouteToolTest, MakesTheSampleRouteThreeAsShipped) {
    // The fixture holds the sample's trip unchanged, so the tool must give the shipped files again.
    ASSERT_EQ(run({QStringLiteral("gtfs"), QStringLiteral("import"), fixtureFeed(kDonan),
                   QStringLiteral("--trip"), QStringLiteral("109000_weekday_1"), QStringLiteral("--route-no"),
                   QStringLiteral("3"), QStringLiteral("--out"), dir.path()}),
              Exit::Ok)
        << err.toStdString();
    // The comparison is byte for byte, so a change to the wording, the encoding or the number of
    // files' lines also means making the shipped samples again.
    for (const QString& name :
         {QStringLiteral("3.hy3"), QStringLiteral("3tp.csv"), QStringLiteral("3times.csv")})
        EXPECT_EQ(readFile(path(name)), readFile(QStringLiteral(SAMPLES_DIR "/") + name))
            << name.toStdString();
}

// The same trip from the operator's zip, packed at its top or one folder down, gives the same files.
struct ZipCase {
    // Names the case in the test's own name, so it has to keep to letters, digits and underscores.
    const char* label;
    QString feed;
    QString trip;
    // The folder inside the zip that holds the feed's files; empty puts them at the top.
    QString inFolder;
};

class ZipImport : public RouteToolTest, public ::testing::WithParamInterface<ZipCase> {};

// Imports one trip from the unpacked feed and again from a zip made of the same files, each into
// its own folder, and then compares the two folders name by name and byte by byte.
TEST_P(ZipImport, GivesTheFilesOfTheUnpackedFeed) {
    const ZipCase& c = GetParam();
    const QString zip = path(QStringLiteral("feed.zip"));
    writeZip(zip, membersOf(fixtureFeed(c.feed), c.inFolder));
    auto import = [&](const QString& feed, const QString& outDir) {
        return run({QStringLiteral("gtfs"), QStringLiteral("import"), feed, QStringLiteral("--trip"), c.trip,
                    QStringLiteral("--route-no"), QStringLiteral("8"), QStringLiteral("--out"), outDir});
    };
    ASSERT_EQ(import(fixtureFeed(c.feed), path(QStringLiteral("folder"))), Exit::Ok) << err.toStdString();
    ASSERT_EQ(import(zip, path(QStringLiteral("zip"))), Exit::Ok) << err.toStdString();
    const QStringList written = QDir(path(QStringLiteral("folder"))).entryList(QDir::Files);
    // Two empty folders would also be equal, so the first import must have written at least a pair
    // of files.
    EXPECT_GE(written.size(), 2);
    EXPECT_EQ(QDir(path(QStringLiteral("zip"))).entryList(QDir::Files), written);
    for (const QString& name : written) {
        const QByteArray bytes = readFile(path(QStringLiteral("folder/")) + name);
        // Rules out a file that is empty or could not be read, since two of those would compare as
        // equal.
        EXPECT_FALSE(bytes.isEmpty());
        // This file records the name of the feed it came from, which is feed.zip in one case and
        // the folder's name in the other. The name is checked by itself and then made equal, so
        // that the remaining fields can be compared as one value.
        if (name.endsWith(QStringLiteral("source.json"))) { // the same but for the feed's own name
            auto fromFolder = RouteSource::fromJson(bytes);
            auto fromZip = RouteSource::fromJson(readFile(path(QStringLiteral("zip/")) + name));
            ASSERT_TRUE(fromFolder && fromZip);
            EXPECT_EQ(fromZip->feed, QStringLiteral("feed.zip"));
            fromZip->feed = fromFolder->feed;
            EXPECT_EQ(*fromZip, *fromFolder);
            continue;
        }
        EXPECT_EQ(readFile(path(QStringLiteral("zip/")) + name), bytes) << name.toStdString();
    }

    ASSERT_EQ(run({QStringLiteral("gtfs"), QStringLiteral("routes"), fixtureFeed(c.feed)}), Exit::Ok);
    // Copied now, because the next run empties out.
    const QString listing = out;
    ASSERT_EQ(run({QStringLiteral("gtfs"), QStringLiteral("routes"), zip}), Exit::Ok);
    EXPECT_EQ(out, listing);
}

// Both feeds are packed once at the top and once in a folder. One folder name has a space and
// Japanese letters, so member names beyond ASCII are covered too.
INSTANTIATE_TEST_SUITE_P(
    Feeds, ZipImport,
    ::testing::Values(ZipCase{"donanTop", kDonan, QStringLiteral("109000_weekday_1"), {}},
                      ZipCase{"donanLoopInAFolder", kDonan, QStringLiteral("130700_weekday_1"),
                              QStringLiteral("DonanbusGTFS")},
                      ZipCase{"mlitTop", kMlit, kMlitLoop, {}},
                      ZipCase{"mlitInAFolder", kMlit, kMlitLoop, QStringLiteral("GTFS-JP サンプル")}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RouteToolTest, NamesTheMemberAZipLacksAndRefusesATruncatedZip) {
    std::map<QString, QByteArray> members = membersOf(fixtureFeed(kMlit), QStringLiteral("feed"));
    // The file is taken out under its folder's name, but the message below must name it without
    // the folder.
    members.erase(QStringLiteral("feed/fare_rules.txt"));
    const QString zip = path(QStringLiteral("feed.zip"));
    writeZip(zip, members);
    const QStringList import{QStringLiteral("gtfs"),
                             QStringLiteral("import"),
                             zip,
                             QStringLiteral("--trip"),
                             kMlitLoop,
                             QStringLiteral("--route-no"),
                             QStringLiteral("4"),
                             QStringLiteral("--out"),
                             dir.path()};
    EXPECT_EQ(run(import), Exit::Input);
    // Compared whole, so the missing file must be the one thing reported.
    EXPECT_EQ(err, zip + QStringLiteral(": fare_rules.txt: not found in the zip\n"));

    writeZip(zip, membersOf(fixtureFeed(kMlit)));
    // The zip is read in full before writeFile opens it for writing and empties it. A zip keeps
    // its directory of members at the end, so the first half has lost it.
    writeFile(zip, readFile(zip).first(readFile(zip).size() / 2));
    EXPECT_EQ(run(import), Exit::Input);
    EXPECT_TRUE(err.startsWith(zip + QStringLiteral(": not a readable zip file"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("4.hy3"))));
}

// Loads the shipped sample the way the simulator does, through DataIo, instead of parsing the
// bytes directly. Rows count from 1, so row 24 is the last stop.
TEST(Samples, RouteThreeLoadsForSectionOneWithItsFirstStopAndFares) {
    FakePlatform fake;
    DataIo io(fake.platform);
    ASSERT_TRUE(io.LoadFareFile(QStringLiteral(SAMPLES_DIR "/3.hy3"), 1))
        << fake.messages.lastText().toStdString();
    EXPECT_EQ(io.StopCount(), 24);
    EXPECT_EQ(io.fareTable().row(1).StopName, QStringLiteral("東室蘭駅東口"));
    EXPECT_EQ(io.fareTable().row(24).StopName, QStringLiteral("地球岬団地"));
    EXPECT_EQ(io.fareTable().fare(2, 1), 210);
    EXPECT_EQ(io.fareTable().fare(24, 1), 290);
    const auto tape = CsvReader::readAll(readFile(QStringLiteral(SAMPLES_DIR "/3tp.csv")));
    // One line for each stop after the first: 24 stops give 23 lines.
    EXPECT_EQ(tape.size(), 23u);
}

// Feeds as operators publish them: a no-break space after a reading, no fare files at all.
TEST_F(RouteToolTest, ImportsAFeedWithSpaceAfterAReadingOrWithoutFaresAsItsHelpSays) {
    QByteArray translations = readFile(QDir(fixtureFeed(kMlit)).filePath(QStringLiteral("translations.txt")));
    // C2 A0 is the no-break space in UTF-8. It is easy to miss in an editor and would otherwise
    // become part of the announcement.
    translations.replace("かわさきえきにしぐち", "かわさきえきにしぐち\xC2\xA0");
    TestFeed spaced(kMlit, {{QStringLiteral("translations.txt"), translations}});
    QStringList import{QStringLiteral("gtfs"),
                       QStringLiteral("import"),
                       spaced.path(),
                       QStringLiteral("--trip"),
                       kMlitLoop,
                       QStringLiteral("--route-no"),
                       QStringLiteral("5"),
                       QStringLiteral("--out"),
                       dir.path()};
    // The space brings a warning and not a fault, so the import succeeds without --keep-going.
    ASSERT_EQ(run(import), Exit::Ok) << err.toStdString();
    EXPECT_TRUE(err.contains(
        QStringLiteral("warning: translations.txt line 2: the reading \"かわさきえきにしぐち\" has "
                       "white space around it: trimmed")))
        << err.toStdString();
    const QByteArray tape = readFile(path(QStringLiteral("5tp.csv")));
    // です follows the reading directly, so the space is gone from the tape as well.
    EXPECT_TRUE(tape.contains(*Cp932::encode(u"次は、終点、かわさきえきにしぐちです。")));

    TestFeed fareless(kMlit, {});
    // The feed is a copy, so removing its files leaves the shared fixture as it was.
    QFile::remove(QDir(fareless.path()).filePath(QStringLiteral("fare_attributes.txt")));
    QFile::remove(QDir(fareless.path()).filePath(QStringLiteral("fare_rules.txt")));
    import[2] = fareless.path();
    import[6] = QStringLiteral("6");
    // Positions 2 and 6 of the list hold the feed and the route number. The new number 6 keeps
    // this import apart from the files of route 5.
    EXPECT_EQ(run(import), Exit::Data);
    EXPECT_TRUE(
        err.startsWith(QStringLiteral("fare_attributes.txt, fare_rules.txt: the feed has no fares: every "
                                      "fare is 0\n")))
        << err.toStdString();
    // The missing fare files count as one fault for the whole feed, and not as one for each pair
    // of stops.
    EXPECT_TRUE(err.contains(QStringLiteral("1 fault in the feed"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("6.hy3"))));
    // The << operator adds the option to the list itself, which is not used again afterwards.
    ASSERT_EQ(run(import << QStringLiteral("--keep-going")), Exit::Ok) << err.toStdString();
    const auto parsed = FareFile::parse(readFile(path(QStringLiteral("6.hy3"))), 1);
    ASSERT_EQ(parsed.status, FareFile::ParseStatus::Ok);
    EXPECT_EQ(parsed.rows.back().Fare[0], 0);
    EXPECT_GT(parsed.rows.size(), 10u);
}

// info names the stops and where the route came from, as the source file beside it says.
TEST_F(RouteToolTest, InfoDescribesARouteAndWhereItCameFrom) {
    // Routes 7 and 8 get the same fares, but only 7 gets a source file, so a difference in what
    // info prints comes from that file.
    std::vector<FareRow> rows = makeRoute(3);
    rows.front().StopName = QStringLiteral("駅前");
    rows.back().StopName = QStringLiteral("北団地");
    writeFile(path(QStringLiteral("7.hy3")), fareFileBytes(rows));
    writeFile(path(QStringLiteral("8.hy3")), fareFileBytes(rows));
    RouteSource source;
    source.origin = RouteSource::Origin::Gtfs;
    source.publisher = QStringLiteral("港町バス");
    source.feed = QStringLiteral("minato-gtfs.zip");
    source.licence = QStringLiteral("CC BY 4.0");
    source.licenceUrl = QStringLiteral("https://creativecommons.org/licenses/by/4.0/");
    // A fixed date, so that the last line of the text expected below does not depend on the day of
    // the run.
    source.imported = QDate(2026, 12, 24);
    writeFile(RouteSource::pathFor(dir.path(), QStringLiteral("7")), source.toJson());
    // The length is given because the second byte is zero, which would otherwise end the string
    // after one byte.
    writeFile(path(QStringLiteral("broken.hy3")), QByteArray("\x05\x00", 2));

    ASSERT_EQ(run({QStringLiteral("info"), path(QStringLiteral("7.hy3"))}), Exit::Ok) << err.toStdString();
    // Compared whole, so fields left empty above, such as the feed's version and the route's name,
    // must not bring lines of their own. The licence and its address share one line.
    EXPECT_EQ(out,
              path(QStringLiteral("7.hy3")) +
                  QStringLiteral(": 3 stops, 駅前 → 北団地\n"
                                 "  出所: GTFS-JP から取り込み\n"
                                 "  発行者: 港町バス\n"
                                 "  フィード: minato-gtfs.zip\n"
                                 "  ライセンス: CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/)\n"
                                 "  取り込み日: 2026-12-24\n"));
    ASSERT_EQ(run({QStringLiteral("info"), path(QStringLiteral("8.hy3"))}), Exit::Ok);
    // A route without a source file is still described with Exit::Ok, and its origin is given as
    // not recorded.
    EXPECT_TRUE(out.endsWith(QStringLiteral("\n  出所: 記録なし\n"))) << out.toStdString();
    // A file that exists but cannot be read as fares is an Input error, while leaving out the file
    // name is a Usage error.
    EXPECT_EQ(run({QStringLiteral("info"), path(QStringLiteral("broken.hy3"))}), Exit::Input);
    EXPECT_TRUE(err.contains(QStringLiteral("not a fare file"))) << err.toStdString();
    EXPECT_EQ(run({QStringLiteral("info")}), Exit::Usage);
}
