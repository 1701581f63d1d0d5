/*
 * Paints stops of small generated routes onto a recording panel and checks digits, stop names,
 * sounds and ticket drawings. Each test loads a table through a real fare file, sets options, then
 * calls DispData with a row counted from 1, or Step and DisplayClear, which work from the route's
 * CurrentStop counted from 0. The panel keeps the last value written to each digit, while the log
 * keeps the order of the calls, so tests clear the log between phases.
 */
#include "core/StopDisplay.h"
#include "FakeCore.h"
#include "Fixtures.h"
#include "core/DataIo.h"
#include "core/RouteState.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A six-stop route loaded into the table, with a few chosen cells.
class StopDisplayTest : public FakeCoreTest {
protected:
    void load(std::vector<FareRow> rows, int section) {
        const QString path = dir.filePath(QStringLiteral("r.hy3"));
        writeFile(path, fareFileBytes(rows));
        ASSERT_TRUE(io.LoadFareFile(path, section));
        route.SectionNo = section;
        // CurrentStop counts from 0 and the section from 1, so a loaded route stands at its
        // section's own row: section 5 gives 4.
        route.CurrentStop = section - 1;
        // The entered text and the file number differ on purpose, so a test can tell which of them
        // is shown.
        route.RouteNo = QStringLiteral("00012");
        route.RouteFileNo = QStringLiteral("12");
    }
    void SetUp() override {
        std::vector<FareRow> rows = makeRoute(6);
        // Four fares that late night treats differently: an ordinary one, -1, 0, and one whose
        // double no longer fits in 16 bits.
        rows[5].Fare[0] = 230; // row 6, ticket 1
        rows[5].Fare[1] = -1;
        rows[5].Fare[2] = 0;
        rows[5].Fare[3] = 20000;
        load(rows, 1);
    }
    int digit(int i) const { return panel.digits.at(static_cast<std::size_t>(i)).toInt(); }
};

TEST_F(StopDisplayTest, PaintsTheFaresOfTheRowFromTheSectionOn) {
    std::vector<FareRow> rows = makeRoute(8);
    load(rows, 5);
    stops.DispData(8);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(panel.digits[static_cast<std::size_t>(i)].isValid())
            << i; // below the section: untouched
    // A generated fare is the row times 100 plus the ticket: row 8, ticket 5 gives 805. The row's
    // own ticket, 8, has no fare and shows 0.
    EXPECT_EQ(digit(5), 805);
    EXPECT_EQ(digit(7), 807);
    EXPECT_EQ(digit(8), 0);
    EXPECT_EQ(digit(70), 0);
    EXPECT_EQ(log.calls.back(), QStringLiteral("SetChimei(停留所8)"));
}

