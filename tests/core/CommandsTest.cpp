/*
 * Follows the text commands from the line to their end. Commands::parseLine() gives either a
 * command, with an action and a planned time, or a fault text; two tables of lines pin down both
 * results. The action works on ports, and RecordingPorts logs what it was asked. Commands::Runner
 * then runs one command at a time on a fake timer and hands an Outcome to its callback, so the
 * later tests can check the exact millisecond at which a command ends. The help texts and the
 * scenes guide are checked against the same command table.
 */
#include "core/Commands.h"
#include "FakeTimers.h"
#include "RecordingPorts.h"
#include "platform/UiLanguage.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct GoodLine {
    const char* text;
    QStringList pressed; // what the ports were asked, in order
    // Known from the line alone: 3000 for a route, the given seconds for a wait. It stays 0 for a
    // wait on a condition, whose length depends on the ports.
    int plannedMs = 0;
};

class CommandLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(CommandLine, PressesWhatItNames) {
    const Commands::Parsed parsed = Commands::parseLine(QString::fromUtf8(GetParam().text));
    // A refused line has an empty action, so the test has to stop here rather than call it.
    ASSERT_TRUE(parsed.ok()) << parsed.fault.toStdString();
    RecordingPorts ports;
    // Called directly, without a Runner, so the waiting commands leave the log empty here; their
    // waiting is tested with the runner below.
    parsed.command.action(ports);
    EXPECT_EQ(ports.log, GetParam().pressed);
    EXPECT_EQ(parsed.command.plannedMs, GetParam().plannedMs);
}

// The log shows numbers where the line has words: "night on" becomes "toggle 0 1", the toggle and
// its new state, and "tape back" becomes "tape 1". Blanks and tabs only separate words: a double
// blank inside a typed text comes out as one, and blanks or a CR at the ends are dropped.
INSTANTIATE_TEST_SUITE_P(
    Verbs, CommandLine,
    ::testing::Values(
        GoodLine{"route 1 1", {"route 1 1"}, 3000},
        GoodLine{"route 00012 300", {"route 00012 300"}, 3000}, // the digits as keyed
        GoodLine{"wait 3", {}, 3000}, GoodLine{"wait 0.25", {}, 250}, GoodLine{"wait 0", {}, 0},
        GoodLine{"wait-until-stop 3", {}}, GoodLine{"wait-until-stop 300 1.5", {}},
        GoodLine{"wait-until-idle", {}}, GoodLine{"wait-until-idle 0", {}}, GoodLine{"next", {"next"}},
        GoodLine{"back", {"back"}}, GoodLine{"tape next", {"tape 0"}}, GoodLine{"tape back", {"tape 1"}},
        GoodLine{"tape stop", {"tape 2"}}, GoodLine{"night on", {"toggle 0 1"}},
        GoodLine{"clear off", {"toggle 1 0"}}, GoodLine{"fullscreen on", {"toggle 2 1"}},
        GoodLine{"auto off", {"toggle 3 0"}}, GoodLine{"backlight off", {"backlight 0"}},
        GoodLine{"backlight on2", {"backlight 2"}}, GoodLine{"zoom 4", {"zoom 4"}},
        GoodLine{"quit", {"quit"}}, GoodLine{"record on", {"record 1"}}, GoodLine{"record off", {"record 0"}},
        GoodLine{"keys Down 9 Return Ctrl+S Ctrl+Shift+Z", {"keys Down 9 Return Ctrl+S Ctrl+Shift+Z"}},
        GoodLine{"keys Ctrl++ Ctrl+- Ctrl+=", {"keys Ctrl++ Ctrl+- Ctrl+="}},
        GoodLine{"type 東室蘭  駅", {"type 東室蘭 駅"}}, GoodLine{"  next  \r", {"next"}},
        GoodLine{"\twait\t1.5", {}, 1500}));

struct BadLine {
    const char* text;
    const char* fault;
};

class CommandFault : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandFault, IsRefusedWithItsReason) {
    const Commands::Parsed parsed = Commands::parseLine(QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.fault.toStdString(), GetParam().fault);
    // A caller can tell a refused line by its empty action as well as by its fault.
    EXPECT_FALSE(parsed.command.action);
}

