/*
 * Checks the import of one trip: its fare table, its tape of announcements, its faults and its
 * warnings. A test loads a fixture feed, or a small made-up one whose files it replaces, runs the
 * import and reads the result. A fault is a fare or text that could not be taken over, and the
 * import can still succeed with it; a warning is only a note. In the table, row r stands for stop
 * r + 1 and cell t for ticket t + 1, the stop where the rider boarded. Later tests write the table
 * and tape to their file formats and check the route list from which a trip is chosen.
 */
#include "gtfs/TripImport.h"
#include "FakePlatform.h"
#include "FeedFixtures.h"
#include "Fixtures.h"
#include "core/CsvReader.h"
#include "core/DataIo.h"
#include "core/FareFile.h"
#include "gtfs/RouteCatalog.h"
#include "gtfs/TapeCsv.h"
#include "platform/Cp932.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using TripImport::FaultKind;

namespace {

// Fare[0] is the cell of ticket 1, so the list holds the fare from the first stop to each later
// one. Row 0 is left out: it is the first stop itself, to which there is no ride.
std::vector<int> firstStopFares(const TripImport::Result& r) {
    std::vector<int> fares;
    for (std::size_t row = 1; row < r.rows.size(); ++row)
        fares.push_back(r.rows[row].Fare[0]);
    return fares;
}

// Writes out runs of equal fares: {{210, 7}, {250, 7}, {290, 5}} gives 19 values, the first seven
// of them 210.
std::vector<int> repeat(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (const auto& [fare, count] : runs)
        out.insert(out.end(), static_cast<std::size_t>(count), fare);
    return out;
}

} // namespace

// Fares read from the feeds by hand: the rules of the first stop to each later stop, priced.
struct FirstStopCase {
    const char* label;
    QString feed;
    QString trip;
    std::vector<int> fares;
};

class FirstStopFares : public ::testing::TestWithParam<FirstStopCase> {};

TEST_P(FirstStopFares, MatchTheFeed) {
    const FirstStopCase& c = GetParam();
    const auto result = importFrom(fixtureFeed(c.feed), c.trip);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The streamed text is evaluated only when the check fails, that is, when there is a fault, so
    // front() is not called on an empty list.
    EXPECT_TRUE(result.faults.empty()) << result.faults.front().message.toStdString();
    // The fares start at the second stop, so the trip has one row more than there are fares.
    // Asserted because the checks below index by it.
    ASSERT_EQ(result.rows.size(), c.fares.size() + 1);
    EXPECT_EQ(firstStopFares(result), c.fares);
    // Row r may hold fares only in the cells before r, since a rider must have boarded at an
    // earlier stop. At the third stop, r = 2, cells 0 and 1 may be filled and everything from cell
    // 2 on must be 0.
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        EXPECT_EQ(result.rows[r].TicketNo, static_cast<int>(r + 1));
        for (std::size_t i = r; i < result.rows[r].Fare.size(); ++i)
            ASSERT_EQ(result.rows[r].Fare[i], 0) << "row " << r + 1 << " cell " << i + 1;
    }
}

