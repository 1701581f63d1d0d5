/*
 * Checks how the program runs with nobody at the controls: an auto run that steps the shown stop
 * by the clock, a scene script that works the controls, and message boxes that answer themselves
 * or wait. A test calls start() with command-line arguments and sometimes scene lines, moves the
 * virtual clock, then reads the shown row, the window title and the logs of speech and messages.
 * Scenes that quit are played inside a running event loop, so that their exit code can be read
 * too. Two parameterized suites at the end cover the argument parser alone and the message about a
 * settings file with an unfitting value.
 */
#include "app/HandsFree.h"
#include "ControlPanelControls.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "FakeTimers.h"
#include "Fixtures.h"
#include "ProgramRun.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "core/SceneScript.h"
#include "settings/FolderPage.h"
#include "settings/IniFile.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

// The whole program on fakes, its timers on a virtual clock.
class HandsFreeTest : public ::testing::Test {
protected:
    // Keeps the messages shown, the answers to give and the folder of the settings file. A second
    // start() in one test keeps them all, so messages.shown goes on growing.
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;
    FakeTimers timers;
    // Declared last, so it is destroyed before the fakes it was built on.
    std::unique_ptr<Application> app;

    // Has to return void, because a failed ASSERT_TRUE leaves the function with a plain return.
    // That ends start() but not the calling test, and app is then not replaced. A second call
    // builds a new program but does not set the clock back.
    void start(const QStringList& arguments, const QString& fareFolder = QStringLiteral(SAMPLES_DIR),
               std::vector<Scene::Line> scene = {}) {
        CommandLine line;
        // The program name goes first, as in argv.
        ASSERT_TRUE(line.parse(QStringList{QStringLiteral("MZ70")} + arguments))
            << line.errorText().toStdString();
        app = std::make_unique<Application>(fake.platform, companion, sound, speech);
        // Both folder fields get the same path, so one folder can hold every file of a route.
        app->options().folderPage().Text2[0]->setText(fareFolder);
        app->options().folderPage().Text2[1]->setText(fareFolder);
        // The clock, the options and the scene go in before start(), which begins the run with
        // them.
        app->setTimers(timers);
        app->setStartOptions(line.options());
        app->setScene(std::move(scene));
        app->start();
    }
    // CurrentStop counts from 0 and the tests count rows from 1: a CurrentStop of 9 is row 10.
    int shownRow() const { return app->route().CurrentStop + 1; }
    // The row shown at each of the given seconds from start.
    std::vector<int> rowsAt(std::initializer_list<double> seconds) {
        std::vector<int> rows;
        for (double s : seconds) {
            // The seconds are points on the clock, while advance() takes a distance: with the
            // clock at 2900 ms, 3 becomes an advance of 100 ms. The list must therefore ascend,
            // and a later call goes on from where the clock stands.
            timers.advance(static_cast<qint64>(s * 1000) - timers.nowMs);
            rows.push_back(shownRow());
        }
        return rows;
    }
};

TEST_F(HandsFreeTest, AnAutoRunSpeaksEachAnnouncementOfSampleRoute1ToItsLastStop) {
    start({"--route", "1", "--section", "1", "--auto", "--interval", "3"});
    // One step every 3 seconds: the ninth, at 27, reaches row 10. The row at 60 seconds shows that
    // nothing steps past the last stop.
    EXPECT_EQ(rowsAt({0, 2.9, 3, 6, 26.9, 27, 60}), (std::vector<int>{1, 1, 2, 3, 9, 10, 10}));
    // Nine steps lead from row 1 to row 10, with one announcement for each.
    EXPECT_EQ(speech.log.filter(QStringLiteral("speak(")).size(), 9);
    EXPECT_FALSE(app->handsFree().autoRun().running());
    EXPECT_EQ(app->controlPanel().windowTitle(), QStringLiteral("集中操作盤"));
}

