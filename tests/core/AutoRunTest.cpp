/*
 * Runs AutoRun on a fake panel and a virtual clock, so that waits of seconds or a whole day take
 * no real time. The panel keeps the shown row and a list of presses, which AutoRun reads and
 * changes through the AutoRunPanel interface. The timer belongs to FakeTimers, and time passes
 * only in timers.advance(). Most tests set the times, the scale or the interval, start the run,
 * then look one millisecond before a step is due and again when it is.
 */
#include "core/AutoRun.h"
#include "FakeTimers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A route of some stops, with or without announcements; every press is recorded.
class FakeAutoRunPanel final : public AutoRunPanel {
public:
    int row = 1;
    int stops = 5;
    int announcements = 0; // tape rows left
    bool stepFlag = true;  // the tape's rows step the display
    bool stepping = true;
    QStringList presses;

    bool tapeHasNext() const override { return announcements > 0; }
    // Each press uses up one announcement, even with stepFlag off or at the last stop, where the
    // row stays. Once the count is 0, tapeHasNext() turns false and the run has to use the data
    // button.
    void pressTapeNext() override {
        presses << QStringLiteral("tape");
        --announcements;
        if (stepFlag && row < stops)
            ++row;
    }
    void pressDataNext() override {
        presses << QStringLiteral("data");
        if (row < stops)
            ++row;
    }
    bool canStep() const override { return stepping; }
    int shownRow() const override { return row; }
    int lastRow() const override { return stops; }
};

class AutoRunTest : public ::testing::Test {
protected:
    FakeAutoRunPanel panel;
    FakeTimers timers;
    // Members are initialised in the order they stand in: the timer needs timers, and run needs
    // both panel and *timer.
    std::unique_ptr<OneShotTimer> timer = timers.create();
    AutoRun run{panel, *timer};
    QList<bool> runningLog;

    void SetUp() override {
        // Set before any test starts the run, so the log holds the first true as well.
        run.setRunningHandler([this](bool running) { runningLog << running; });
    }
};

TEST_F(AutoRunTest, StepsAtTheIntervalToTheLastStopAndEnds) {
    run.setIntervalMs(3000);
    run.start();
    timers.advance(2999);
    EXPECT_EQ(panel.row, 1);
    timers.advance(1);
    EXPECT_EQ(panel.row, 2);
    // Three more waits give rows 3, 4 and 5. The run ends on reaching row 5, without a further
    // wait, so the timer is idle already.
    timers.advance(3 * 3000);
    EXPECT_EQ(panel.row, 5);
    EXPECT_FALSE(run.running());
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(panel.presses, QStringList(4, QStringLiteral("data")));
    EXPECT_EQ(runningLog, (QList<bool>{true, false}));
}

TEST_F(AutoRunTest, TheTapeReachesEachStopWhereTheRouteHasAnnouncementsAndTheDataButtonWhereItRunsOut) {
    panel.announcements = 2;
    run.start();
    // Four waits for four steps: the two announcements take rows 2 and 3, then the data button
    // takes rows 4 and 5.
    timers.advance(4 * AutoRun::kDefaultIntervalMs);
    EXPECT_EQ(panel.presses, (QStringList{"tape", "tape", "data", "data"}));
    EXPECT_EQ(panel.row, 5);
}

TEST_F(AutoRunTest, TheTripsOwnTimesSetTheWaitsScaledByTheTimeScale) {
    // Seconds counted from the first stop; a wait is the difference of two neighbours divided by
    // the scale. At 10 the gaps of 60, 30, 0 and 110 s become 6000, 3000, 0 and 11000 ms.
    run.setStopTimes(std::vector<int>{0, 60, 90, 90, 200});
    run.setTimeScale(10);
    run.start();
    EXPECT_EQ(run.waitBeforeNextStopMs(), 6000);
    timers.advance(6000);
    EXPECT_EQ(panel.row, 2);
    timers.advance(3000); // row 3, and row 4 at the same time: at once
    EXPECT_EQ(panel.row, 4);
    timers.advance(10999);
    EXPECT_EQ(panel.row, 4);
    timers.advance(1);
    EXPECT_EQ(panel.row, 5);
}

TEST_F(AutoRunTest, AWaitBeyondAnyIntegerIsADayAndStillWaits) {
    // 3,000 s at a scale of 0.001 is 3e9 ms: past a 32-bit integer, clamped to a day.
    run.setStopTimes(std::vector<int>{0, 3000, 6000});
    run.setTimeScale(0.001);
    run.start();
    EXPECT_EQ(run.waitBeforeNextStopMs(), AutoRun::kLongestWaitMs);
    timers.advance(AutoRun::kLongestWaitMs - 1);
    EXPECT_EQ(panel.row, 1);
    timers.advance(1);
    EXPECT_EQ(panel.row, 2);
}

