/*
 * Checks how GTFS text becomes typed rows, at two levels. The GtfsFiles tests hand CSV bytes
 * straight to a reader, which returns false and fills an error string when it cannot go on. The
 * GtfsFeed tests call loadForTrip on a feed directory, which keeps the rows that belong to one
 * trip and puts the file's name in front of the reader's message. Tests that damage a feed edit a
 * TestFeed directory before loading it, while the fixtureFeed paths are just read.
 */
#include "FeedFixtures.h"
#include "gtfs/CsvTable.h"
#include "gtfs/GtfsFeed.h"
#include "gtfs/GtfsFiles.h"

#include <gtest/gtest.h>

TEST(GtfsFiles, FindsColumnsByNameInAnyOrderAndIgnoresOthers) {
    // The byte order mark is a literal of its own because a hex escape takes as many hex digits as
    // follow: joined to "extra", it would swallow the e. The rows mix CRLF and LF line ends, a
    // quoted comma and doubled quotes.
    const QByteArray stops = "\xEF\xBB\xBF"
                             "extra,parent_station,stop_name,zone_id,stop_id\r\n"
                             "x,P1,\"中央町, 北\",Z1,S1\r\n"
                             "y,,\"say \"\"hi\"\"\",,S2\n"
                             "short,,名\n";
    std::vector<GtfsStop> rows;
    QString error;
    ASSERT_TRUE(GtfsFiles::readStops(stops, rows, &error)) << error.toStdString();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].stopId, QStringLiteral("S1"));
    EXPECT_EQ(rows[0].stopName, QStringLiteral("中央町, 北"));
    EXPECT_EQ(rows[0].zoneId, QStringLiteral("Z1"));
    EXPECT_EQ(rows[0].parentStation, QStringLiteral("P1"));
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[1].stopName, QStringLiteral("say \"hi\""));
    EXPECT_EQ(rows[1].line, 3);
    // A short row reads its missing fields as empty.
    EXPECT_EQ(rows[2].stopName, QStringLiteral("名"));
    // This row ends after its third field and stop_id is the fifth column. The reader accepts the
    // row with an empty id and does not fail.
    EXPECT_TRUE(rows[2].stopId.isEmpty());
}