// A first start says in the title how to set a route, until the first route is set; the auto run
// adds its mark to the same title.
TEST_F(HandsFreeTest, AFirstStartShowsHowToSetARouteUntilOneIsSet) {
    const QString hint = QStringLiteral(" - 系統 → 番号 → 区間 → 番号 → リセット (キー: R 1 S 1 Enter)");
    start({});
    frmCtl& ctl = app->controlPanel();
    EXPECT_EQ(ctl.windowTitle(), QStringLiteral("集中操作盤") + hint);
    ctl.press(frmCtl::Control::KeyRoute);
    ctl.press(frmCtl::Control::Key7); // no such route: still no route set
    ctl.press(frmCtl::Control::ResetKeys);
    EXPECT_EQ(ctl.windowTitle(), QStringLiteral("集中操作盤") + hint);
    // The mark stands between the name and the hint, so the hint has to survive both its coming
    // and its going.
    ctl.setTitleMark(frmCtl::TitleMark::AutoRun, true);
    EXPECT_EQ(ctl.windowTitle(), QStringLiteral("集中操作盤 - 自動運行") + hint);
    ctl.setTitleMark(frmCtl::TitleMark::AutoRun, false);
    ctl.press(frmCtl::Control::KeyRoute);
    ctl.press(frmCtl::Control::Key1);
    ctl.press(frmCtl::Control::ResetKeys);
    EXPECT_EQ(ctl.windowTitle(), QStringLiteral("集中操作盤"));
}

// The times file gives each stop's second from the start of the run, and the scale divides it: 60,
// 90 and 200 at scale 10 fall at 6, 9 and 20 seconds. Each change is checked just before and at
// its moment.
TEST_F(HandsFreeTest, AnImportedRouteRunsOnItsOwnTimesScaled) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("7.hy3")), fareFileBytes(makeRoute(4)));
    writeFile(dir.filePath(QStringLiteral("7times.csv")), QByteArray("0\r\n60\r\n90\r\n200\r\n"));
    start({"--route", "7", "--auto", "--time-scale", "10"}, dir.path());
    EXPECT_EQ(rowsAt({0, 5.9, 6, 8.9, 9, 19.9, 20}), (std::vector<int>{1, 1, 2, 2, 3, 3, 4}));
    EXPECT_TRUE(speech.log.filter(QStringLiteral("speak(")).isEmpty()); // no broadcast data: データ送り
}

// Follows one run on a single clock, so every time below depends on the clicks before it.
TEST_F(HandsFreeTest, TheOperatorHoldsRestartsAndEndsTheRun) {
    start({"--route", "1", "--auto", "--interval", "2"});
    frmCtl& ctl = app->controlPanel();
    EXPECT_EQ(rowsAt({0, 2}), (std::vector<int>{1, 2}));
    EXPECT_EQ(ctl.windowTitle(), QStringLiteral("集中操作盤 - 自動運行"));
    controls(ctl).Check1->click(); // 表示消去 holds the run
    EXPECT_EQ(rowsAt({10}), (std::vector<int>{2}));
    controls(ctl).Check1->click();
    // The hold was lifted at 10 seconds and the next step comes at 12: a whole interval is counted
    // from the release, and the steps missed during the hold are not made up.
    EXPECT_EQ(rowsAt({11.9, 12}), (std::vector<int>{2, 3}));
    timers.advance(1000);
    // The clock stands at 13. The click shows row 4 at once and moves the next step from 14 to 15.
    controls(ctl).Command2[1]->click(); // a step by hand: the next comes a whole interval later
    EXPECT_EQ(rowsAt({14.9, 15}), (std::vector<int>{4, 5}));
    controls(ctl).cmdTapeStop->click(); // ■ ends it
    EXPECT_EQ(rowsAt({30}), (std::vector<int>{5}));
    EXPECT_FALSE(app->handsFree().autoRun().running());
}

TEST_F(HandsFreeTest, PTogglesTheAutoRunFromEitherWindow) {
    start({"--route", "1", "--interval", "2"});
    timers.advance(0);
    // Each window gets P twice, on and off again, so the second window also begins with the run
    // stopped.
    for (QWidget* window :
         {static_cast<QWidget*>(&app->controlPanel()), static_cast<QWidget*>(&app->panel())}) {
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_P);
        EXPECT_TRUE(app->handsFree().autoRun().running());
        QTest::keyClick(window, Qt::Key_P);
        EXPECT_FALSE(app->handsFree().autoRun().running());
    }
    // Without --auto the run begins only with this key, yet it steps by the --interval given at
    // the start.
    QTest::keyClick(&app->panel(), Qt::Key_P);
    EXPECT_EQ(rowsAt({2}), (std::vector<int>{2}));
}