TEST_F(AutoRunTest, ARouteLongerThanItsTimesFallsBackToTheInterval) {
    // Two times cover the gap from row 1 to row 2 only. From row 2 on there is no next time to
    // subtract from, so the 500 ms interval counts.
    run.setStopTimes(std::vector<int>{0, 10});
    run.setIntervalMs(500);
    panel.row = 2;
    EXPECT_EQ(run.waitBeforeNextStopMs(), 500);
}

// What the run says it has left is what it takes, to the millisecond: a take's length comes from it.
TEST(AutoRunLengthTest, TheTimeLeftIsTheTimeTheRunTakes) {
    const struct {
        std::optional<std::vector<int>> times;
        double scale;
        // 0 in the third case, where the times cover every gap: 200 s at a scale of 10 is 20000
        // ms. The fourth mixes both: 10 s from the times, then three gaps of 500 ms.
        int intervalMs;
        int fromRow;
        std::int64_t leftMs;
    } cases[] = {
        {std::nullopt, 1, 3000, 1, 4 * 3000},
        {std::nullopt, 1, 3000, 4, 3000},
        {std::vector<int>{0, 60, 90, 90, 200}, 10, 0, 1, 20000},
        {std::vector<int>{0, 10}, 1, 500, 1, 10000 + 3 * 500},
    };
    for (const auto& c : cases) {
        FakeAutoRunPanel panel;
        panel.row = c.fromRow;
        FakeTimers timers;
        const std::unique_ptr<OneShotTimer> timer = timers.create();
        AutoRun run(panel, *timer);
        run.setStopTimes(c.times);
        run.setTimeScale(c.scale);
        run.setIntervalMs(c.intervalMs);
        EXPECT_EQ(run.remainingMs(), c.leftMs);
        run.start();
        timers.advance(c.leftMs - 1);
        EXPECT_TRUE(run.running()) << c.leftMs;
        timers.advance(1);
        EXPECT_FALSE(run.running()) << c.leftMs;
        EXPECT_EQ(run.remainingMs(), 0);
    }
}

TEST_F(AutoRunTest, DisplayClearHoldsTheRunAndItsReleaseGoesOnWithAFullWait) {
    run.setIntervalMs(1000);
    run.start();
    timers.advance(600);
    // The 600 ms already waited are lost: after the release the step comes at 1000 ms, not at the
    // 400 ms that were left.
    run.setHeld(true);
    timers.advance(5000);
    EXPECT_EQ(panel.row, 1);
    EXPECT_TRUE(run.running());
    run.setHeld(false);
    timers.advance(999);
    EXPECT_EQ(panel.row, 1);
    timers.advance(1);
    EXPECT_EQ(panel.row, 2);
}

TEST_F(AutoRunTest, AStepByHandRestartsTheWaitAndStopEndsTheRun) {
    run.setIntervalMs(1000);
    run.start();
    timers.advance(900);
    panel.row = 3; // the user pressed データ送り twice
    // Without the restart the old wait would end 100 ms into the next advance and move the row to
    // 4 too early.
    run.steppedByHand();
    timers.advance(900);
    EXPECT_EQ(panel.row, 3);
    timers.advance(100);
    EXPECT_EQ(panel.row, 4);
    run.stop();
    timers.advance(5000);
    EXPECT_EQ(panel.row, 4);
    EXPECT_EQ(runningLog, (QList<bool>{true, false}));
}

TEST_F(AutoRunTest, WithoutARouteTheRunWaitsForOneAndNeverPresses) {
    panel.stepping = false;
    panel.stops = 0;
    panel.row = 0;
    run.setIntervalMs(1000);
    run.toggle();
    // Three waits go by without a press, yet the run stays on and its timer keeps going, so a
    // route set later is picked up at the next wait.
    timers.advance(3000);
    EXPECT_TRUE(panel.presses.isEmpty());
    EXPECT_TRUE(run.running());
    panel.stepping = true; // a route was set meanwhile
    panel.stops = 3;
    panel.row = 1;
    timers.advance(1000);
    EXPECT_EQ(panel.row, 2);
    run.toggle();
    EXPECT_FALSE(run.running());
}

TEST_F(AutoRunTest, AtTheLastStopAlreadyTheRunEndsAtOnce) {
    // The handler still hears true and then false, so whoever follows the running state gets a
    // complete pair.
    panel.row = 5;
    run.start();
    EXPECT_FALSE(run.running());
    EXPECT_EQ(runningLog, (QList<bool>{true, false}));
}

} // namespace