// Every cell a fare of its own, none of them 0: a cell left unpainted or painted from its neighbour shows.
TEST_F(StopDisplayTest, EachOfTheSeventyCellsShowsItsOwnFare) {
    std::vector<FareRow> rows = makeRoute(72);
    // Cell 1 gets 1007 and cell 70 gets 1490. Neighbours differ by 7, or by 14 when doubled, so a
    // shift by one cell cannot go unnoticed.
    for (int i = 1; i <= 70; ++i)
        rows[71].Fare[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(1000 + 7 * i);
    load(rows, 1);
    for (const bool lateNight : {false, true}) {
        panel.lateNightOn = lateNight;
        // Emptied before each pass, so a cell that DispData skips is an invalid QVariant and not a
        // value left from the pass before.
        panel.digits = {};
        stops.DispData(72);
        for (int i = 1; i <= 70; ++i)
            EXPECT_EQ(panel.digits[static_cast<std::size_t>(i)],
                      QVariant((1000 + 7 * i) * (lateNight ? 2 : 1)))
                << "cell " << i << (lateNight ? " late night" : "");
    }
}

TEST_F(StopDisplayTest, LateNightDoublesFaresButNotMinusOneNorTheDataCell) {
    panel.lateNightOn = true;
    options.records.Degit.ShowDataColumn = 1; // data column cell
    options.records.Degit.DataColumnCell = 9; // into Degit(10)
    options.records.Degit.DataColumn = 0;     // column 1
    stops.DispData(6);
    EXPECT_EQ(digit(1), 460);
    EXPECT_EQ(digit(2), -1);
    EXPECT_EQ(digit(3), 0);
    EXPECT_EQ(digit(4), 40000); // wider than 16 bits; the digit shows its last figures
    // The same column as cell 1, which shows 460, but the data cell takes the value straight from
    // the table: 230.
    EXPECT_EQ(digit(10), 230);
}

TEST_F(StopDisplayTest, InformationCellsOverwriteFaresAndTheLaterOneWins) {
    DegitInfo& info = options.records.Degit;
    info.ShowStopOrder = info.ShowTicketNumber = info.ShowRouteNumber = 1;
    info.StopOrderFromZero = 1;
    info.StopOrderCell = 0;                           // order -> 1
    info.TicketNumberCell = info.RouteNumberCell = 1; // ticket and route -> 2
    stops.DispData(1);
    EXPECT_EQ(digit(1), 0); // the first row counted from 0
    // Ticket number and route number share this cell; the route number is written later and stays,
    // as entered, with its zeros.
    EXPECT_EQ(panel.digits[2], QVariant(QStringLiteral("00012")));
    options.records.Degit.StopOrderFromZero = 0;
    options.records.Degit.ShowRouteNumber = 0;
    stops.DispData(3);
    EXPECT_EQ(digit(1), 3);
    EXPECT_EQ(digit(2), 3); // the ticket number of row 3
}

// Section 5 of six rows starts at CurrentStop 4, so one step forward reaches the last row.
// Stepping back is bounded by the first row and not by the section, hence the run down to 0.
TEST_F(StopDisplayTest, StepsStayWithinTheRouteAndBackBelowTheSection) {
    std::vector<FareRow> rows = makeRoute(6);
    load(rows, 5);
    EXPECT_TRUE(stops.Step(1));
    EXPECT_EQ(route.CurrentStop, 5);
    log.calls.clear();
    // The count shows a repaint even when it would write the same values again, which comparing
    // digits could not.
    const int writes = panel.digitWrites;
    EXPECT_FALSE(stops.Step(1)); // the last row: no sound, no repaint
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_EQ(panel.digitWrites, writes);
    for (int expected : {4, 3, 2, 1, 0}) {
        EXPECT_TRUE(stops.Step(0));
        EXPECT_EQ(route.CurrentStop, expected);
    }
    log.calls.clear();
    EXPECT_FALSE(stops.Step(0));
    EXPECT_TRUE(log.calls.isEmpty());
}

// A route that fills the whole table steps to its row 301 and stops there.
TEST_F(StopDisplayTest, AFullTableStepsToItsLastRow) {
    // Section 299 starts at CurrentStop 298; two steps reach 300, which is row 301, and the third
    // is refused.
    load(makeRoute(301), 299);
    EXPECT_TRUE(stops.Step(1));
    EXPECT_TRUE(stops.Step(1));
    EXPECT_EQ(route.CurrentStop, 300);
    EXPECT_EQ(log.calls.back(), QStringLiteral("SetChimei(停留所301)"));
    EXPECT_FALSE(stops.Step(1));
    EXPECT_EQ(route.CurrentStop, 300);
}

TEST_F(StopDisplayTest, TheStepSoundIsAlwaysTheOneFileOrChosenByTheDataColumn) {
    options.records.Sound.StepSoundFile = QStringLiteral("always.wav");
    options.records.Sound.StepSound1 = QStringLiteral("one.wav");
    options.records.Sound.StepSound2 = QStringLiteral("two.wav");
    options.records.Sound.StepSound3 = QStringLiteral("three.wav");
    stops.Step(1);
    EXPECT_EQ(log.calls.first(), QStringLiteral("PlaySnd(always.wav,S2,0,0)"));

    options.records.Sound.StepSoundAlways = 0;
    options.records.Sound.StepSoundByColumn = kFlagSelected;
    // Choosing sync over async turns the third argument of PlaySnd from 0 to 1.
    options.records.Sound.StepSoundSync = kFlagSelected; // wait for the sound
    options.records.Sound.StepSoundAsync = 0;
    options.records.Sound.StepSoundColumn = 149; // column 150
    struct Case {
        qint16 value;
        QString played;
    };
    for (const Case& c :
         {Case{1, QStringLiteral("PlaySnd(one.wav,S2,1,0)")},
          Case{2, QStringLiteral("PlaySnd(two.wav,S2,1,0)")},
          Case{3, QStringLiteral("PlaySnd(three.wav,S2,1,0)")}, Case{4, QString()}, Case{0, QString()}}) {
        std::vector<FareRow> rows = makeRoute(3);
        // The row stepped onto picks the sound: Step goes from row 1 to row 2, which is index 1
        // here. Values 1 to 3 choose a file, while 0 and 4 play nothing.
        rows[1].Fare[149] = c.value;
        // Loading again also sets CurrentStop back to 0, so every case makes the same step onto
        // row 2.
        load(rows, 1);
        log.calls.clear();
        ASSERT_TRUE(stops.Step(1));
        // A sound is the first call of a step. When none is played, the first entry belongs to the
        // repaint and counts here as no sound.
        const bool played = log.calls.first().startsWith(QStringLiteral("PlaySnd"));
        EXPECT_EQ(played ? log.calls.first() : QString(), c.played) << c.value;
        EXPECT_EQ(log.calls.back(), QStringLiteral("SetChimei(停留所2)")); // repainted either way
    }
}

TEST_F(StopDisplayTest, DisplayClearBlanksAndLocksThenShowsTheSameStopAgain) {
    route.CurrentStop = 5;
    stops.DisplayClear(true);
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("SetChimei()"), QStringLiteral("resetFareDigits(0)"),
                                      QStringLiteral("stopClock"), QStringLiteral("Lock(1)"),
                                      QStringLiteral("setTapeFrameEnabled(0)")}));
    // Blank means an empty string in the digit, not the 0 of a cell without a fare.
    EXPECT_EQ(panel.digits[1], QVariant(QString()));
    log.calls.clear();
    // Changed while the display is blank: showing the stop again repaints from the table under the
    // current settings, so the 230 comes back as 460.
    panel.lateNightOn = true;
    broadcast.speech = true;
    stops.DisplayClear(false);
    // The panel is unlocked and the clock and tape frame come back before the stop is painted; its
    // name is the last call.
    EXPECT_EQ(log.calls.mid(0, 3),
              (QStringList{QStringLiteral("Lock(0)"), QStringLiteral("restartClockIfShown"),
                           QStringLiteral("setTapeFrameEnabled(1)")}));
    EXPECT_EQ(digit(1), 460);
    EXPECT_EQ(log.calls.back(), QStringLiteral("SetChimei(停留所6)"));
}