// The runs of the first case add up to 7 + 7 + 5 = 19 fares for a trip of 20 stops; the second
// lists 20 fares for a trip of 21.
INSTANTIATE_TEST_SUITE_P(
    Feeds, FirstStopFares,
    ::testing::Values(
        // 中央町 (0101_A) on 130700: k_210 to 7 stops, k_250 to the next 7, k_290 to the last 5.
        FirstStopCase{"donan", kDonan, QStringLiteral("130700_weekday_1"),
                      repeat({{210, 7}, {250, 7}, {290, 5}})},
        // 川崎駅西口59番のりば on 21000-0: 10 yen more every two stops (one run of three).
        FirstStopCase{"mlit", kMlit, kMlitLoop, {190, 200, 200, 210, 210, 220, 220, 230, 230, 240,
                                                 240, 250, 250, 260, 260, 260, 270, 270, 270, 280}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TripImport, NamesAPoleByItsParentStationAndReadsItsKana) {
    const auto result = importFrom(fixtureFeed(kMlit), kMlitLoop);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.rows.front().StopName, QStringLiteral("川崎駅西口")); // pole 1510-59 of station 1510
    EXPECT_EQ(result.rows[1].StopName, QStringLiteral("南幸町二丁目１番のりば")); // a pole without a parent
    // The tape has one line for each stop after the first, because a line announces the next stop.
    ASSERT_EQ(result.tape.size(), result.rows.size() - 1);
    // The headsign has no reading of its own: it is read by the phrases it is made of; the next stop
    // has a word no phrase reads, and is spoken as written.
    EXPECT_EQ(result.tape.front().announcement,
              QStringLiteral(
                  "このバスは、すえよしばしやこうじゅんかんゆきです。次は、南幸町二丁目１番のりばです。"));
    // The last line adds 終点 before the name, which marks the end of the trip; the first line is
    // the one that names the destination.
    EXPECT_EQ(result.tape.back().announcement, QStringLiteral("次は、終点、かわさきえきにしぐちです。"));
    for (const TapeLine& line : result.tape) {
        EXPECT_EQ(line.stepFlag, 1);
        EXPECT_EQ(line.soundFlag, 1);
    }
}

// A pole shows its station's name unless the poles' own names are asked for; the reading follows
// the name chosen. Only poles (location_type 0 or empty) take their station's name.
TEST(TripImport, NamesPolesByTheirStationOrByThemselves) {
    TestFeed feed(linearFeed(4, "fare_id,route_id\nF,R\n"));
    // S1 and S2 are poles of station P, one with location_type 0 and one with it empty. S3 names a
    // parent the feed does not have and S4 is of type 4, so these two keep their own names under
    // either setting.
    feed.write(QStringLiteral("stops.txt"), "stop_id,stop_name,location_type,parent_station\n"
                                            "P,駅前,1,\n"
                                            "S1,駅前１番のりば,0,P\n"
                                            "S2,市役所２番のりば,,P\n"
                                            "S3,本町３番のりば,,NOPE\n"
                                            "S4,出口,4,P\n");
    // Only the station and S1 have readings. The next stop at the start is S2, so by station it is
    // read えきまえ, and by pole, having no reading, it is spoken as written.
    feed.write(QStringLiteral("translations.txt"), "table_name,field_name,language,translation,record_id\n"
                                                   "stops,stop_name,ja-Hrkt,えきまえ,P\n"
                                                   "stops,stop_name,ja-Hrkt,えきまえいちばんのりば,S1\n");
    struct Case {
        StopNaming naming;
        std::vector<QString> names;
        QString firstAnnouncement;
    };
    for (const Case& c : {Case{StopNaming::Station,
                               {QStringLiteral("駅前"), QStringLiteral("駅前"),
                                QStringLiteral("本町３番のりば"), QStringLiteral("出口")},
                               QStringLiteral("このバスは、出口ゆきです。次は、えきまえです。")},
                          Case{StopNaming::Pole,
                               {QStringLiteral("駅前１番のりば"), QStringLiteral("市役所２番のりば"),
                                QStringLiteral("本町３番のりば"), QStringLiteral("出口")},
                               QStringLiteral("このバスは、出口ゆきです。次は、市役所２番のりばです。")}}) {
        // Loads the feed anew for each naming, so the two imports share nothing but the files.
        GtfsFeed loaded;
        QString error;
        ASSERT_TRUE(loaded.loadForTrip(feed.path(), QStringLiteral("T"), &error)) << error.toStdString();
        // The braces fill the first member of the options, which is the naming; the others keep
        // their defaults.
        const auto result = TripImport::importTrip(loaded, QStringLiteral("T"), {c.naming});
        ASSERT_TRUE(result.ok);
        std::vector<QString> names;
        for (const FareRow& row : result.rows)
            names.push_back(row.StopName);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(result.tape.front().announcement, c.firstAnnouncement);
    }
    // The sample feed's loop leaves from pole 59 of 川崎駅西口 and ends at its pole 1; without readings
    // of their own, the poles are read by their phrases.
    GtfsFeed mlit;
    QString error;
    ASSERT_TRUE(mlit.loadForTrip(fixtureFeed(kMlit), kMlitLoop, &error));
    // In the station form both ends of this loop have the same name. By pole they differ, and the
    // number in the last pole's name is carried into its reading.
    const auto poles = TripImport::importTrip(mlit, kMlitLoop, {StopNaming::Pole});
    EXPECT_EQ(poles.rows.front().StopName, QStringLiteral("川崎駅西口59番のりば"));
    EXPECT_EQ(poles.tape.back().announcement,
              QStringLiteral("次は、終点、かわさきえきにしぐち１ばんのりばです。"));
}

// Past the panel's 70 cells the trip imports with a warning; the fares stay in the file.
TEST(TripImport, WarnsOfTicketsThatHaveNoCellOnThePanel) {
    // 70 stops bring no warning about cells; 74 leave tickets 71 to 74 without one.
    for (int stops : {70, 74}) {
        TestFeed feed(linearFeed(stops, "fare_id,route_id\nF,R\n"));
        const auto result = importFrom(feed.path(), QStringLiteral("T"));
        ASSERT_TRUE(result.ok);
        EXPECT_TRUE(result.faults.empty());
        ASSERT_EQ(result.rows.size(), static_cast<std::size_t>(stops));
        // The last row's last filled cell. With 74 stops it is Fare[72], ticket 73, the ride from
        // stop 73 to stop 74; its fare is kept although the panel has no cell for that ticket.
        EXPECT_EQ(result.rows.back().Fare[static_cast<std::size_t>(stops) - 2], 200);
        std::vector<QString> expected;
        if (stops > 70)
            expected.push_back(QStringLiteral(
                "stop_times.txt: trip \"T\" has 74 stops: the panel has fare cells for tickets 1 to 70, so "
                "tickets 71 to 74 have no fare cell on it (the fare file still holds their fares, for the "
                "data "
                "column)"));
        // Expected for both lengths, and after the warning about the panel. The lists are compared
        // whole, so an extra warning or another order fails too.
        expected.push_back(QStringLiteral(
            "stop_times.txt line 2: the trip's first stop has no time: the trip's times are not written"));
        EXPECT_EQ(result.warnings, expected);
    }
}

TEST(TripImport, AnnouncesTheDestinationByTheLastStopWithoutAHeadsign) {
    const auto result = importFrom(fixtureFeed(kDonan), QStringLiteral("130700_weekday_1"));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.rows.back().StopName, QStringLiteral("東町ターミナル"));
    // Only the beginning is compared, since the rest of the line names the next stop and not the
    // destination.
    EXPECT_TRUE(result.tape.front().announcement.startsWith(
        QStringLiteral("このバスは、ひがしまちたーみなるゆきです。次は、")))
        << result.tape.front().announcement.toStdString();
    EXPECT_EQ(result.tape.back().announcement, QStringLiteral("次は、終点、ひがしまちたーみなるです。"));
}

// The first announcement names the destination once, as riders say it.
struct DestinationCase {
    const char* label;
    QByteArray trips;        // trips.txt of route R, trip T
    QByteArray stopHeadsign; // the first stop's stop_headsign; empty for none
    QByteArray translations; // translations.txt; empty for none
    const char* spoken;      // what the announcement says before ゆきです
    const char* warning;     // a warning that must be given; empty for none
};

class Destinations : public ::testing::TestWithParam<DestinationCase> {};

