/*
 * Starts the built route tool as a child process on small generated feeds and checks what a user
 * would get: the exit code, the two output streams and the files in the output folder. import()
 * builds the command line and hands it to tool(), which waits for the process and leaves its
 * streams in output and errors. A finished call replaces both, so a test reads them before the
 * next call. The imports share trip T and route number 7, hence names such as 7.hy3 and 7tp.csv.
 */
#include "FeedFixtures.h"
#include "core/RouteSource.h"
#include "gtfs/TapeCsv.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The route tool as a user runs it on a feed: the real executable, its output read back as the
// simulator and a person read it.
class GtfsImportRun : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the folder starts empty, but calls within
    // one test share it and a second import meets the files of the first.
    QTemporaryDir out;
    QByteArray output;
    QString errors;

    // Passed to the tool by every call, so a test that wants another language sets it before its
    // first call.
    QString language = QStringLiteral("en");

    // Gives the exit code, or -1 when the process did not start, did not finish within 120000 ms
    // or crashed, so that none of these passes for a code of the tool's own.
    int tool(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(ROUTETOOL_FILE),
                      arguments + QStringList{QStringLiteral("--lang"), language});
        if (!process.waitForStarted() || !process.waitForFinished(120000))
            return -1;
        output = process.readAllStandardOutput();
        errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    int import(const QString& feed, const QStringList& more = {}) {
        return tool(QStringList{QStringLiteral("gtfs"), QStringLiteral("import"), feed,
                                QStringLiteral("--trip"), QStringLiteral("T"), QStringLiteral("--route-no"),
                                QStringLiteral("7"), QStringLiteral("--out"), out.path()} +
                    more);
    }
    // A file that cannot be opened reads as empty, the same as an empty file.
    QByteArray bytesOf(const QString& name) const {
        QFile file(out.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Starts from a plain three-stop feed and replaces the tables that carry names and credits. The
// route belongs to A2, the second agency listed, and the feed's publisher is a third name, so a
// credit taken from the wrong place shows up as a different string.
std::map<QString, QByteArray> creditedFeed() {
    auto files = linearFeed(3, "fare_id,route_id\nF,R\n");
    files[QStringLiteral("stops.txt")] = "stop_id,stop_name\nS1,駅前\nS2,市役所\nS3,芝浦車庫\n";
    files[QStringLiteral("trips.txt")] = "route_id,trip_id,trip_headsign\nR,T,芝浦車庫行き\n";
    files[QStringLiteral("routes.txt")] =
        "route_id,agency_id,route_short_name,route_long_name\nR,A2,浦01,芝浦線\n";
    files[QStringLiteral("translations.txt")] = "trans_id,lang,translation\n芝浦車庫,ja-Hrkt,しばうらしゃこ\n"
                                                "市役所,ja-Hrkt,しやくしょ\n";
    files[QStringLiteral("agency.txt")] = "agency_id,agency_name,agency_url,agency_timezone\n"
                                          "A1,北バス,https://kita.example/,Asia/Tokyo\n"
                                          "A2,南バス,https://minami.example/,Asia/Tokyo\n";
    files[QStringLiteral("feed_info.txt")] = "feed_publisher_name,feed_publisher_url,feed_lang,feed_version\n"
                                             "県バス協会,https://ken.example/,ja,2026-12\n";
    files[QStringLiteral("LICENSE")] = "This feed is under Creative Commons Attribution 4.0 International\n"
                                       "(https://creativecommons.org/licenses/by/4.0/).\n";
    return files;
}

TEST_F(GtfsImportRun, WritesTheRouteWithWhereItCameFromAndAnnouncesItsDestinationOnce) {
    TestFeed feed(creditedFeed());
    ASSERT_EQ(import(feed.path()), 0) << errors.toStdString();
    std::vector<TapeCsv::LineError> lineErrors;
    // The tape is written in code page 932, so it has to be read back in that encoding for the
    // Japanese text to compare.
    const auto tape =
        TapeCsv::readAnnouncements(bytesOf(QStringLiteral("7tp.csv")), TapeCsv::Encoding::Cp932, lineErrors);
    ASSERT_FALSE(tape.empty());
    // The headsign 芝浦車庫行き is no entry in the translations, but the stop name 芝浦車庫 within it is,
    // which gives しばうらしゃこ followed by ゆき. The next stop is then the second one, 市役所.
    EXPECT_EQ(tape.front().announcement,
              QStringLiteral("このバスは、しばうらしゃこゆきです。次は、しやくしょです。"));

    const auto source = RouteSource::read(out.path(), QStringLiteral("7"));
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(source->origin, RouteSource::Origin::Gtfs);
    EXPECT_EQ(source->publisher, QStringLiteral("南バス")); // the route's own operator
    EXPECT_EQ(source->publisherUrl, QStringLiteral("https://minami.example/"));
    EXPECT_EQ(source->licence, QStringLiteral("CC BY 4.0"));
    EXPECT_EQ(source->licenceUrl, QStringLiteral("https://creativecommons.org/licenses/by/4.0/"));
    EXPECT_EQ(source->feedVersion, QStringLiteral("2026-12"));
    EXPECT_EQ(source->feed, QDir(feed.path()).dirName());
    EXPECT_EQ(source->routeName, QStringLiteral("浦01 芝浦線"));
    EXPECT_TRUE(source->imported.isValid());
    EXPECT_TRUE(QString::fromUtf8(output).contains(QStringLiteral("source: 南バス · CC BY 4.0")))
        << output.toStdString();

    // A later import of a feed that says nothing of itself leaves no credit of the first behind.
    auto bare = linearFeed(3, "fare_id,route_id\nF,R\n");
    // Imported into the same folder under the same number 7, so the empty publisher and licence
    // below show that the first credit was replaced and not merged.
    TestFeed plain(bare);
    ASSERT_EQ(import(plain.path()), 0) << errors.toStdString();
    const auto after = RouteSource::read(out.path(), QStringLiteral("7"));
    ASSERT_TRUE(after.has_value());
    EXPECT_TRUE(after->publisher.isEmpty());
    EXPECT_TRUE(after->licence.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(output).contains(QStringLiteral("names no licence")))
        << output.toStdString();
}

TEST_F(GtfsImportRun, KeepsEveryFaultLineShortEnoughToRead) {
    // One ride priced by a thousand rules of two prices, and stop names far longer than a line.
    QByteArray rules = "fare_id,route_id,origin_id,destination_id\n";
    // Even turns add fare G at 580 and odd ones fare F at 150, so the same ride from Z1 to Z2 has
    // two prices 500 times over.
    for (int i = 0; i < 1000; ++i)
        rules += (i % 2 ? "F,R,Z1,Z2\n" : "G,R,Z1,Z2\n");
    auto files = linearFeed(2, rules, "fare_id,price\nF,150\nG,580\n");
    files[QStringLiteral("stops.txt")] = "stop_id,stop_name,zone_id\nS1," + QByteArray(3000, 'A') +
                                         ",Z1\nS2," + QByteArray(3000, 'B') + ",Z2\n";
    TestFeed feed(files);
    EXPECT_EQ(import(feed.path()), 4);
    EXPECT_TRUE(errors.contains(QStringLiteral("fare_rules.txt lines 2, 3, 4 and 997 more: ")))
        << errors.left(600).toStdString();
    // Each stop name alone has 3000 letters, so a line stays within 500 characters only if the
    // names are cut.
    for (const QString& line : errors.split(u'\n'))
        EXPECT_LE(line.size(), 500) << line.left(200).toStdString();
}

TEST_F(GtfsImportRun, NamesARowLongerThanItsHeaderAtItsLine) {
    // The row has two zone values for which the two-column header has no names.
    TestFeed feed(linearFeed(3, "fare_id,route_id\nF,R,Z1,Z2\n"));
    EXPECT_EQ(import(feed.path()), 3);
    EXPECT_TRUE(errors.contains(
        QStringLiteral("fare_rules.txt: line 2: the row has 4 fields, the header (line 1) has 2")))
        << errors.toStdString();
    // The row stops the import before a fare file is written.
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("7.hy3"))));
}

