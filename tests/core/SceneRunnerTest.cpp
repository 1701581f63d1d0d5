#include "core/SceneRunner.h"
#include "FakeTimers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class RecordingScenePanel final : public ScenePanel {
public:
    QStringList log;
    const FakeTimers* clock = nullptr;

    void setRoute(const QString& route, const QString& section) override {
        note(QStringLiteral("route %1 %2").arg(route, section));
    }
    void step(Scene::Step s) override { note(s == Scene::Step::Next ? "next" : "back"); }
    void tape(Scene::Tape t) override { note(QStringLiteral("tape %1").arg(static_cast<int>(t))); }
    void toggle(Scene::Toggle what, bool on) override {
        note(QStringLiteral("toggle %1 %2").arg(static_cast<int>(what)).arg(on));
    }
    void backlight(Scene::Backlight b) override {
        note(QStringLiteral("backlight %1").arg(static_cast<int>(b)));
    }
    void zoom(int factor) override { note(QStringLiteral("zoom %1").arg(factor)); }
    void record(bool on) override { note(QStringLiteral("record %1").arg(on)); }
    void keys(const QStringList& keys) override { note(QStringLiteral("keys ") + keys.join(u' ')); }
    void type(const QString& text) override { note(QStringLiteral("type ") + text); }
    void quit() override { note("quit"); }

private:
    void note(const QString& what) { log << QStringLiteral("%1 %2").arg(clock->nowMs).arg(what); }
};

class SceneRunnerTest : public ::testing::Test {
protected:
    RecordingScenePanel panel;
    FakeTimers timers;
    std::unique_ptr<OneShotTimer> timer = timers.create();
    SceneRunner runner{panel, *timer};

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

} // namespace

TEST_F(SceneRunnerTest, TheWaitAfterTheLastLineKeepsTheSceneBusy) {
    play("next\nwait 2\n");
    timers.advance(0);
    EXPECT_FALSE(runner.playing()); // every line has started
    EXPECT_TRUE(runner.busy());
    timers.advance(1999);
    EXPECT_TRUE(runner.busy());
    timers.advance(1);
    EXPECT_FALSE(runner.busy());
}