// Builds a feed of three stops whose last one is 芝浦車庫, puts in the case's headsign and
// translations, and compares the whole first announcement.
TEST_P(Destinations, AreSpokenOnceAsRidersSayThem) {
    const DestinationCase& c = GetParam();
    auto files = linearFeed(3, "fare_id,route_id\nF,R\n");
    files[QStringLiteral("stops.txt")] = "stop_id,stop_name\nS1,駅前\nS2,市役所\nS3,芝浦車庫\n";
    files[QStringLiteral("trips.txt")] = c.trips;
    // The stop_times file is replaced only for a case with a stop headsign, as the replacement
    // adds the stop_headsign column. The headsign stands on the first stop's row alone.
    if (!c.stopHeadsign.isEmpty())
        files[QStringLiteral("stop_times.txt")] =
            "trip_id,stop_id,stop_sequence,stop_headsign\nT,S1,1," + c.stopHeadsign + "\nT,S2,2,\nT,S3,3,\n";
    const QByteArray stopReadings = "table_name,field_name,language,translation,record_id,field_value\n"
                                    "stops,stop_name,ja-Hrkt,しばうらしゃこ,S3,\n";
    // A case's own translations replace the default file entirely, so the reading of S3 is then
    // gone and cannot supply the spoken text by accident.
    files[QStringLiteral("translations.txt")] = c.translations.isEmpty() ? stopReadings : c.translations;
    TestFeed feed(files);
    const auto result = importFrom(feed.path(), QStringLiteral("T"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_FALSE(result.tape.empty());
    // 市役所 has no reading in any of the cases, so the second sentence stays the same and only the
    // destination varies.
    EXPECT_EQ(result.tape.front().announcement,
              QStringLiteral("このバスは、%1ゆきです。次は、市役所です。").arg(QString::fromUtf8(c.spoken)));
    const QString warning = QString::fromUtf8(c.warning);
    // Looks for the one warning among the others. An empty expectation never matches, so such a
    // case does not check which other warnings the import gives.
    const bool warned = std::any_of(result.warnings.begin(), result.warnings.end(),
                                    [&](const QString& w) { return !warning.isEmpty() && w == warning; });
    EXPECT_EQ(warned, !warning.isEmpty())
        << (result.warnings.empty() ? std::string("no warning") : result.warnings.back().toStdString());
}

// The announcement adds ゆきです itself, so an ending 行, 行き or ゆき on the headsign has to go: 芝浦車庫行
// becomes 芝浦車庫, read しばうらしゃこ. The same holds for a reading that ends in ゆき or いき. A headsign
// without a reading of its own can be put together from phrases, as 矢向, 末吉橋 and 循環 are; kana is
// spoken as it stands, and only kanji that nothing reads brings a warning.
INSTANTIATE_TEST_SUITE_P(
    Headsigns, Destinations,
    ::testing::Values(
        DestinationCase{"endsInKanjiGo", "route_id,trip_id,trip_headsign\nR,T,芝浦車庫行\n", "", "",
                        "しばうらしゃこ", ""},
        DestinationCase{"endsInGoWithKana", "route_id,trip_id,trip_headsign\nR,T,芝浦車庫行き\n", "", "",
                        "しばうらしゃこ", ""},
        DestinationCase{"endsInYuki", "route_id,trip_id,trip_headsign\nR,T,芝浦車庫ゆき\n", "", "",
                        "しばうらしゃこ", ""},
        DestinationCase{"noHeadsign", "route_id,trip_id,trip_headsign\nR,T,\n", "", "", "しばうらしゃこ", ""},
        DestinationCase{"ownReadingByTrip", "route_id,trip_id,trip_headsign\nR,T,六本木ヒルズ行\n", "",
                        "table_name,field_name,language,translation,record_id,field_value\n"
                        "trips,trip_headsign,ja-Hrkt,ろっぽんぎひるずゆき,T,\n",
                        "ろっぽんぎひるず", ""},
        DestinationCase{"ownReadingByText", "route_id,trip_id,trip_headsign\nR,T,熊谷駅南口行き\n", "",
                        "table_name,field_name,language,translation,record_id,field_value\n"
                        "trips,trip_headsign,ja-Hrkt,くまがやえきみなみぐちいき,,熊谷駅南口行き\n",
                        "くまがやえきみなみぐち", ""},
        DestinationCase{"olderFormReading", "route_id,trip_id,trip_headsign\nR,T,本町\n", "",
                        "trans_id,lang,translation\n本町,ja-Hrkt,ほんまち\n", "ほんまち", ""},
        DestinationCase{"stopHeadsignWithReading", "route_id,trip_id\nR,T\n", "港町",
                        "table_name,field_name,language,translation,record_id,field_value\n"
                        "stop_times,stop_headsign,ja-Hrkt,みなとまち,,港町\n",
                        "みなとまち", ""},
        DestinationCase{"phrases", "route_id,trip_id,trip_headsign\nR,T,矢向末吉橋循環\n", "",
                        "trans_id,lang,translation\n矢向,ja-Hrkt,やこう\n末吉橋,ja-Hrkt,すえよしばし\n"
                        "循環,ja-Hrkt,じゅんかん\n",
                        "やこうすえよしばしじゅんかん", ""},
        DestinationCase{"kanaAsWritten", "route_id,trip_id,trip_headsign\nR,T,みなと行\n", "", "", "みなと",
                        ""},
        DestinationCase{"kanjiWithoutReading", "route_id,trip_id,trip_headsign\nR,T,港町行\n", "", "", "港町",
                        "trips.txt line 2: the headsign \"港町\" has no reading: the announcement reads it "
                        "as written"}),
    [](const auto& info) { return std::string(info.param.label); });

// With English asked for, each line adds its English sentence: the feed's en names in either form
// of translations.txt (accents dropped), else the reading in Hepburn, else nothing.
TEST(TripImport, AddsEnglishSentencesFromTheFeedOrTheReadings) {
    auto files = linearFeed(4, "fare_id,route_id\nF,R\n");
    files[QStringLiteral("stops.txt")] = "stop_id,stop_name\nS1,駅前\nS2,中央\nS3,市役所\nS4,芝浦車庫\n";
    files[QStringLiteral("trips.txt")] = "route_id,trip_id,trip_headsign\nR,T,芝浦車庫行\n";
    // Each name gets its English from a different place. S2 has an en name, S3 only a reading. S4
    // has only a reading as a stop, while the headsign for the same place has an en name of its
    // own.
    files[QStringLiteral("translations.txt")] =
        "table_name,field_name,language,translation,record_id,field_value\n"
        "stops,stop_name,ja-Hrkt,ちゅうおう,S2,\n"
        "stops,stop_name,en,Chūō,S2,\n"
        "stops,stop_name,ja-Hrkt,しやくしょ,S3,\n"
        "stops,stop_name,ja-Hrkt,しばうらしゃこ,S4,\n"
        "trips,trip_headsign,en,Shibaura Depot,T,\n";
    TestFeed feed(files);
    TripImport::Options options;
    options.english = true;
    const auto result = importFrom(feed.path(), QStringLiteral("T"), options);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.tape.size(), 3U);
    EXPECT_EQ(result.tape[0].announcement,
              QStringLiteral("このバスは、しばうらしゃこゆきです。次は、ちゅうおうです。"
                             "This bus is bound for Shibaura Depot. The next stop is Chuo."));
    EXPECT_EQ(result.tape[1].announcement,
              QStringLiteral("次は、しやくしょです。The next stop is Shiyakusho."));
    // The stop is written from its reading as Shibaurashako, though the first line calls the
    // destination Shibaura Depot: the headsign's translation is not borrowed for the stop.
    EXPECT_EQ(result.tape[2].announcement,
              QStringLiteral("次は、終点、しばうらしゃこです。The next stop is Shibaurashako."));
    // Without it the tape is Japanese alone, as before.
    const auto plain = importFrom(feed.path(), QStringLiteral("T"));
    // With default options the English sentence is left out, so it has to be asked for.
    EXPECT_EQ(plain.tape[1].announcement, QStringLiteral("次は、しやくしょです。"));
}

// What a loop's note says of the fares to its two visits is what the table holds.
TEST(TripImport, TellsTheFaresToBothVisitsOfARepeatedPoleAsImported) {
    struct Case {
        const char* rules;
        const char* prices;
        const char* ending;
    };
    // The trip runs S1, S2, S3, S2. In the second case the rules for Z1 to Z2 are A at first and B
    // later, so the ride from stop 1 costs 150 to stop 2 and 580 to stop 4. In the third the price
    // is no number, so there are no fares to compare and the note points to the faults.
    const Case cases[] = {
        {"fare_id,route_id\nF,R\n", "fare_id,price\nF,200\n",
         "the fares to both visits are the same from every stop before them"},
        {// The rules in the trip's order of rides: the second ride to Z2 from Z1 is B.
         "fare_id,route_id,origin_id,destination_id\nA,R,Z1,Z2\nA,R,Z1,Z3\nB,R,Z1,Z2\nA,R,Z2,Z3\nA,R,Z2,Z2\n"
         "A,R,Z3,Z2\n",
         "fare_id,price\nA,150\nB,580\n",
         "the fares to the two visits differ (from stop 1: 150 and 580 yen)"},
        {"fare_id,route_id\nF,R\n", "fare_id,price\nF,x\n", "the fares to it are listed as faults"},
    };
    for (const Case& c : cases) {
        auto files = linearFeed(3, c.rules, c.prices);
        // Stop 4 goes back to pole S2, which makes its two visits stops 2 and 4, the numbers the
        // expected note gives.
        files[QStringLiteral("stop_times.txt")] =
            "trip_id,stop_id,stop_sequence\nT,S1,1\nT,S2,2\nT,S3,3\nT,S2,4\n";
        TestFeed feed(files);
        const auto result = importFrom(feed.path(), QStringLiteral("T"));
        ASSERT_TRUE(result.ok);
        const QString expected =
            QStringLiteral("stop_times.txt: trip \"T\" visits pole \"S2\" (停留所2) twice, as "
                           "stops 2 and 4: ") +
            QString::fromUtf8(c.ending);
        // The note is searched for and not compared by position, because the import may give other
        // warnings besides it.
        EXPECT_NE(std::find(result.warnings.begin(), result.warnings.end(), expected), result.warnings.end())
            << c.ending << " / " << (result.warnings.empty() ? "" : result.warnings.back().toStdString());
    }
}

// Fares need not rise with distance: the import takes each pair's rule as it stands and does not
// smooth a drop from 340 to 310.
TEST(TripImport, KeepsAFurtherStopThatIsCheaperThanANearerOne) {
    const auto result = importFrom(fixtureFeed(kDonan), QStringLiteral("107600_weekday_1"));
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.faults.empty());
    // From stop 22 (0791_B): 340 to stop 50 (0504_A), 310 to stop 51 (0505_A).
    EXPECT_EQ(result.rows[49].Fare[21], 340);
    EXPECT_EQ(result.rows[50].Fare[21], 310);
}