TEST_F(StopDisplayTest, ThePreviewIsClearedAtEveryStopAndDrawnWhenOn) {
    stops.DispData(2);
    EXPECT_TRUE(log.calls.contains(QStringLiteral("clearTicketPreview")));
    // With the preview off the old ticket is still cleared, but no new one is drawn.
    EXPECT_TRUE(panel.drawings.empty());
    options.records.Seiriken.UseTicketPreview = 1;
    options.records.Seiriken.TicketPluginFile = QStringLiteral("a.4SP");
    panel.companyIndex = 2;
    stops.DispData(4);
    ASSERT_EQ(panel.drawings.size(), 1u);
    const TicketDrawing& d = panel.drawings[0];
    EXPECT_EQ(d.plugin, QStringLiteral("a.4SP"));
    EXPECT_EQ(d.stopName, QStringLiteral("停留所4"));
    EXPECT_EQ(d.date, QStringLiteral("12-19-2009"));
    EXPECT_EQ(d.time, QStringLiteral("10:30:00"));
    // The drawing takes the route as a number, so the zeros of "00012" are gone, unlike in the
    // route number cell.
    EXPECT_EQ(d.routeNumber, 12);
    EXPECT_EQ(d.ticketNo, 4);
    EXPECT_EQ(d.row, 4);
    EXPECT_EQ(d.companyIndex, 2);
}

TEST_F(StopDisplayTest, TheTicketDateFollowsItsMode) {
    // Set to a date unlike the fake clock's, so the first two modes cannot be mistaken for each
    // other.
    route.RouteSetDate = QStringLiteral("01-02-2009");
    setDateMode(options, DateMode::AtPrint);
    EXPECT_EQ(stops.TicketDate(), QStringLiteral("12-19-2009"));
    setDateMode(options, DateMode::AtRouteSet);
    EXPECT_EQ(stops.TicketDate(), QStringLiteral("01-02-2009"));
    setDateMode(options, DateMode::Fixed);
    // This test sets no fixed date; the value is the one already in the options, returned in its
    // own form.
    EXPECT_EQ(stops.TicketDate(), QStringLiteral("2009/12/19"));
}

} // namespace