// A wrong number of words, or an unknown word where a fixed choice is due, gets the usage text; a
// bad number gets a message that quotes it. Verbs are case-sensitive, so "Next" is unknown.
// Numbers are checked as written as well as by value: "1e3" is refused although 1000 s is in
// range, and "zoom 02" although 2 is, while a route keeps its leading zeros.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CommandFault,
    ::testing::Values(
        BadLine{"", "no command"}, BadLine{"jump", "unknown command \"jump\""},
        BadLine{"Next", "unknown command \"Next\""}, BadLine{"route 1", "expected \"route ROUTE SECTION\""},
        BadLine{"route 123456 1", "route \"123456\" is not 1 to 5 digits"},
        BadLine{"route 1 1000", "section \"1000\" is not 1 to 3 digits"},
        BadLine{"route -1 1", "route \"-1\" is not 1 to 5 digits"},
        BadLine{"wait", "expected \"wait SECONDS\""},
        BadLine{"wait -1", "wait \"-1\" is not a number of seconds from 0 to 86400"},
        BadLine{"wait 1e3", "wait \"1e3\" is not a number of seconds from 0 to 86400"},
        BadLine{"wait 86401", "wait \"86401\" is not a number of seconds from 0 to 86400"},
        BadLine{"wait-until-stop", "expected \"wait-until-stop STOP [SECONDS]\""},
        BadLine{"wait-until-stop 0", "stop \"0\" is not a whole number from 1 to 300"},
        BadLine{"wait-until-stop 301", "stop \"301\" is not a whole number from 1 to 300"},
        BadLine{"wait-until-stop 2 soon", "timeout \"soon\" is not a number of seconds from 0 to 86400"},
        BadLine{"wait-until-stop 2 3 4", "expected \"wait-until-stop STOP [SECONDS]\""},
        BadLine{"wait-until-idle 1 2", "expected \"wait-until-idle [SECONDS]\""},
        BadLine{"wait-until-idle -5", "timeout \"-5\" is not a number of seconds from 0 to 86400"},
        BadLine{"next 2", "expected \"next\""}, BadLine{"tape forward", "expected \"tape next|back|stop\""},
        BadLine{"night maybe", "expected \"night on|off\""},
        BadLine{"backlight on3", "expected \"backlight off|on1|on2\""},
        BadLine{"zoom 5", "zoom \"5\" is not a whole number from 1 to 4"},
        BadLine{"zoom 0", "zoom \"0\" is not a whole number from 1 to 4"},
        BadLine{"zoom 02", "zoom \"02\" is not a whole number from 1 to 4"},
        BadLine{"quit now", "expected \"quit\""}, BadLine{"record", "expected \"record on|off\""},
        BadLine{"record yes", "expected \"record on|off\""}, BadLine{"keys", "expected \"keys KEY...\""},
        BadLine{"type", "expected \"type TEXT\""},
        BadLine{"keys Ctrl+Hyper", "\"Ctrl+Hyper\" is not a key (for example Down, 9, Return, Ctrl+S)"},
        BadLine{"keys Ctrl+*", "\"Ctrl+*\" is not a key (for example Down, 9, Return, Ctrl+S)"}));

TEST(CommandTable, FaultsAndHelpSpeakTheUsersLanguage) {
    // Lives to the end of the test, so the fault and the help text are both made while Japanese is
    // in force. The other tests expect the English texts and create no translators.
    const UiTranslators japanese(UiLanguage::Japanese);
    const Commands::Parsed parsed = Commands::parseLine(QStringLiteral("jump"));
    EXPECT_EQ(parsed.fault, QStringLiteral("コマンド \"jump\" はありません"));
    EXPECT_EQ(Commands::help(*Commands::find(QStringLiteral("backlight"))),
              QStringLiteral("バックライトのボタン OFF / ON1 / ON2"));
}

// The guide lists every verb as the table has it (`cmake --build build --target
// update_scenes_guide` writes it there).
TEST(CommandTable, TheScenesGuideListsEveryVerb) {
    QFile guide(QStringLiteral(SCENES_GUIDE));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(guide.readAll());
    // The generated table has to stand in the guide word for word. The loop after it names each
    // verb whose row is absent, which the first failure does not tell.
    EXPECT_TRUE(text.contains(Commands::markdownTable())) << Commands::markdownTable().toStdString();
    for (const Commands::Row& row : Commands::table())
        EXPECT_TRUE(text.contains(QStringLiteral("| `%1").arg(QString::fromLatin1(row.name)))) << row.name;
}