TEST(TripImport, ListsThePairsWithoutAFareReadablyAndWritesThemAsZero) {
    // The first 20 pairs one by one, the other 40 in one line that counts them.
    const auto result = importFrom(fixtureFeed(kDonan), QStringLiteral("131700_weekday_1"));
    ASSERT_TRUE(result.ok);
    // The list has 20 single lines and one that sums up the rest, so its length is 21 while 60
    // pairs lack a fare.
    EXPECT_EQ(result.faults.size(), 21u);
    EXPECT_EQ(countFaults(result, FaultKind::MissingFare), 21u);
    // faultCount counts the pairs behind the lines, 20 + 40, and not the lines. Use it, not
    // faults.size(), where the number of missing fares matters.
    EXPECT_EQ(TripImport::faultCount(result), 60);
    EXPECT_TRUE(result.faults.front().message.startsWith(
        QStringLiteral("fare_rules.txt: no fare for route \"131700\"")))
        << result.faults.front().message.toStdString();
    EXPECT_EQ(result.faults.back().message,
              QStringLiteral("fare_rules.txt: 40 more pairs of stops of route \"131700\" have no fare"));

    // Every pair of the sample feed's route 25000-1 lacks a rule: its one rule names a zone only the
    // first stop has.
    const auto broken = importFrom(fixtureFeed(kMlit), kMlitBroken);
    // A trip of 22 stops has 22 * 21 / 2 = 231 pairs, and every one of them is counted here.
    EXPECT_EQ(TripImport::faultCount(broken), 22 * 21 / 2);
    // A missing fare stands in the table as 0, so the table alone does not show it; the fault list
    // has to be read with it.
    EXPECT_EQ(broken.rows[5].Fare[0], 0);

    // A route the rules never name is said once, whatever its length.
    TestFeed other(linearFeed(30, "fare_id,route_id\nF,OTHER\n"));
    const auto unruled = importFrom(other.path(), QStringLiteral("T"));
    // 30 stops make 435 pairs, yet there is one fault: a route without any rules is reported as a
    // whole and not pair by pair.
    ASSERT_EQ(unruled.faults.size(), 1u);
    EXPECT_EQ(unruled.faults.front().message,
              QStringLiteral("fare_rules.txt: route \"R\" has no fare rules: every fare is 0"));
    EXPECT_EQ(unruled.faults.front().kind, FaultKind::MissingFare);
}

