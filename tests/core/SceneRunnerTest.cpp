/*
 * Plays short scenes on a fake clock and compares what reaches the panel, and when. A scene's text
 * is read into lines, the runner steps through them with one timer, and the recording panel stamps
 * each command with the fake time. Nothing moves until a test advances the timers.
 */
#include "core/SceneRunner.h"
#include "FakeTimers.h"
#include "QtPrinters.h"
#include "RecordingPorts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class SceneRunnerTest : public ::testing::Test {
protected:
    RecordingPorts panel;
    FakeTimers timers;
    std::unique_ptr<OneShotTimer> timer = timers.create();
    SceneRunner runner{panel, *timer};

    // Gives the panel the clock the runner's timer runs on, so the times in its log are scene time
    // in milliseconds.
    void SetUp() override { panel.clock = &timers; }
    void play(const char* scene) {
        const Scene::ReadResult read = Scene::read(QString::fromUtf8(scene));
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        runner.play(read.lines);
    }
};

TEST_F(SceneRunnerTest, CommandsRunInOrderAndWaitsSpaceThem) {
    play("route 1 2\nwait 1.5\nnext\nnight on\nwait 2\nbacklight on1\nzoom 2\ntape stop\n");
    EXPECT_TRUE(panel.log.isEmpty()); // starts from the event loop
    timers.advance(10000);
    // "wait 1.5" puts the next two commands at 1500, and "wait 2" adds 2000 for the last three at
    // 3500.
    EXPECT_EQ(panel.log, (QStringList{"0 route 1 2", "1500 next", "1500 toggle 0 1", "3500 backlight 1",
                                      "3500 zoom 2", "3500 tape 2"}));
    EXPECT_FALSE(runner.playing());
}

TEST_F(SceneRunnerTest, QuitEndsTheSceneThere) {
    std::vector<int> started;
    runner.setLineHandler([&](int line) { started.push_back(line); });
    play("next\nquit\nnext\n");
    timers.advance(1000);
    EXPECT_EQ(panel.log, (QStringList{"0 next", "0 quit"}));
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    EXPECT_FALSE(timer->isActive());
}

TEST_F(SceneRunnerTest, AWaitThatRunsOutEndsTheSceneWithItsFault) {
    std::vector<std::pair<int, QString>> faults;
    runner.setFaultHandler([&](int line, const QString& fault) { faults.emplace_back(line, fault); });
    play("auto on\nwait-until-stop 3 5\nnight on\nwait-until-stop 4 10\nnext\n");
    timers.advance(1990);
    // The stop appears at 1990 and "night on" follows at 2000. The stop then goes from 3 to 5, so
    // the wait for 4 runs out and "next" is not sent.
    panel.stop = 3;
    timers.advance(3010);
    panel.stop = 5;
    timers.advance(20000);
    EXPECT_EQ(panel.log, (QStringList{"0 toggle 3 1", "2000 toggle 0 1"}));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].first, 4);
    EXPECT_EQ(faults[0].second, QStringLiteral("stop 4 was not shown within 10 seconds"));
    EXPECT_FALSE(runner.busy());
}

} // namespace

TEST_F(SceneRunnerTest, TheWaitAfterTheLastLineKeepsTheSceneBusy) {
    play("next\nwait 2\n");
    // Fires the start that is already due without moving the clock.
    timers.advance(0);
    EXPECT_FALSE(runner.playing()); // every line has started
    EXPECT_TRUE(runner.busy());
    timers.advance(1999);
    EXPECT_TRUE(runner.busy());
    timers.advance(1);
    EXPECT_FALSE(runner.busy());
}