// The auto run of a route that cannot be set does not start: the title does not claim it.
TEST_F(HandsFreeTest, ARouteThatCannotBeSetShowsItsMessageEndsTheAutoRunAndTheProgramStaysUp) {
    start({"--route", "99", "--auto"});
    timers.advance(0);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, QStringLiteral("指定した系統のデータがありません..."));
    EXPECT_FALSE(controls(app->controlPanel()).Command2[1]->isEnabled());
    // A whole virtual minute, so that a run starting late would show as well.
    timers.advance(60000);
    EXPECT_FALSE(app->handsFree().autoRun().running());
    EXPECT_EQ(app->controlPanel().windowTitle().indexOf(QStringLiteral("自動運行")), -1)
        << app->controlPanel().windowTitle().toStdString();
    EXPECT_TRUE(app->controlPanel().isVisible());
    // Closing the control panel asks a question; the answer has to be ready before the close.
    fake.messages.answers = {MessageAnswer::Yes};
    EXPECT_EQ(runEventLoop([this] { app->controlPanel().close(); }), 0);
}

TEST_F(HandsFreeTest, ASceneRouteThatCannotBeSetEndsTheAutoRunGoingOn) {
    const Scene::ReadResult scene = Scene::read(QStringLiteral("wait 3\nroute 99 1\n"));
    ASSERT_TRUE(scene.ok);
    start({"--route", "1", "--auto", "--interval", "2"}, QStringLiteral(SAMPLES_DIR), scene.lines);
    EXPECT_EQ(rowsAt({2}), (std::vector<int>{2}));
    EXPECT_TRUE(app->handsFree().autoRun().running());
    // Takes the clock from 2 to 4 seconds, past the scene's route command at 3.
    timers.advance(2000);
    EXPECT_FALSE(app->handsFree().autoRun().running());
    EXPECT_EQ(app->controlPanel().windowTitle(), QStringLiteral("集中操作盤"));
}

// The script's waits add up to 1.5 seconds, so an advance of 5 plays it to the end. Section 2 of
// the route command makes row 2 the starting row.
TEST_F(HandsFreeTest, ASceneDrivesTheControlsAndItsQuitEndsTheProgramSaving) {
    const Scene::ReadResult scene =
        Scene::read(QStringLiteral("route 1 2\nwait 1\nnext\nnight on\nbacklight on1\nclear on\nnext\n"
                                   "clear off\nwait 0.5\nback\nquit\n"));
    ASSERT_TRUE(scene.ok);
    start({}, QStringLiteral(SAMPLES_DIR), scene.lines);
    frmCtl& ctl = app->controlPanel();
    // The clock is advanced from within the event loop because quit needs a running loop to end;
    // without one, Qt ignores the exit.
    const int result = runEventLoop([this] { timers.advance(5000); });
    EXPECT_EQ(result, 0); // quit ended the event loop without the question
    EXPECT_FALSE(app->handsFree().scenePlaying());
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(shownRow(), 2); // from 2: next, next (refused while cleared), back
    EXPECT_TRUE(controls(ctl).Check2->isChecked());
    EXPECT_TRUE(controls(ctl).Option4[1]->isChecked());
    EXPECT_FALSE(controls(ctl).Check1->isChecked());
    EXPECT_TRUE(QFile::exists(QDir(fake.executable.dir).filePath(QStringLiteral("MZ70.in4"))));
}

// A scene waits on the auto run: the night fares come in as stop 3 is shown.
TEST_F(HandsFreeTest, ASceneWaitsUntilTheAutoRunShowsAStop) {
    const Scene::ReadResult scene = Scene::read(QStringLiteral(
        "route 1 1\nauto on\nwait-until-stop 3\nnight on\ntape stop\nwait-until-idle 5\nquit\n"));
    ASSERT_TRUE(scene.ok) << scene.error.toStdString();
    start({"--interval", "2"}, QStringLiteral(SAMPLES_DIR), scene.lines);
    // With steps every 2 seconds stop 3 appears at 4. The row is still 3 after the end, though the
    // clock was told to go on to 60.
    EXPECT_EQ(runEventLoop([this] { timers.advance(60000); }), 0);
    EXPECT_TRUE(app->handsFree().sceneFault().isEmpty());
    EXPECT_EQ(shownRow(), 3);
    EXPECT_TRUE(controls(app->controlPanel()).Check2->isChecked());
}