TEST(TripImport, TellsTheVisitsOfARepeatedPoleApartByTheRulesOrder) {
    // 106700 passes 0221_C as stops 2 and 31; the feed's rules follow the trip's order.
    const auto result = importFrom(fixtureFeed(kDonan), QStringLiteral("106700_weekday_1"));
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.faults.empty());
    // Two rules name the same two poles. They are dealt out in the order of the rides: the first,
    // 210, goes to the visit at stop 2 and the second, 320, to the one at stop 31.
    EXPECT_EQ(result.rows[1].Fare[0], 210);   // 0211_C → 0221_C, first visit (line 2)
    EXPECT_EQ(result.rows[30].Fare[0], 320);  // 0211_C → 0221_C, second visit (line 31)
    EXPECT_EQ(result.rows[31].Fare[1], 320);  // boarded at the first visit, to 0262_B (line 64)
    // Cell 30 is ticket 31, boarded at the second visit. It shares its row and pole with cell 1
    // above, so only the order of the rules can give it another fare.
    EXPECT_EQ(result.rows[31].Fare[30], 210); // boarded at the second visit (line 557)
}

TEST(TripImport, NotesAPoleVisitedTwiceWithBothStopNumbers) {
    const auto result = importFrom(fixtureFeed(kDonan), QStringLiteral("106700_weekday_1"));
    ASSERT_TRUE(result.ok);
    // Finds the note by the pole's id in quotes, so that other warnings of the trip do not matter.
    const auto note = std::find_if(result.warnings.begin(), result.warnings.end(),
                                   [](const QString& w) { return w.contains(QStringLiteral("\"0221_C\"")); });
    ASSERT_NE(note, result.warnings.end());
    EXPECT_TRUE(note->contains(QStringLiteral("as stops 2 and 31"))) << note->toStdString();
    EXPECT_TRUE(note->startsWith(QStringLiteral("stop_times.txt: trip \"106700_weekday_1\"")))
        << note->toStdString();
}

