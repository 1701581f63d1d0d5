/*
 * Checks how stop times given as text become seconds counted from the start of a run, and how
 * those seconds are written out. The text parser is tested alone first, then the conversion of a
 * whole trip through a table of cases, then the writer. The last test takes a fixture feed through
 * the import and reads the written times back with StopTimes.
 */
#include "gtfs/TripTimes.h"
#include "FeedFixtures.h"
#include "QtPrinters.h"
#include "core/StopTimes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

TEST(TripTimes, ReadsTimesOfDayPastMidnightAndRefusesOtherText) {
    // Hours may have one digit and may pass 24, so " 25:10:00 " gives 90600 once its outer spaces
    // are ignored. Minutes need two digits and must stay below 60.
    const std::vector<std::pair<const char*, std::optional<int>>> cases{
        {"07:02:00", 7 * 3600 + 120},    {"6:28:05", 6 * 3600 + 28 * 60 + 5},
        {" 25:10:00 ", 25 * 3600 + 600}, {"0:00:00", 0},
        {"7:2:00", std::nullopt},        {"07:60:00", std::nullopt},
        {"07:02", std::nullopt},         {"07:02:00:00", std::nullopt},
        {"-1:00:00", std::nullopt},      {"", std::nullopt},
        {"七:00:00", std::nullopt},      {"1234:00:00", std::nullopt}};
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(TripTimes::parseTime(QString::fromUtf8(text)), seconds) << text;
}

namespace {

struct TimesCase {
    // Becomes the test name's suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* label;
    // arrival, departure per stop
    std::vector<std::pair<const char*, const char*>> times;
    // Empty when the case expects a problem.
    std::vector<int> seconds;
    // Empty when the conversion should succeed.
    const char* problem;
};

class TripTimesFrom : public ::testing::TestWithParam<TimesCase> {};

} // namespace

// Seconds from the first departure to each arrival; stops without times spread evenly.
TEST_P(TripTimesFrom, StopTimes) {
    const TimesCase& c = GetParam();
    std::vector<GtfsStopTime> rows;
    for (std::size_t i = 0; i < c.times.size(); ++i)
        rows.push_back({QStringLiteral("T"),
                        QStringLiteral("S%1").arg(i),
                        QString::number(i + 1),
                        QString::fromUtf8(c.times[i].first),
                        QString::fromUtf8(c.times[i].second),
                        static_cast<int>(i) + 2,
                        {}});
    // Pointers are taken only once rows is complete, because a later push_back could reallocate it
    // and leave them dangling.
    std::vector<const GtfsStopTime*> stops;
    for (const GtfsStopTime& row : rows)
        stops.push_back(&row);
    const TripTimes::Times times = TripTimes::fromStopTimes(stops);
    EXPECT_EQ(times.seconds, c.seconds);
    EXPECT_EQ(times.problem, QString::fromUtf8(c.problem));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TripTimesFrom,
    ::testing::Values(
        // The bus waits at the first stop: the run starts when it leaves.
        TimesCase{"waitsAtTheStart",
                  {{"07:00:00", "07:05:00"}, {"07:07:30", "07:08:00"}, {"07:10:00", "07:10:00"}},
                  {0, 150, 300},
                  ""},
        TimesCase{"pastMidnight", {{"23:59:00", "23:59:00"}, {"24:01:00", ""}}, {0, 120}, ""},
        TimesCase{"betweenTimepoints",
                  {{"07:00:00", "07:00:00"}, {"", ""}, {"", ""}, {"07:06:00", "07:06:00"}},
                  {0, 120, 240, 360},
                  ""},
        TimesCase{"noLastTime",
                  {{"07:00:00", "07:00:00"}, {"", ""}},
                  {},
                  "stop_times.txt line 3: the trip's last stop has no time"},
        TimesCase{"notATime",
                  {{"07:00:00", "07:00:00"}, {"7h", ""}},
                  {},
                  "stop_times.txt line 3: \"7h\" is not a time H:MM:SS"},
        TimesCase{"goesBack",
                  {{"07:00:00", "07:00:00"}, {"06:59:00", ""}},
                  {},
                  "stop_times.txt line 3: the time goes back from the stop before"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TripTimes, WritesOneNumberPerLineWithCrLf) {
    EXPECT_EQ(TripTimes::write({0, 90, 3600}), QByteArray("0\r\n90\r\n3600\r\n"));
}

// The sample route's trip: 24 stops from 13:12, the last reached at 13:40.
TEST(TripTimes, ComeWithTheImportOfARealTrip) {
    const auto result = importFrom(fixtureFeed(kDonan), QStringLiteral("109000_weekday_1"));
    // Stops here if the import failed, so the checks below don't run on its times.
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.times.size(), result.rows.size());
    EXPECT_EQ(result.times.front(), 0);
    EXPECT_EQ(result.times.back(), 28 * 60);
    // Equal neighbours pass too; only a step back fails.
    EXPECT_TRUE(std::is_sorted(result.times.begin(), result.times.end()));
    EXPECT_TRUE(result.warnings.empty());
    // The simulator's timetable run reads the file back as written.
    EXPECT_EQ(StopTimes::parse(TripTimes::write(result.times)), result.times);
}