// A wait that runs out ends the scene there and the program with it, saving, with its fault.
TEST_F(HandsFreeTest, AWaitThatRunsOutEndsTheProgramWithItsFault) {
    const Scene::ReadResult scene =
        Scene::read(QStringLiteral("route 1 1\nwait-until-stop 5 2\nnight on\nquit\n"));
    ASSERT_TRUE(scene.ok);
    start({}, QStringLiteral(SAMPLES_DIR), scene.lines);
    EXPECT_EQ(runEventLoop([this] { timers.advance(60000); }), HandsFree::kSceneFaultExit);
    EXPECT_EQ(app->handsFree().sceneFault(), QStringLiteral("2: stop 5 was not shown within 2 seconds"));
    EXPECT_EQ(shownRow(), 1);
    EXPECT_FALSE(controls(app->controlPanel()).Check2->isChecked());
    EXPECT_TRUE(QFile::exists(QDir(fake.executable.dir).filePath(QStringLiteral("MZ70.in4"))));
}

// A scene runs unattended: a route that cannot be set (a FIFO in the fare file's place) shows its
// message, which answers itself, and the scene goes on to its end.
TEST_F(HandsFreeTest, ASceneWithARouteThatCannotBeSetEndsByItself) {
    QTemporaryDir fares;
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open here would
    // hang the program instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fares.filePath(QStringLiteral("5.hy3"))).constData(), 0600), 0);
    // The one route that can be set, for the end of the scene.
    ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLES_DIR "/1.hy3"), fares.filePath(QStringLiteral("1.hy3"))));
    const Scene::ReadResult scene =
        Scene::read(QStringLiteral("route 5 1\nroute 7 1\nwait 1\nroute 1 1\nnext\nquit\n"));
    ASSERT_TRUE(scene.ok);
    // The settings file a FIFO as well: the load says so at start, the save at the scene's end.
    const QString settings = QDir(fake.executable.dir).filePath(QStringLiteral("MZ70.in4"));
    // Has to exist before start(), which loads the settings.
    ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    start({}, fares.path(), scene.lines);
    EXPECT_EQ(runEventLoop([this] { timers.advance(5000); }), 0);
    // In order: the settings load, route 5 with its FIFO, route 7 with no file, and the settings
    // save.
    ASSERT_EQ(fake.messages.shown.size(), 4u);
    EXPECT_TRUE(fake.messages.shown[0].text.endsWith(QStringLiteral("モジュール:mdlIniIo.LoadIni()")));
    EXPECT_EQ(fake.messages.shown[1].text, describeNotRegularFile());
    EXPECT_EQ(fake.messages.shown[2].text, QStringLiteral("指定した系統のデータがありません..."));
    EXPECT_EQ(fake.messages.shown[3].text, QStringLiteral("エラー Code:75\r\n内容:パス名が無効です。"));
    // The load's too: a run nobody watches never waits for a click.
    for (std::size_t i = 0; i < fake.messages.shown.size(); ++i)
        EXPECT_EQ(fake.messages.shown[i].answerAfterMs, MessageBox::kUnattendedShowMs) << i;
    // Route 1 was set after both failures and stepped once, from row 1 to row 2.
    EXPECT_EQ(shownRow(), 2);
    // The save has not put a regular file in the FIFO's place.
    EXPECT_FALSE(QFileInfo(settings).isFile());
}

// An answerAfterMs of 0 means that the box stays until someone answers it. The first start would
// count as unattended because of --auto, but the switch overrides that.
TEST_F(HandsFreeTest, WaitForMessagesKeepsTheBoxesWaitingAndAManualBoxAlwaysWaits) {
    start({"--route", "99", "--auto", "--wait-for-messages"});
    timers.advance(0);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].answerAfterMs, 0);

    start({"--route", "99"}); // no auto run, no scene: someone is there
    timers.advance(0);
    // The first program's message is still in the list, so the new one is at index 1.
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].answerAfterMs, 0);
}