// Real feeds: spaces after a reading, kanji repeated as the "reading".
TEST(TripImport, TrimsSpacesAroundNamesAndReadingsAndSkipsAReadingWithoutKana) {
    TestFeed feed(linearFeed(3, "fare_id,route_id\nF,R\n"));
    // The name of S1 has an ideographic space before it and a plain one after it. The reading of
    // S1 below ends in a no-break space, so trimming has to cover more than ASCII.
    feed.write(QStringLiteral("stops.txt"), "stop_id,stop_name,zone_id\n"
                                            "S1,\u3000駅前 ,Z1\n"
                                            "S2,市役所,Z2\n"
                                            "S3,本町,Z3\n");
    feed.write(QStringLiteral("translations.txt"), "table_name,field_name,language,translation,record_id\n"
                                                   "stops,stop_name,ja-Hrkt,えきまえ\u00A0,S1\n"
                                                   "stops,stop_name,ja-Hrkt,市役所,S2\n"
                                                   "stops,stop_name,ja-Hrkt,Honcho,S3\n");
    const auto result = importFrom(feed.path(), QStringLiteral("T"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.faults.empty()) << result.faults.front().message.toStdString();
    EXPECT_EQ(result.rows[0].StopName, QStringLiteral("駅前"));
    ASSERT_EQ(result.tape.size(), 2u);
    // 市役所 is spoken by its name: its reading is the same kanji again, which is no kana and is set
    // aside. 本町 loses its Latin reading in the same way.
    EXPECT_EQ(result.tape[0].announcement, QStringLiteral("このバスは、本町ゆきです。次は、市役所です。"));
    EXPECT_EQ(result.tape[1].announcement, QStringLiteral("次は、終点、本町です。"));
    // The order is part of the check: first the trip's times, then stops.txt, then
    // translations.txt by line.
    const std::vector<QString> expected{
        QStringLiteral(
            "stop_times.txt line 2: the trip's first stop has no time: the trip's times are not written"),
        QStringLiteral("stops.txt line 2: the name \"駅前\" has white space around it: trimmed"),
        QStringLiteral(
            "translations.txt line 2: the reading \"えきまえ\" has white space around it: trimmed"),
        QStringLiteral("translations.txt line 3: the reading \"市役所\" of \"市役所\" is not in kana: the "
                       "announcement reads the name as written"),
        QStringLiteral("translations.txt line 4: the reading \"Honcho\" of \"本町\" is not in kana: the "
                       "announcement reads the name as written"),
    };
    EXPECT_EQ(result.warnings, expected);
}

TEST(TripImport, ReportsARepeatedPoleWhoseRulesDoNotFollowTheTrip) {
    QFile in(QDir(fixtureFeed(kDonan)).filePath(QStringLiteral("fare_rules.txt")));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = in.readAll().split('\n');
    std::swap(lines[1], lines[2]); // 0211_C → 0221_C and 0211_C → 0231_A change places
    TestFeed feed(kDonan, {{QStringLiteral("fare_rules.txt"), lines.join('\n')}});
    const auto result = importFrom(feed.path(), QStringLiteral("106700_weekday_1"));
    ASSERT_TRUE(result.ok);
    // Only the rides between the repeated pole and a pole with two different rules are unknown.
    EXPECT_EQ(countFaults(result, FaultKind::AmbiguousFare), result.faults.size());
    // Together with the check above, this says that all faults are of the ambiguous kind and that
    // the rest of the trip keeps its fares.
    EXPECT_EQ(result.faults.size(), 8u);
    // When two rules differ and their order does not settle which visit each means, the fare is
    // left at 0 and not guessed.
    EXPECT_EQ(result.rows[1].Fare[0], 0);
    EXPECT_TRUE(result.faults.front().message.contains(QStringLiteral("lines 3, 31")))
        << result.faults.front().message.toStdString();
    EXPECT_EQ(result.rows[2].Fare[0], 210); // a pair of poles met once is unaffected
}

TEST(TripImport, GivesARouteOnlyRuleAsAFlatFareAndPrefersTheMoreSpecificRule) {
    // F covers the whole route, G one pair of zones on it, and H names no route at all. The odd
    // price of H, 999, would stand out at once if that rule were applied.
    TestFeed feed(linearFeed(4,
                             "fare_id,route_id,origin_id,destination_id\n"
                             "F,R,,\n"
                             "G,R,Z1,Z4\n"
                             "H,,,\n",
                             "fare_id,price\nF,200\nG,350\nH,999\n"));
    const auto result = importFrom(feed.path(), QStringLiteral("T"));
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.faults.empty());
    // The ride from Z1 to Z4 takes G at 350 because it names both zones; the rides to the second
    // and third stops have only F and cost 200.
    EXPECT_EQ(firstStopFares(result), (std::vector<int>{200, 200, 350}));
    EXPECT_EQ(result.rows[3].Fare[2], 200);
}

TEST(TripImport, MatchesContainsRulesByTheZonesPassed) {
    // The two C rows belong together: the fare applies to a ride that passes exactly the zones
    // they list, Z1 and Z2. F is the flat fare for rides that do not match.
    TestFeed feed(linearFeed(3,
                             "fare_id,route_id,origin_id,destination_id,contains_id\n"
                             "F,R,,,\n"
                             "C,R,,,Z1\n"
                             "C,R,,,Z2\n",
                             "fare_id,price\nF,200\nC,150\n"));
    const auto result = importFrom(feed.path(), QStringLiteral("T"));
    EXPECT_EQ(firstStopFares(result), (std::vector<int>{150, 200})); // Z1..Z2 is C; Z1..Z3 passes Z3
}

// One fault to provoke: the files of the feed, the kind of fault expected, and text that its
// message must contain.
struct FaultCase {
    const char* label;
    std::map<QString, QByteArray> feed;
    FaultKind kind;
    const char* words; // what the message names
};

class ImportFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ImportFaults, AreListedWithTheirFileAndLine) {
    TestFeed feed(GetParam().feed);
    const auto result = importFrom(feed.path(), QStringLiteral("T"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // Exactly one fault of the kind. The feeds have two stops and so a single ride, which keeps a
    // fare fault from being repeated for further pairs.
    ASSERT_EQ(countFaults(result, GetParam().kind), 1u);
    // Reads the first fault of the list, so a fault of another kind reported ahead of it would
    // fail the check on the words.
    const QString message = result.faults.front().message;
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().words))) << message.toStdString();
    // The table is still one a fare file holds.
    EXPECT_TRUE(FareFile::write(result.rows).ok);
}

