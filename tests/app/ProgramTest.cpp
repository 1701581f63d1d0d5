#include "ControlPanelControls.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSoundOutput.h"
#include "FakeSpeechEngine.h"
#include "Fixtures.h"
#include "PanelWindowControls.h"
#include "ProgramRun.h"
#include "app/Application.h"
#include "controls/ChimeiCtlB.h"
#include "controls/QDegit.h"
#include "core/RouteReplace.h"
#include "settings/FolderPage.h"
#include "settings/IniFile.h"
#include "settings/PanelPage.h"
#include "settings/SoundPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "windows/Form1.h"
#include "windows/WindowPlace.h"
#include "windows/frmCtl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The whole program on fakes for what a person does (answering message boxes) and on the real
// event loop, the real end of the program and real files for the rest.
class ProgramTest : public ::testing::Test {
protected:
    FakePlatform fake;
    FakeCompanion companion;
    FakeSoundOutput sound{fake.events.elapsedMs};
    FakeSpeechEngine speech;

    std::unique_ptr<Application> startProgram() {
        auto app = std::make_unique<Application>(fake.platform, companion, sound, speech);
        app->start();
        QCoreApplication::processEvents(); // the windows come on the screen
        return app;
    }
    QString settingsPath() const { return fake.executable.dir + QStringLiteral("/MZ70.in4"); }
    QByteArray settingsBytes() const {
        QFile f(settingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Closes the control panel from the event loop and answers the question.
    int closeAndAnswer(Application& app, MessageAnswer answer) {
        fake.messages.answers = {answer};
        return runEventLoop([&app] { app.controlPanel().close(); });
    }
    // One start, what the user does in it, and an end with はい.
    void runOnce(const std::function<void(Application&)>& use) {
        auto app = startProgram();
        use(*app);
        ASSERT_EQ(closeAndAnswer(*app, MessageAnswer::Yes), 0);
    }
};

TEST_F(ProgramTest, YesEndsTheEventLoopAfterTheShutDownStepsInTheirOrder) {
    auto app = startProgram();
    controls(app->panel()).ChimeiCtl->SetChimei(QStringLiteral("駅前"));
    bool stepsBeforeRelease = false;
    speech.onRelease = [&] {
        // By the release the name is cleared and the channels are closed; the file comes last.
        stepsBeforeRelease = controls(app->panel()).ChimeiCtl->accessibleName().isEmpty() &&
                             sound.log.contains(QStringLiteral("unload 3")) && !QFile::exists(settingsPath());
    };

    EXPECT_EQ(closeAndAnswer(*app, MessageAnswer::Yes), 0);

    ASSERT_EQ(fake.messages.shown.size(), 1u);
    const MessageRequest& question = fake.messages.shown[0];
    EXPECT_EQ(question.text, QStringLiteral("ミモザ盤を終了しますか？"));
    EXPECT_EQ(question.title, QStringLiteral("ミモザ盤の終了確認"));
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(stepsBeforeRelease);
    EXPECT_TRUE(QFile::exists(settingsPath()));
    EXPECT_FALSE(app->controlPanel().isVisible());
}

TEST_F(ProgramTest, NoKeepsBothWindowsRunningAndWritesNothing) {
    auto app = startProgram();
    fake.messages.answers = {MessageAnswer::No};
    constexpr int kStillRunning = 7;
    const int result = runEventLoop([&] {
        app->controlPanel().close();
        // Later events: the program has had its chance to end by then.
        QTimer::singleShot(10, &app->controlPanel(), [] { QCoreApplication::exit(kStillRunning); });
    });
    EXPECT_EQ(result, kStillRunning);
    EXPECT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_TRUE(app->controlPanel().isVisible());
    EXPECT_TRUE(app->panel().isVisible());
    EXPECT_FALSE(QFile::exists(settingsPath()));
    EXPECT_TRUE(speech.log.filter(QStringLiteral("release")).isEmpty());

    // The next close can still end it.
    EXPECT_EQ(closeAndAnswer(*app, MessageAnswer::Yes), 0);
}

TEST_F(ProgramTest, ThePanelWindowRefusesACloseOfItsOwnAndTheProgramStillEnds) {
    auto app = startProgram();
    EXPECT_FALSE(app->panel().close());
    EXPECT_TRUE(app->panel().isVisible());
    EXPECT_EQ(closeAndAnswer(*app, MessageAnswer::Yes), 0);
}

TEST_F(ProgramTest, ASaveThatFailsShowsItsMessageAndTheProgramStillEnds) {
    auto app = startProgram();
    fake.executable.dir += QStringLiteral("/missing");
    EXPECT_EQ(closeAndAnswer(*app, MessageAnswer::Yes), 0);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_TRUE(fake.messages.shown[1].text.startsWith(QStringLiteral("エラー Code:")));
}

TEST_F(ProgramTest, ThreeStartsPutBothWindowsBackOnTheSamePixel) {
    // Dragged by their frames, as the window system moves them.
    QPoint dragged;
    QPoint panelAt;
    runOnce([&](Application& app) {
        app.controlPanel().move(777, 333);
        app.panel().move(41, 52);
        dragged = app.controlPanel().geometry().topLeft();
        panelAt = app.panel().geometry().topLeft();
    });
    EXPECT_NE(dragged, QPoint(777, 333)); // the control panel has a frame
    const QByteArray firstSave = settingsBytes();
    for (int start = 2; start <= 3; ++start) {
        runOnce([&](Application& app) {
            EXPECT_EQ(app.controlPanel().geometry().topLeft(), dragged) << "start " << start;
            EXPECT_EQ(app.panel().geometry().topLeft(), panelAt) << "start " << start;
        });
        EXPECT_EQ(settingsBytes(), firstSave) << "start " << start;
    }
}

// A window manager's answer to the first map can come after the load has moved the control
// panel and put it back where it was mapped: the stored place still wins, with the preview closed
// or open.
TEST_F(ProgramTest, AStoredControlPanelPlaceWinsOverALateAnswerOfTheWindowManager) {
    QPoint corner;
    runOnce([&](Application& app) { corner = windowPlace(app.controlPanel()); });
    for (const qint16 previewOpen : {0, 1}) {
        IniRecords stored;
        stored.CtrlData.PreviewOpen = previewOpen;
        stored.CtrlData.CtrlLeft = 700 * 15;
        stored.CtrlData.CtrlTop = 500 * 15;
        writeFile(settingsPath(), IniFile::write(stored).bytes);

        auto app = std::make_unique<Application>(fake.platform, companion, sound, speech);
        app->start();
        ASSERT_EQ(windowPlace(app->controlPanel()), QPoint(700, 500));
        placeWindow(app->controlPanel(), corner); // the manager's late answer
        QCoreApplication::processEvents();        // the first exposure
        EXPECT_EQ(windowPlace(app->controlPanel()), QPoint(700, 500)) << "preview " << previewOpen;
        ASSERT_EQ(closeAndAnswer(*app, MessageAnswer::Yes), 0);
        const auto saved = IniFile::parse(settingsBytes());
        EXPECT_EQ(saved.records.CtrlData.CtrlLeft, 700 * 15) << "preview " << previewOpen;
        EXPECT_EQ(saved.records.CtrlData.CtrlTop, 500 * 15) << "preview " << previewOpen;
    }
}

TEST_F(ProgramTest, TheDefaultStartPutsTheControlPanelsOuterRectangleInTheScreensCorner) {
    fake.screen.rect = QRect(0, 0, 1280, 1024);
    auto app = startProgram();
    frmCtl& ctl = app->controlPanel();
    EXPECT_EQ(ctl.frameGeometry().bottomRight(), QPoint(1279, 1023));
    EXPECT_EQ(ctl.frameGeometry().width(), frmCtl::kClosedOuterWidth);
    controls(ctl).Check4->click();
    EXPECT_EQ(ctl.frameGeometry().width(), frmCtl::kOpenOuterWidth);
    controls(ctl).Check4->click();
    EXPECT_EQ(ctl.frameGeometry().width(), frmCtl::kClosedOuterWidth);
    EXPECT_EQ(app->panel().geometry().topLeft(), QPoint(0, 0));
}

// A file of the layout with values the dialog never writes itself comes back as it was read.
// The hint on how to set a route is for a first start only: a start that finds its settings file
// has none, also when no route was set before.
TEST_F(ProgramTest, OnlyAFirstStartShowsHowToSetARoute) {
    runOnce([](Application& app) {
        EXPECT_TRUE(app.controlPanel().titleMark(frmCtl::TitleMark::FirstRouteHint));
    });
    runOnce(
        [](Application& app) { EXPECT_EQ(app.controlPanel().windowTitle(), QStringLiteral("集中操作盤")); });
}

TEST_F(ProgramTest, UnusualStoredValuesAreSavedBackAsTheyWereRead) {
    IniRecords unusual;
    unusual.Folder.FareFolder = QStringLiteral("運賃");
    unusual.Panel.AutoTicketNumbers = 2; // greyed
    unusual.Panel.LabelColorOn2 = 0xFF80C0FF;
    unusual.Panel.PanelAuto = 0; // a group with no button selected
    unusual.Panel.PanelIndividual = 0;
    unusual.Degit.DegitBackColor = 0x01808080;
    unusual.Degit.ShowDataColumn = 2;
    unusual.Chimei.ChimeiForeColor = 0x8000FFFF;
    unusual.Chimei.ChimeiFontBold = 2;
    unusual.Sound.PreSoundSync = 0;
    unusual.Seiriken.UseTicketPreview = 2;
    unusual.Seiriken.FixedDate = QStringLiteral("2001/02/03");
    unusual.CtrlData = {5, 10, 20, 2, 2, 600 * 15, 400 * 15};
    unusual.Form = {15, 30};
    unusual.CustomColors[0] = 0xFF000001;
    unusual.DegitCount = 9;
    for (std::size_t i = 1; i <= kDegitCount; ++i)
        unusual.DegitSettings[i] = {1, 2, 3};
    QByteArray stored = IniFile::write(unusual).bytes;
    ASSERT_FALSE(stored.isEmpty());
    writeFile(settingsPath(), stored);

    runOnce([&](Application& app) {
        EXPECT_TRUE(fake.messages.shown.empty());
        EXPECT_EQ(app.controlPanel().HiddenEntryFrame(), 5);
        // The keypad frame stays in front.
        EXPECT_GT(app.controlPanel().children().indexOf(controls(app.controlPanel()).Frame1[1]),
                  app.controlPanel().children().indexOf(controls(app.controlPanel()).Frame1[0]));
        EXPECT_FALSE(app.options().panelPage().Option3[0]->isChecked());
        EXPECT_FALSE(app.options().panelPage().Option3[1]->isChecked());
        EXPECT_TRUE(controls(app.controlPanel()).Check2->isChecked()); // greyed counts as ticked
        EXPECT_FALSE(controls(app.panel()).ChimeiCtl->FontBold());     // but a greyed bold box is not bold
    });
    const QByteArray saved = settingsBytes();
    ASSERT_EQ(saved.size(), stored.size());
    const qsizetype countAt = IniFile::offsetOf(unusual, "DegitCount");
    ASSERT_GT(countAt, 0);
    EXPECT_EQ(saved.mid(countAt, 2), QByteArray("\x46\x00", 2)); // the digit count, always 70
    stored.replace(countAt, 2, QByteArray("\x46\x00", 2));
    EXPECT_EQ(saved.toHex(), stored.toHex());
}

TEST_F(ProgramTest, AShortFileAppliesWhatItHoldsAndKeepsTheStartValuesForTheRest) {
    IniRecords records;
    records.Folder.FareFolder = QStringLiteral("fares");
    records.Panel.NumberStyle = 3;
    records.Sound.RouteSetSound = QStringLiteral("chime.wav");
    records.CtrlData.ScrollSpeed = 50;
    const QByteArray whole = IniFile::write(records).bytes;
    // Cut inside the route-set sound's name: the folders and the panel block are there.
    const int cut = whole.indexOf("chime.wav") + 3;
    writeFile(settingsPath(), whole.left(cut));

    runOnce([&](Application& app) {
        EXPECT_TRUE(fake.messages.shown.empty());
        EXPECT_EQ(app.options().folderPage().Text2[0]->text(), QStringLiteral("fares"));
        EXPECT_EQ(app.options().panelPage().Combo2->currentIndex(), 3);
        EXPECT_EQ(app.options().soundPage().txtSelectSound[0]->text(), QString());
        EXPECT_EQ(controls(app.controlPanel()).Label1[0]->text(), QStringLiteral("1"));
    });
    EXPECT_EQ(settingsBytes().size(), IniFile::kEmptySize + 5 + 10); // "fares" and today's date
}

TEST_F(ProgramTest, DuringTheLampTestEveryFareDigitIsNamedAfterWhatItShows) {
    QTemporaryDir fares;
    writeFile(fares.filePath(QStringLiteral("1.hy3")), fareFileBytes(makeRoute(3)));
    auto app = startProgram();
    app->options().folderPage().Text2[0]->setText(fares.path());
    QStringList namesInThePause;
    controls(app->controlPanel()).CommandButton1[10]->click(); // 系統 1 リセット

    controls(app->controlPanel()).CommandButton1[1]->click();
    fake.events.onPump = [&] {
        for (std::size_t i = 1; i <= 70; ++i)
            namesInThePause << controls(app->panel()).Degit[i]->accessibleName();
    };
    controls(app->controlPanel()).Command1[1]->click();
    ASSERT_EQ(namesInThePause.size(), 70);
    EXPECT_EQ(namesInThePause.filter(QStringLiteral("8888")).size(), 70);
    ASSERT_EQ(closeAndAnswer(*app, MessageAnswer::Yes), 0);
}

// A replace cut short after its journal, in the folders the settings file names, is finished by
// the start: the route the user then sets is the new one whole, and nothing of it is left over.
TEST_F(ProgramTest, TheStartFinishesAReplaceCutShortInTheFoldersOfTheSettingsFile) {
    QTemporaryDir routes;
    const QString fares = routes.filePath(QStringLiteral("fares"));
    const QString tapes = routes.filePath(QStringLiteral("tapes"));
    ASSERT_TRUE(QDir().mkpath(fares) && QDir().mkpath(tapes));
    writeFile(QDir(fares).filePath(QStringLiteral("1.hy3")), fareFileBytes(makeRoute(3)));
    RouteReplace cut(QStringLiteral("1"), fares, tapes);
    cut.stopAfterSteps(3); // two new files and the journal, no rename
    ASSERT_TRUE(cut.replace({{cut.farePath(), fareFileBytes(makeRoute(5)), {}},
                             {cut.tapePath(), QByteArray("\x8e\x9f,0,0\r\n"), {}}},
                            nullptr));
    IniRecords records;
    records.Folder.FareFolder = fares;
    records.Folder.BroadcastFolder = tapes;
    writeFile(settingsPath(), IniFile::write(records).bytes);

    auto app = startProgram();
    EXPECT_EQ(fileBytesOrNone(cut.farePath()), fareFileBytes(makeRoute(5)));
    EXPECT_EQ(fileBytesOrNone(cut.tapePath()), QByteArray("\x8e\x9f,0,0\r\n"));
    EXPECT_EQ(QDir(fares).entryList(QDir::Files), QStringList{QStringLiteral("1.hy3")});
    EXPECT_EQ(QDir(tapes).entryList(QDir::Files), QStringList{QStringLiteral("1tp.csv")});
    ASSERT_EQ(closeAndAnswer(*app, MessageAnswer::Yes), 0);
}

} // namespace