// The name becomes part of the test's name, so it must be unique in the suite and made of letters,
// digits or underscores.
struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    const char* error; // empty: accepted
};

class HandsFreeArguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(HandsFreeArguments, AreTakenOrRefusedWithTheirReason) {
    CommandLine line;
    const bool ok = line.parse(QStringList{QStringLiteral("MZ70")} + GetParam().arguments);
    // Acceptance has to agree with the expected text, and the next check then compares that text
    // exactly: an accepted line must leave errorText() empty.
    EXPECT_EQ(ok, *GetParam().error == '\0') << line.errorText().toStdString();
    EXPECT_EQ(line.errorText().toStdString(), GetParam().error);
}

// Five digits pass with their leading zeros and six are refused. SectionAlone has a well-formed
// number and fails only for want of a route.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, HandsFreeArguments,
    ::testing::Values(
        ArgumentsCase{"RouteAndSection", {"--route", "00012", "--section", "3"}, ""},
        ArgumentsCase{"AutoWithTimes", {"--auto", "--interval", "2.5", "--time-scale", "60"}, ""},
        ArgumentsCase{"Script", {"--script", "demo.scene"}, ""},
        ArgumentsCase{"WaitForMessages", {"--script", "demo.scene", "--wait-for-messages"}, ""},
        ArgumentsCase{"RouteTooLong", {"--route", "123456"}, "--route takes 1 to 5 digits, not \"123456\"."},
        ArgumentsCase{"SectionNotDigits",
                      {"--route", "1", "--section", "x"},
                      "--section takes 1 to 3 digits, not \"x\"."},
        ArgumentsCase{"SectionAlone", {"--section", "2"}, "--section needs --route."},
        ArgumentsCase{
            "ZeroInterval", {"--interval", "0"}, "--interval takes a number of seconds above 0, not \"0\"."},
        ArgumentsCase{"NegativeScale",
                      {"--time-scale", "-2"},
                      "--time-scale takes a number above 0 up to 1000, not \"-2\"."}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings file is read before the run begins: a run nobody watches answers its message by
// itself too (and writes it to standard error), a run that waits for messages and a plain start
// wait for a click.
struct SettingsMessageCase {
    const char* name;
    QStringList arguments;
    bool withScene;
    // Whether the box is expected to carry a time after which it answers itself.
    bool answersItself;
};

// Takes the parameter through WithParamInterface, since HandsFreeTest already derives from
// ::testing::Test and TestWithParam would bring in a second copy of that base.
class SettingsMessageAtStart : public HandsFreeTest,
                               public ::testing::WithParamInterface<SettingsMessageCase> {};

// The file is written before start(), and the message is looked for straight after it without
// moving the clock.
TEST_P(SettingsMessageAtStart, WaitsOnlyWhenSomeoneIsThere) {
    const SettingsMessageCase& c = GetParam();
    IniRecords unfitting;
    unfitting.Panel.NumberStyle = 12; // past the end of its list
    writeFile(fake.executable.dir + QStringLiteral("/MZ70.in4"), IniFile::write(unfitting).bytes);
    std::vector<Scene::Line> scene;
    if (c.withScene)
        scene = Scene::read(QStringLiteral("wait 1\n")).lines;
    start(c.arguments, QStringLiteral(SAMPLES_DIR), std::move(scene));
    ASSERT_FALSE(fake.messages.shown.empty());
    EXPECT_TRUE(fake.messages.shown[0].text.contains(QStringLiteral("LoadIni")))
        << fake.messages.shown[0].text.toStdString();
    EXPECT_EQ(fake.messages.shown[0].answerAfterMs > 0, c.answersItself);
}

// A recording counts as unattended even without a scene or an auto run. The WaitForMessages case
// adds --auto on purpose, to show that the switch wins.
INSTANTIATE_TEST_SUITE_P(
    Runs, SettingsMessageAtStart,
    ::testing::Values(SettingsMessageCase{"Scene", {}, true, true},
                      SettingsMessageCase{"AutoRun", {"--route", "1", "--auto"}, false, true},
                      SettingsMessageCase{"Take", {"--record", "take.mkv"}, false, true},
                      SettingsMessageCase{"WaitForMessages", {"--wait-for-messages", "--auto"}, false, false},
                      SettingsMessageCase{"PlainStart", {}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