namespace {

// Takes the feed by value, changes that copy and returns it, so a case can replace one file of a
// base feed within an expression.
std::map<QString, QByteArray> with(std::map<QString, QByteArray> feed, const QString& file,
                                   const QByteArray& content) {
    feed[file] = content;
    return feed;
}

// One flat rule for the whole route. The cases that are not about rules use it, so that missing
// fares add no faults of their own.
const QByteArray kFlat = "fare_id,route_id\nF,R\n";

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Feeds, ImportFaults,
    ::testing::Values(FaultCase{"unknownFare", linearFeed(2, "fare_id,route_id\nX,R\n"), FaultKind::BadFare,
                                "fare_rules.txt line 2: fare \"X\""},
                      FaultCase{"badPrice", linearFeed(2, kFlat, "fare_id,price\nF,12.5\n"),
                                FaultKind::BadFare, "fare_attributes.txt line 2"},
                      FaultCase{"hugePrice", linearFeed(2, kFlat, "fare_id,price\nF,40000\n"),
                                FaultKind::BadFare, "fare_attributes.txt line 2"},
                      FaultCase{"unknownStop",
                                with(linearFeed(2, kFlat), QStringLiteral("stop_times.txt"),
                                     "trip_id,stop_id,stop_sequence\nT,S1,1\nT,S9,2\n"),
                                FaultKind::UnknownStop, "stop_times.txt line 3: stop \"S9\""},
                      FaultCase{"badSequence",
                                with(linearFeed(2, kFlat), QStringLiteral("stop_times.txt"),
                                     "trip_id,stop_id,stop_sequence\nT,S1,1\nT,S2,x\n"),
                                FaultKind::BadStopOrder, "stop_times.txt line 3"},
                      FaultCase{"twiceSequence",
                                with(linearFeed(2, kFlat), QStringLiteral("stop_times.txt"),
                                     "trip_id,stop_id,stop_sequence\nT,S1,1\nT,S2,1\n"),
                                FaultKind::BadStopOrder, "stop_times.txt line 3"},
                      FaultCase{"nameNotCp932",
                                with(linearFeed(2, kFlat), QStringLiteral("stops.txt"),
                                     "stop_id,stop_name\nS1,駅前\nS2,\xF0\x9F\x9A\x8F停\n"),
                                FaultKind::NotCp932, "stops.txt line 3"},
                      FaultCase{"readingNotCp932",
                                with(linearFeed(2, kFlat), QStringLiteral("translations.txt"),
                                     "table_name,field_name,language,translation,record_id\nstops,stop_name,"
                                     "ja-Hrkt,えき\xE2\x91\xA0\xF0\xA0\x80\x8B,S2\n"),
                                FaultKind::NotCp932, "translations.txt line 2"},
                      FaultCase{"nameWithNul",
                                with(linearFeed(2, kFlat), QStringLiteral("stops.txt"),
                                     QByteArray("stop_id,stop_name\nS1,駅前\nS2,停") + '\0' + "留所\n"),
                                FaultKind::ControlCharacter, "stops.txt line 3"},
                      FaultCase{"readingWithEscape",
                                with(linearFeed(2, kFlat), QStringLiteral("translations.txt"),
                                     "table_name,field_name,language,translation,record_id\nstops,stop_name,"
                                     "ja-Hrkt,えき\x1B[2J,S2\n"),
                                FaultKind::ControlCharacter, "translations.txt line 2"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TripImport, ReadsAReadingByRecordIdInTheCurrentTranslationsForm) {
    auto files = linearFeed(3, kFlat);
    // S2 is found by record_id. The row for S3 has no record_id and is found by its text 停留所3. The
    // English row does have the id S3, but its language is not the one for readings, so it must
    // not be taken.
    files[QStringLiteral("translations.txt")] =
        "table_name,field_name,language,translation,record_id,field_value\n"
        "stops,stop_name,ja-Hrkt,ていりゅうじょに,S2,\n"
        "stops,stop_name,ja-Hrkt,ていりゅうじょさん,,停留所3\n"
        "stops,stop_name,en,Stop 3,S3,\n";
    TestFeed feed(files);
    const auto result = importFrom(feed.path(), QStringLiteral("T"));
    ASSERT_EQ(result.tape.size(), 2u);
    // The trip has no headsign, so the destination is the last stop, read with the reading found
    // by text.
    EXPECT_EQ(result.tape[0].announcement,
              QStringLiteral("このバスは、ていりゅうじょさんゆきです。次は、ていりゅうじょにです。"));
    EXPECT_EQ(result.tape[1].announcement, QStringLiteral("次は、終点、ていりゅうじょさんです。"));
}

TEST(TripImport, LeavesOutStopsBeyondWhatAFareFileHolds) {
    TestFeed feed(linearFeed(153, kFlat));
    const auto result = importFrom(feed.path(), QStringLiteral("T"));
    ASSERT_TRUE(result.ok);
    // One fault for the trip, although two stops, the 152nd and 153rd, are left out.
    EXPECT_EQ(countFaults(result, FaultKind::TooManyStops), 1u);
    EXPECT_EQ(result.faults.size(), 1u);
    // A fare file takes at most 151 stops, which is tickets 1 to 150. The last row's last fare is
    // therefore in cell 149, and the shortened table can still be written.
    EXPECT_EQ(result.rows.size(), 151u);
    EXPECT_EQ(result.rows.back().Fare[149], 200); // ticket 150 to stop 151
    EXPECT_TRUE(FareFile::write(result.rows).ok);

    // A trip of exactly 151 stops fits and brings no fault.
    TestFeed fits(linearFeed(151, kFlat));
    EXPECT_TRUE(importFrom(fits.path(), QStringLiteral("T")).faults.empty());
}

TEST(TripImport, RefusesATripOfOneStop) {
    TestFeed feed(linearFeed(1, kFlat));
    const auto result = importFrom(feed.path(), QStringLiteral("T"));
    // A trip of one stop has no ride, so there is no table to give. The import itself fails with
    // an error, where the cases above succeed and list faults.
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("at least two")));
}

// Takes the table all the way round: import, bytes, file on disk, and back through the loader of
// DataIo.
TEST(TripImport, WritesAFareFileTheSimulatorLoads) {
    const auto result = importFrom(fixtureFeed(kDonan), QStringLiteral("130700_weekday_1"));
    const auto written = FareFile::write(result.rows);
    ASSERT_TRUE(written.ok);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("3.hy3")), written.bytes);
    FakePlatform fake;
    // DataIo works on the fake's platform, so the fake is declared first and is destroyed after
    // it.
    DataIo io(fake.platform);
    ASSERT_TRUE(io.LoadFareFile(dir.filePath(QStringLiteral("3.hy3")), 1));
    EXPECT_EQ(io.StopCount(), 20);
    EXPECT_EQ(io.fareTable().row(1).StopName, QStringLiteral("中央町"));
    // Rows and tickets count from 1 here: fare(20, 1) is rows[19].Fare[0] of the import, the ride
    // over the whole trip.
    EXPECT_EQ(io.fareTable().fare(20, 1), 290);
    EXPECT_EQ(io.fareTable().row(20).TicketNo, 20);
}