TEST_F(GtfsImportRun, WritesAnyConvertedFileToStandardOutputForADash) {
    TestFeed feed(creditedFeed());
    ASSERT_EQ(import(feed.path()), 0) << errors.toStdString();
    const QString tape = out.filePath(QStringLiteral("7tp.csv"));
    const QString fares = out.filePath(QStringLiteral("7.hy3"));
    struct Case {
        QStringList arguments;
        QString file;
    };
    // The conversion to a named file comes first and serves as the reference for both spellings of
    // standard output.
    for (const Case& c :
         {Case{{QStringLiteral("tape"), QStringLiteral("tp2csv"), tape}, QStringLiteral("t.csv")},
          Case{{QStringLiteral("hy32csv"), fares}, QStringLiteral("f.csv")}}) {
        ASSERT_EQ(tool(c.arguments + QStringList{out.filePath(c.file)}), 0) << errors.toStdString();
        const QByteArray written = bytesOf(c.file);
        for (const QString& dash : {QStringLiteral("-"), QStringLiteral("/dev/stdout")}) {
            ASSERT_EQ(tool(c.arguments + QStringList{dash}), 0) << errors.toStdString();
            // The bytes are compared whole, so a progress message printed to standard output along
            // with the data would fail here.
            EXPECT_EQ(output, written) << dash.toStdString();
        }
    }
}

// In Japanese every line the import prints about the feed is Japanese, its file and line kept.
TEST_F(GtfsImportRun, TellsTheFeedsFaultsInJapaneseWithTheirFileAndLine) {
    // Has to come before the first import, because tool() reads it when it builds the arguments.
    language = QStringLiteral("ja");
    TestFeed rows(linearFeed(3, "fare_id,route_id\nF,R,Z1,Z2\n"));
    EXPECT_EQ(import(rows.path()), 3);
    EXPECT_TRUE(errors.contains(
        QStringLiteral("fare_rules.txt：2 行目：この行の項目は 4 個ですが、見出し行（1 行目）は 2 個です")))
        << errors.toStdString();

    // With the zone columns named in the header the same row is well formed, so the import gets as
    // far as the feed's contents. There it finds a ride without a fare and a headsign without a
    // reading, and ends with 4 instead of 3.
    auto files = linearFeed(3, "fare_id,route_id,origin_id,destination_id\nF,R,Z1,Z2\n");
    files[QStringLiteral("trips.txt")] = "route_id,trip_id,trip_headsign\nR,T,港町\n";
    TestFeed faults(files);
    EXPECT_EQ(import(faults.path()), 4);
    EXPECT_TRUE(errors.contains(QStringLiteral(
        "fare_rules.txt：路線「R」の 1 番目「停留所1」から 3 番目「停留所3」までの運賃がありません")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("trips.txt の 2 行目：行先「港町」に読みがありません")))
        << errors.toStdString();
    // File names and ids may stay in ASCII, so a line fails only when it has no other character at
    // all. The empty piece after the last line break must be skipped, since all_of is true for an
    // empty range.
    for (const QString& line : errors.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_FALSE(std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 128; }))
            << line.toStdString();
}

} // namespace
