/*
 * Checks that RouteChecks::check reports a faulty value together with the table, row and column it
 * stands in. The parameterized test starts from a route and an announcement that pass, spoils one
 * thing by the case's function, and expects exactly one problem at the case's place. A separate
 * test covers the values at the two ends of the fare range.
 */
#include "editor/RouteChecks.h"
#include "editor/StopTableModel.h"
#include "editor/TapeTableModel.h"

#include <gtest/gtest.h>

namespace {

// The smallest route that passes: two named stops with tickets 1 and 2, and a fare of 170 from
// ticket 1 at the second. Taking one stop away already makes it a problem.
std::vector<EditorStop> twoStops() {
    std::vector<EditorStop> stops(2);
    stops[0] = {QStringLiteral("駅前"), 1, {}};
    stops[1] = {QStringLiteral("終点"), 2, {}};
    stops[1].fares[0] = 170;
    return stops;
}

struct BadCell {
    const char* name;
    std::function<void(std::vector<EditorStop>&, std::vector<TapeLine>&)> spoil;
    RouteChecks::Table table;
    // Counted from 0; row and column are both -1 when the problem belongs to the table as a whole,
    // as in OneStopOnly.
    int row;
    int column;
};

class RouteChecksTable : public ::testing::TestWithParam<BadCell> {};

TEST_P(RouteChecksTable, NamesTheCell) {
    std::vector<EditorStop> stops = twoStops();
    std::vector<TapeLine> tape{{QStringLiteral("次は、終点です。"), 1, 1}};
    // The route has to pass before it is spoiled, or the single problem found below could not be
    // put down to the case's change.
    ASSERT_TRUE(RouteChecks::check(stops, tape).empty());
    GetParam().spoil(stops, tape);
    const std::vector<RouteChecks::Problem> problems = RouteChecks::check(stops, tape);
    ASSERT_EQ(problems.size(), 1u) << problems.front().message.toStdString();
    EXPECT_EQ(problems[0].table, GetParam().table);
    EXPECT_EQ(problems[0].row, GetParam().row);
    EXPECT_EQ(problems[0].column, GetParam().column);
    EXPECT_FALSE(problems[0].message.isEmpty());
}

using T = RouteChecks::Table;
constexpr int kName = StopTableModel::kNameColumn;

// Fare columns are named by ticket, counted from 1, while fares is indexed from 0: fares[149] is
// shown in columnOfFare(150). That cell means nothing for the first stop, yet its 40000 is
// reported, so the range check covers the entire row. 32768 is the first value too large, and a
// name of two spaces counts as no name.
INSTANTIATE_TEST_SUITE_P(
    Cells, RouteChecksTable,
    ::testing::Values(BadCell{"NegativeFare", [](auto& s, auto&) { s[1].fares[0] = -10; }, T::Stops, 1,
                              StopTableModel::columnOfFare(1)},
                      BadCell{"FareAbove32767", [](auto& s, auto&) { s[1].fares[0] = 32768; }, T::Stops, 1,
                              StopTableModel::columnOfFare(1)},
                      BadCell{"FareOutsideTheTriangleToo", [](auto& s, auto&) { s[0].fares[149] = 40000; },
                              T::Stops, 0, StopTableModel::columnOfFare(150)},
                      BadCell{"NoName", [](auto& s, auto&) { s[0].name = QStringLiteral("  "); }, T::Stops, 0,
                              kName},
                      BadCell{"NameOutsideCodePage932",
                              [](auto& s, auto&) { s[1].name = QStringLiteral("终点"); }, T::Stops, 1, kName},
                      BadCell{"TicketBeyond16Bits", [](auto& s, auto&) { s[1].ticketNo = 70000; }, T::Stops,
                              1, StopTableModel::kTicketColumn},
                      BadCell{"AnnouncementOutsideCodePage932",
                              [](auto&, auto& t) { t[0].announcement = QStringLiteral("😀"); }, T::Tape, 0,
                              TapeTableModel::TextColumn},
                      BadCell{"OneStopOnly", [](auto& s, auto&) { s.pop_back(); }, T::Stops, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouteChecks, FaresFromZeroTo32767Pass) {
    std::vector<EditorStop> stops = twoStops();
    stops[1].fares[0] = 0;
    // Both ends of the range pass, the upper one even in a cell outside the triangle: the first
    // stop has no fare from ticket 6. The empty tape is no problem either.
    stops[0].fares[5] = 32767;
    EXPECT_TRUE(RouteChecks::check(stops, {}).empty());
}

} // namespace