TEST(GtfsFiles, NamesTheMissingColumnAndTheBrokenLine) {
    std::vector<GtfsStopTime> times;
    QString error;
    EXPECT_FALSE(GtfsFiles::readStopTimes("trip_id,stop_id\nT,S\n", times, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("stop_sequence"))) << error.toStdString();

    std::vector<GtfsRoute> routes;
    EXPECT_FALSE(GtfsFiles::readRoutes("route_id,route_long_name\nR1,a\nR2,\"open\n", routes, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 3"))) << error.toStdString();

    std::vector<GtfsFareRule> rules;
    // Empty content has no header to find columns in, so it is an error and not a list of no
    // rules.
    EXPECT_FALSE(GtfsFiles::readFareRules("", rules, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(GtfsFiles, ReadsBothFormsOfTranslations) {
    std::vector<GtfsTranslation> older;
    QString error;
    ASSERT_TRUE(GtfsFiles::readTranslations("trans_id,lang,translation\n中央町,ja-Hrkt,ちゅうおうちょう\n",
                                            older, &error));
    ASSERT_EQ(older.size(), 1u);
    // In the older form trans_id holds the original text itself, so it lands in fieldValue.
    EXPECT_EQ(older[0].fieldValue, QStringLiteral("中央町"));
    EXPECT_EQ(older[0].language, QStringLiteral("ja-Hrkt"));
    EXPECT_EQ(older[0].translation, QStringLiteral("ちゅうおうちょう"));

    std::vector<GtfsTranslation> current;
    ASSERT_TRUE(
        GtfsFiles::readTranslations("table_name,field_name,language,translation,record_id,field_value\n"
                                    "stops,stop_name,ja-Hrkt,ちゅうおうちょう,S1,\n",
                                    current, &error));
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].tableName, QStringLiteral("stops"));
    EXPECT_EQ(current[0].recordId, QStringLiteral("S1"));

    std::vector<GtfsTranslation> neither;
    // Without trans_id or the table and record columns, nothing ties a translation to what it
    // translates.
    EXPECT_FALSE(GtfsFiles::readTranslations("lang,translation\nja,x\n", neither, &error));
}

TEST(GtfsFeed, FiltersStopTimesAndFareRulesToTheTrip) {
    GtfsFeed feed;
    QString error;
    ASSERT_TRUE(feed.loadForTrip(fixtureFeed(kDonan), QStringLiteral("130700_weekday_1"), &error))
        << error.toStdString();
    EXPECT_EQ(feed.stopTimes.size(), 20u);
    EXPECT_EQ(feed.fareRules.size(), 190u); // 20 stops: 19 + 18 + ... + 1 pairs
    for (const GtfsFareRule& rule : feed.fareRules)
        EXPECT_EQ(rule.routeId, QStringLiteral("130700"));

    // An unknown trip fails the load and is named in the error; it does not give a feed without
    // stop times.
    GtfsFeed unknown;
    EXPECT_FALSE(unknown.loadForTrip(fixtureFeed(kDonan), QStringLiteral("nope"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("nope")));
}

TEST(GtfsFeed, NamesAMissingFile) {
    TestFeed feed(kMlit, {});
    // fare_attributes.txt is still there, so the missing rules are an error here. Further down
    // both files are gone, and the same load succeeds.
    QFile::remove(QDir(feed.path()).filePath(QStringLiteral("fare_rules.txt")));
    GtfsFeed loaded;
    QString error;
    EXPECT_FALSE(loaded.loadForTrip(feed.path(), kMlitLoop, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("fare_rules.txt"))) << error.toStdString();
    // translations.txt is optional.
    QFile::remove(QDir(feed.path()).filePath(QStringLiteral("translations.txt")));
    // Without either fare file the feed has no fares: it loads, and imports with every fare 0.
    QFile::remove(QDir(feed.path()).filePath(QStringLiteral("fare_attributes.txt")));
    // The object whose load failed above is used again, so a failed load must leave it fit for
    // another.
    EXPECT_TRUE(loaded.loadForTrip(feed.path(), kMlitLoop, &error)) << error.toStdString();
    EXPECT_FALSE(loaded.hasFares());
}

TEST(GtfsFeed, ReadsALineOfAMegabyteAndRefusesAFieldBeyondIt) {
    TestFeed feed(kMlit, {});
    // A 1 MB line of short fields is read.
    QByteArray wide = "stop_id,stop_name,parent_station,zone_id";
    QByteArray wideRow = "1510-59,川崎駅西口59番のりば,1510,1510-59";
    // A pass adds one name to the header and one ten-digit field to the row, which keeps their
    // column counts equal. It takes about 95,000 passes to reach 1048576 bytes.
    for (int i = 0; wideRow.size() < (1 << 20); ++i) {
        wide += ",x" + QByteArray::number(i);
        wideRow += ",0123456789";
    }
    QFile in(QDir(fixtureFeed(kMlit)).filePath(QStringLiteral("stops.txt")));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray stops = in.readAll();
    // The row goes in behind the first newline, then the header up to that newline is replaced.
    // The old rows stay as they were, shorter than the new header.
    stops.replace(stops.indexOf('\n') + 1, 0, wideRow + "\n");
    stops.replace(0, stops.indexOf('\n'), wide);
    feed.write(QStringLiteral("stops.txt"), stops);
    GtfsFeed loaded;
    QString error;
    ASSERT_TRUE(loaded.loadForTrip(feed.path(), kMlitLoop, &error)) << error.toStdString();

    // One field longer than a megabyte is refused with its line.
    feed.write(QStringLiteral("stops.txt"),
               "stop_id,stop_name\nS1,ok\nS2," + QByteArray((1 << 20) + 10, 'a') + "\n");
    GtfsFeed refused;
    // The wide row above was about as long as this field and loaded, so the limit counts a field
    // and not the line.
    EXPECT_FALSE(refused.loadForTrip(feed.path(), kMlitLoop, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("stops.txt: line 3"))) << error.toStdString();
}

TEST(GtfsFeed, RefusesAFileLargerThanItsLimitBeforeReadingIt) {
    TestFeed feed(kMlit, {});
    QFile huge(QDir(feed.path()).filePath(QStringLiteral("stop_times.txt")));
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    ASSERT_TRUE(huge.resize(GtfsFeed::kMaxFileBytes + 1)); // sparse: takes no disk
    huge.close();
    GtfsFeed loaded;
    QString error;
    EXPECT_FALSE(loaded.loadForTrip(feed.path(), kMlitLoop, &error));
    // The limit is 1073741824 bytes; one byte more gives the number in the message.
    EXPECT_TRUE(error.startsWith(QStringLiteral("stop_times.txt: 1073741825 bytes"))) << error.toStdString();
}
