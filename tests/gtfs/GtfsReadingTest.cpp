/*
 * Checks how the text of feed files becomes rows, and how whole feeds load and refuse. The first
 * tests hand byte strings to the readers of GtfsFiles, which report a fault by its line; the later
 * ones load feed folders through GtfsFeed, which puts the file's name in front of that message.
 * Tests that need a damaged feed write or delete files in a TestFeed and load its path afterwards.
 * The last test feeds rows one at a time to TripPatterns and compares the outcome with
 * orderTripStops, which sees all rows of a trip at once.
 */
#include "FeedFixtures.h"
#include "gtfs/CsvTable.h"
#include "gtfs/GtfsFeed.h"
#include "gtfs/GtfsFiles.h"
#include "gtfs/TripPatterns.h"
#include "gtfs/TripStops.h"

#include <gtest/gtest.h>

TEST(GtfsFiles, FindsColumnsByNameInAnyOrderAndIgnoresOthers) {
    // The text opens with a UTF-8 byte order mark, mixes CRLF and LF line ends, and has a quoted
    // comma and doubled quotes, so one short table covers several forms of CSV.
    const QByteArray stops = "\xEF\xBB\xBF"
                             "extra,parent_station,stop_name,zone_id,stop_id\r\n"
                             "x,P1,\"中央町, 北\",Z1,S1\r\n"
                             "y,,\"say \"\"hi\"\"\",,S2\n";
    std::vector<GtfsStop> rows;
    QString error;
    ASSERT_TRUE(GtfsFiles::readStops(stops, rows, &error)) << error.toStdString();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].stopId, QStringLiteral("S1"));
    EXPECT_EQ(rows[0].stopName, QStringLiteral("中央町, 北"));
    EXPECT_EQ(rows[0].zoneId, QStringLiteral("Z1"));
    EXPECT_EQ(rows[0].parentStation, QStringLiteral("P1"));
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[1].stopName, QStringLiteral("say \"hi\""));
    EXPECT_EQ(rows[1].line, 3);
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
    // An empty file has no header either, so it is an error and not a table without rows.
    EXPECT_FALSE(GtfsFiles::readFareRules("", rules, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A lone CR is part of its field (the reading reaches the importer whole, where a control character
// is a fault); a row that does not fit its header is refused at its line, with both counts.
struct RowShapeCase {
    const char* label;
    QByteArray translations;
    const char* error;       // the start of the error; empty when the file reads
    const char* translation; // the first row's translation when it reads
};

// Carries no state of its own; it only gives the parameterised test its suite name and its
// parameter type.
class TranslationRows : public ::testing::TestWithParam<RowShapeCase> {};

TEST_P(TranslationRows, KeepEveryFieldWhereItBelongs) {
    std::vector<GtfsTranslation> rows;
    QString error;
    const bool ok = GtfsFiles::readTranslations(GetParam().translations, rows, &error);
    const QString expected = QString::fromUtf8(GetParam().error);
    // A case with an error text must fail with exactly that text. It ends here, since the rows of
    // a refused file are not looked at.
    if (!expected.isEmpty()) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, expected);
        return;
    }
    ASSERT_TRUE(ok) << error.toStdString();
    // front and back on an empty vector are undefined, so an empty result has to end the test
    // first.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().translation, QString::fromUtf8(GetParam().translation));
    // The last row is checked along with the first: a line break taken in the wrong place would
    // shift the fields of the rows after it.
    EXPECT_EQ(rows.back().fieldValue, QStringLiteral("本町"));
}

// The same CR plays both parts here. Where lines end in LF or CRLF, a lone CR belongs to its
// field; where CR is the only line end, it separates the rows. A CRLF inside quotes is kept in the
// field. The short row has 2 fields and the long one 4, against a header of 3. The labels become
// test names, so they keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, TranslationRows,
    ::testing::Values(
        RowShapeCase{
            "loneCrInAField",
            "trans_id,lang,translation\nカフェ末広,ja-Hrkt,かふぇすえ\rひろ\n本町,ja-Hrkt,ほんまち\n", "",
            "かふぇすえ\rひろ"},
        RowShapeCase{
            "loneCrInCrLfFile",
            "trans_id,lang,translation\r\nカフェ末広,ja-Hrkt,かふぇ\rすえひろ\r\n本町,ja-Hrkt,ほんまち\r\n",
            "", "かふぇ\rすえひろ"},
        RowShapeCase{"crLfInsideQuotes",
                     "trans_id,lang,translation\r\nカフェ末広,ja-Hrkt,\"かふぇ\r\nすえひろ\"\r\n本町,ja-Hrkt,"
                     "ほんまち\r\n",
                     "", "かふぇ\r\nすえひろ"},
        RowShapeCase{"linesEndedByCr",
                     "trans_id,lang,translation\rカフェ末広,ja-Hrkt,かふぇすえひろ\r本町,ja-Hrkt,ほんまち\r",
                     "", "かふぇすえひろ"},
        RowShapeCase{"shortRow", "trans_id,lang,translation\nカフェ末広,ja-Hrkt\n本町,ja-Hrkt,ほんまち\n",
                     "line 2: the row has 2 fields, the header (line 1) has 3", ""},
        RowShapeCase{"longRow", "trans_id,lang,translation\n本町,ja-Hrkt,ほん,まち\n",
                     "line 2: the row has 4 fields, the header (line 1) has 3", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(GtfsFeed, NamesARuleRowLongerThanItsHeaderAsTheFault) {
    // A header of two columns over rows of four: read as route-only rules, the rows would give
    // every ride one flat fare.
    auto files = linearFeed(3, "fare_id,route_id\nF,R,Z1,Z2\nF,R,Z1,Z3\n");
    TestFeed feed(files);
    GtfsFeed loaded;
    QString error;
    EXPECT_FALSE(loaded.loadForTrip(feed.path(), QStringLiteral("T"), &error));
    EXPECT_EQ(error,
              QStringLiteral("fare_rules.txt: line 2: the row has 4 fields, the header (line 1) has 2"));
}

TEST(GtfsFiles, ReadsBothFormsOfTranslations) {
    std::vector<GtfsTranslation> older;
    QString error;
    ASSERT_TRUE(GtfsFiles::readTranslations("trans_id,lang,translation\n中央町,ja-Hrkt,ちゅうおうちょう\n",
                                            older, &error));
    ASSERT_EQ(older.size(), 1u);
    // The older form has no table or record columns: its trans_id is the translated text itself
    // and lands in fieldValue.
    EXPECT_EQ(older[0].fieldValue, QStringLiteral("中央町"));
    EXPECT_EQ(older[0].language, QStringLiteral("ja-Hrkt"));
    EXPECT_EQ(older[0].translation, QStringLiteral("ちゅうおうちょう"));

    std::vector<GtfsTranslation> current;
    // The columns are not in their usual order and field_value is empty, so the row can only be
    // tied to its stop by record_id.
    ASSERT_TRUE(
        GtfsFiles::readTranslations("table_name,field_name,language,translation,record_id,field_value\n"
                                    "stops,stop_name,ja-Hrkt,ちゅうおうちょう,S1,\n",
                                    current, &error));
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].tableName, QStringLiteral("stops"));
    EXPECT_EQ(current[0].recordId, QStringLiteral("S1"));

    std::vector<GtfsTranslation> neither;
    // Without trans_id, and without the columns of the current form, nothing says what a row
    // translates, so the file is refused.
    EXPECT_FALSE(GtfsFiles::readTranslations("lang,translation\nja,x\n", neither, &error));
}

TEST(GtfsFeed, FiltersStopTimesAndFareRulesToTheTrip) {
    GtfsFeed feed;
    QString error;
    ASSERT_TRUE(feed.loadForTrip(fixtureFeed(kDonan), QStringLiteral("130700_weekday_1"), &error))
        << error.toStdString();
    // The fixture holds several trips; the count shows that rows of the others are dropped while
    // loading.
    EXPECT_EQ(feed.stopTimes.size(), 20u);
    EXPECT_EQ(feed.fareRules.size(), 190u); // 20 stops: 19 + 18 + ... + 1 pairs
    for (const GtfsFareRule& rule : feed.fareRules)
        EXPECT_EQ(rule.routeId, QStringLiteral("130700"));

    GtfsFeed unknown;
    // A trip id the feed does not have is an error that names the id, not an empty feed.
    EXPECT_FALSE(unknown.loadForTrip(fixtureFeed(kDonan), QStringLiteral("nope"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("nope")));
}

TEST(GtfsFeed, NamesAMissingFile) {
    TestFeed feed(kMlit, {});
    // fare_attributes.txt is still there at this point. One fare file without the other is a
    // fault; only when both are gone does the feed count as one without fares.
    QFile::remove(QDir(feed.path()).filePath(QStringLiteral("fare_rules.txt")));
    GtfsFeed loaded;
    QString error;
    EXPECT_FALSE(loaded.loadForTrip(feed.path(), kMlitLoop, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("fare_rules.txt"))) << error.toStdString();
    // translations.txt is optional.
    QFile::remove(QDir(feed.path()).filePath(QStringLiteral("translations.txt")));
    // Without either fare file the feed has no fares: it loads, and imports with every fare 0.
    QFile::remove(QDir(feed.path()).filePath(QStringLiteral("fare_attributes.txt")));
    // Uses the same GtfsFeed whose load failed above, so a failed load must leave nothing that
    // spoils the next one.
    EXPECT_TRUE(loaded.loadForTrip(feed.path(), kMlitLoop, &error)) << error.toStdString();
    EXPECT_FALSE(loaded.hasFares());
}

TEST(GtfsFeed, ReadsALineOfAMegabyteAndRefusesAFieldBeyondIt) {
    TestFeed feed(kMlit, {});
    // A 1 MB line of short fields is read.
    QByteArray names, values;
    // Each round adds 11 bytes to values, so it takes 95326 rounds to reach 1048576. Every extra
    // column gets its own name, x0, x1 and so on.
    for (int i = 0; values.size() < (1 << 20); ++i) {
        names += ",x" + QByteArray::number(i);
        values += ",0123456789";
    }
    QFile in(QDir(fixtureFeed(kMlit)).filePath(QStringLiteral("stops.txt")));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray stops;
    // The first line that is not blank is the header and takes the names; the lines after it take
    // the values. Both lists have the same number of fields, so the rows still fit their header.
    for (const QByteArray& line : in.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            stops += line.trimmed() + (stops.isEmpty() ? names : values) + "\n";
    feed.write(QStringLiteral("stops.txt"), stops);
    GtfsFeed loaded;
    QString error;
    ASSERT_TRUE(loaded.loadForTrip(feed.path(), kMlitLoop, &error)) << error.toStdString();

    // One field longer than a megabyte is refused with its line.
    feed.write(QStringLiteral("stops.txt"),
               "stop_id,stop_name\nS1,ok\nS2," + QByteArray((1 << 20) + 10, 'a') + "\n");
    GtfsFeed refused;
    // The long field is 1048586 bytes, just over a megabyte, and stands on the third line after
    // the header and one good row.
    EXPECT_FALSE(refused.loadForTrip(feed.path(), kMlitLoop, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("stops.txt: line 3"))) << error.toStdString();
}

TEST(GtfsFeed, RefusesAFileLargerThanItsLimitBeforeReadingIt) {
    TestFeed feed(kMlit, {});
    QFile huge(QDir(feed.path()).filePath(QStringLiteral("stop_times.txt")));
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    // One byte over the limit of 1073741824, so the boundary itself is tested and the message
    // states 1073741825.
    ASSERT_TRUE(huge.resize(GtfsFeed::kMaxFileBytes + 1)); // sparse: takes no disk
    huge.close();
    GtfsFeed loaded;
    QString error;
    EXPECT_FALSE(loaded.loadForTrip(feed.path(), kMlitLoop, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("stop_times.txt: 1073741825 bytes"))) << error.toStdString();
}

// The stops a listing gathers row by row are the stops the import orders from all rows, however the
// feed interleaves its trips and whatever its stop_sequence says.
TEST(TripPatterns, GatherEachTripsStopsAsTheImportOrdersThem) {
    struct Row {
        const char* trip;
        const char* stop;
        const char* sequence;
        const char* time;
    };
    // In turn: rows in order, rows out of order (30, 10, 20), two trips interleaved, a sequence
    // that is no number beside a repeated 2, and an empty one beside a negative one. Only the
    // third case has rows of trip U.
    const std::vector<std::vector<Row>> cases = {
        {{"T", "A", "1", "07:00:00"}, {"T", "B", "2", ""}, {"T", "C", "3", ""}},
        {{"T", "C", "30", ""}, {"T", "A", "10", "07:00:00"}, {"T", "B", "20", ""}},
        {{"T", "A", "1", "07:00:00"},
         {"U", "A", "1", "08:00:00"},
         {"T", "B", "2", ""},
         {"U", "C", "2", ""},
         {"T", "C", "3", ""}},
        {{"T", "A", "x", "06:00:00"},
         {"T", "B", "2", "07:00:00"},
         {"T", "C", "2", ""},
         {"T", "D", "1", "05:00:00"}},
        {{"T", "A", "", "06:00:00"}, {"T", "B", "-1", ""}},
    };
    for (const auto& rows : cases) {
        std::vector<GtfsStopTime> times;
        TripPatterns patterns;
        for (const Row& r : rows) {
            times.push_back({QString::fromUtf8(r.trip),
                             QString::fromUtf8(r.stop),
                             QString::fromUtf8(r.sequence),
                             {},
                             QString::fromUtf8(r.time),
                             0,
                             {}});
            // The references into times.back() are used before the next push_back, which may move
            // the elements.
            patterns.add(times.back().tripId, times.back().stopId, times.back().stopSequence,
                         times.back().departureTime);
        }
        // Called once after the last add and before the first call of trip, so that the patterns
        // are asked for only when all rows are in.
        patterns.finish();
        for (const QString& trip : {QStringLiteral("T"), QStringLiteral("U")}) {
            // Pointers into times are taken only now that the vector no longer grows; earlier ones
            // could be left dangling.
            std::vector<const GtfsStopTime*> ofTrip;
            for (const GtfsStopTime& t : times)
                if (t.tripId == trip)
                    ofTrip.push_back(&t);
            const TripPatterns::Stops stops = patterns.trip(trip);
            if (ofTrip.empty()) {
                // A trip without rows gives a null pointer, not an empty list, so callers have to
                // test for it before they dereference.
                EXPECT_EQ(stops.stops, nullptr);
                continue;
            }
            const TripStops ordered = orderTripStops(ofTrip);
            ASSERT_NE(stops.stops, nullptr);
            QStringList expected, got;
            for (const GtfsStopTime* t : ordered.stops)
                expected << t->stopId;
            for (const int stop : *stops.stops)
                got << patterns.stopId(stop);
            EXPECT_EQ(got, expected);
            // The first departure is that of the stop that comes first after ordering, not of the
            // first row read.
            EXPECT_EQ(stops.firstTime, ordered.stops.front()->departureTime)
                << expected.join(u' ').toStdString();
        }
    }
}