TEST(TapeCsv, WritesThreeFieldsPerLineInCodePage932WithCrLf) {
    // The second line holds a comma and quotes, which have to be quoted in the file to stay in one
    // field. The third has other flags than the first two, so swapped or fixed flags would be
    // noticed.
    const std::vector<TapeLine> lines{{QStringLiteral("次は、中央町です。"), 1, 1},
                                      {QStringLiteral("次は、A,B \"東\"です。"), 1, 1},
                                      {QStringLiteral("終点です。"), 0, 3}};
    const QByteArray bytes = TapeCsv::write(lines);
    EXPECT_EQ(bytes.count("\r\n"), 3);
    // As many LF as CRLF means that no line ends in a bare LF.
    EXPECT_EQ(bytes.count('\n'), 3);
    EXPECT_TRUE(bytes.startsWith(Cp932::encode(QStringLiteral("次は、中央町です。,1,1\r\n")).value()));
    // Reads the bytes back with the CSV reader and decodes them, which checks quoting and code
    // page together without spelling out the bytes.
    const auto records = CsvReader::readAll(bytes);
    ASSERT_EQ(records.size(), 3u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        ASSERT_EQ(records[i].fields.size(), 3u);
        EXPECT_EQ(Cp932::decode(records[i].fields[0]), lines[i].announcement);
        EXPECT_EQ(records[i].fields[1].toInt(), lines[i].stepFlag);
        EXPECT_EQ(records[i].fields[2].toInt(), lines[i].soundFlag);
    }
}

TEST(RouteCatalog, ListsAPatternsTripsByTheirFirstDeparture) {
    TestFeed feed(departuresFeed());
    GtfsFeed loaded;
    QString error;
    ASSERT_TRUE(loaded.loadForListing(feed.path(), &error)) << error.toStdString();
    const auto routes = RouteCatalog::list(loaded);
    ASSERT_EQ(routes.size(), 1u);
    ASSERT_EQ(routes[0].patterns.size(), 1u);
    const auto& departures = routes[0].patterns[0].departures;
    // The trips are sorted by time and not by their order in the feed: T2 at 9:50 is 35400 seconds
    // and comes before T1 at 10:05.
    ASSERT_EQ(departures.size(), 3u);
    EXPECT_EQ(departures[0].tripId, QStringLiteral("T2"));
    EXPECT_EQ(departures[0].seconds, 9 * 3600 + 50 * 60);
    EXPECT_EQ(departures[1].tripId, QStringLiteral("T1"));
    EXPECT_EQ(departures[1].time, QStringLiteral("10:05:00"));
    EXPECT_EQ(departures[2].tripId, QStringLiteral("T3")); // no time: last
    // A trip without a time has -1 seconds. Sorted by plain number it would come first, so the
    // order has to treat it apart.
    EXPECT_EQ(departures[2].seconds, -1);
}

TEST(RouteCatalog, ListsEachRouteWithItsDistinctStopPatterns) {
    TestFeed feed(kMlit, {});
    // A second trip of 21000-0 that skips the last stop makes a second pattern.
    QFile in(QDir(fixtureFeed(kMlit)).filePath(QStringLiteral("stop_times.txt")));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray times = in.readAll();
    // Replaces the whole trips file, so the two trips of the fixture are repeated here and X and Y
    // are added to route 21000-0.
    QByteArray trips = "route_id,service_id,trip_id\n25000-1,s,25000-1-平日（月～金）-001\n21000-0,s,21000-0-"
                       "平日（月～金）-001\n"
                       "21000-0,s,X\n21000-0,s,Y\n";
    // split returns its own list before the loop starts, so appending to times inside the loop
    // neither disturbs the iteration nor makes it visit the new rows.
    for (const QByteArray& line : times.split('\n'))
        if (line.startsWith("21000-0") && !line.contains(",1510-01,")) {
            // Everything from the first comma on is kept, so the new row differs from the old one
            // only in its trip id. Rows of pole 1510-01, the loop's last stop, are passed over by
            // the condition above.
            times += "X" + line.mid(line.indexOf(',')) + "\n";
            times += "Y" + line.mid(line.indexOf(',')) + "\n";
        }
    feed.write(QStringLiteral("stop_times.txt"), times);
    feed.write(QStringLiteral("trips.txt"), trips);
    GtfsFeed loaded;
    QString error;
    ASSERT_TRUE(loaded.loadForListing(feed.path(), &error)) << error.toStdString();
    const auto routes = RouteCatalog::list(loaded);
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0].routeId, QStringLiteral("25000-1"));
    EXPECT_EQ(routes[0].shortName, QStringLiteral("川56"));
    ASSERT_EQ(routes[1].patterns.size(), 2u);
    EXPECT_EQ(routes[1].patterns[0].stopCount, 21);
    EXPECT_EQ(routes[1].patterns[0].firstStop, QStringLiteral("川崎駅西口"));
    // A pattern is represented by one of its trips; the first pattern is that of the feed's own
    // loop with all 21 stops.
    EXPECT_EQ(routes[1].patterns[0].tripId, kMlitLoop);
    EXPECT_EQ(routes[1].patterns[1].stopCount, 20);
    EXPECT_EQ(routes[1].patterns[1].tripId, QStringLiteral("X"));
    // X and Y have the same stops and so share one pattern, listed under X with a count of 2.
    EXPECT_EQ(routes[1].patterns[1].tripCount, 2);
    // With the final stop left out, the pattern ends at the stop before it.
    EXPECT_EQ(routes[1].patterns[1].lastStop, QStringLiteral("南幸町二丁目２番のりば"));
}