// One command run at a time on a virtual clock: when each kind of command has finished.
class CommandRunnerTest : public ::testing::Test {
protected:
    RecordingPorts ports;
    FakeTimers timers;
    std::unique_ptr<OneShotTimer> timer = timers.create();
    Commands::Runner runner{ports, *timer};
    std::optional<Commands::Outcome> outcome;
    // Virtual time of the last finish, taken inside the callback. One long advance() can therefore
    // run far past the end and the exact moment is still known.
    qint64 finishedAtMs = -1;

    void run(const char* line) {
        const Commands::Parsed parsed = Commands::parseLine(QString::fromUtf8(line));
        ASSERT_TRUE(parsed.ok()) << parsed.fault.toStdString();
        // Emptied before the runner is called, because a command such as quit finishes inside
        // runner.run(); clearing it afterwards would lose that outcome.
        outcome.reset();
        runner.run(parsed.command, [this](const Commands::Outcome& o) {
            outcome = o;
            finishedAtMs = timers.nowMs;
        });
    }
};

TEST_F(CommandRunnerTest, APressFinishesFromTheEventLoopAndAWaitAfterIt) {
    run("next");
    EXPECT_FALSE(outcome); // the window paints first
    EXPECT_TRUE(runner.busy());
    // Passing no time at all is enough: the press waits for a turn of the event loop, not for a
    // delay.
    timers.advance(0);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->fault.isEmpty());
    run("wait 2.5");
    timers.advance(2499);
    EXPECT_FALSE(outcome);
    timers.advance(1);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(runner.busy());
}

TEST_F(CommandRunnerTest, QuitEndsAtOnce) {
    run("quit");
    // No advance() before this: the outcome arrives within the call itself, unlike that of a
    // press.
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->ended);
    EXPECT_FALSE(runner.busy());
}

struct ConditionCase {
    const char* name;
    const char* line;
    qint64 holdsAtMs; // when the condition comes true; -1 never
    qint64 finishedAtMs;
    const char* fault; // empty: none
};

// CommandRunnerTest is a ::testing::Test already, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CommandCondition : public CommandRunnerTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(CommandCondition, FinishesWhenItHoldsOrFaultsWhenItsTimeRunsOut) {
    const ConditionCase& c = GetParam();
    // Neither condition holds at the start: another stop is shown and the sounds are still going.
    // A case with holdsAtMs 0 changes that before the command runs.
    ports.stop = 1;
    ports.quiet = false;
    if (c.holdsAtMs == 0) {
        ports.stop = 4;
        ports.quiet = true;
    }
    run(c.line);
    if (c.holdsAtMs > 0) {
        timers.advance(c.holdsAtMs - 1);
        // One millisecond before the condition comes true, only a command whose time has run out
        // may have finished. In StopTooLate the limit of 7000 ms is over before the stop comes at
        // 7005.
        EXPECT_EQ(outcome.has_value(), c.finishedAtMs < c.holdsAtMs);
        ports.stop = 4;
        ports.quiet = true;
    }
    // 601 s, just more than the longest limit used here, the 600 s default of wait-until-stop, so
    // every case has ended by now.
    timers.advance(10 * 60 * 1000 + 1000);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(finishedAtMs, c.finishedAtMs);
    EXPECT_EQ(outcome->fault.toStdString(), c.fault);
    EXPECT_FALSE(outcome->ended);
}

// A stop that comes at 7005 ms is noticed at 7020, so the runner looks at the ports from time to
// time, while a timeout falls exactly on its limit. Without a number of seconds the limit is 600 s
// for a stop and 60 s for idle, and the fault text names the limit that applied.
INSTANTIATE_TEST_SUITE_P(
    Waits, CommandCondition,
    ::testing::Values(ConditionCase{"StopAlreadyShown", "wait-until-stop 4", 0, 0, ""},
                      ConditionCase{"StopComes", "wait-until-stop 4 10", 7005, 7020, ""},
                      ConditionCase{"StopTooLate", "wait-until-stop 4 7", 7005, 7000,
                                    "stop 4 was not shown within 7 seconds"},
                      ConditionCase{"StopNever", "wait-until-stop 4", -1, 600000,
                                    "stop 4 was not shown within 600 seconds"},
                      ConditionCase{"IdleComes", "wait-until-idle", 1500, 1500, ""},
                      ConditionCase{"IdleNever", "wait-until-idle 2.5", -1, 2500,
                                    "the sounds and the speech did not end within 2.5 seconds"},
                      ConditionCase{"IdleDefault", "wait-until-idle", -1, 60000,
                                    "the sounds and the speech did not end within 60 seconds"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
