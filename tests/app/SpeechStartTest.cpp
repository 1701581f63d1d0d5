#include "ControlPanelControls.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSoundOutput.h"
#include "FakeSpeechEngine.h"
#include "Fixtures.h"
#include "app/Application.h"
#include "settings/FolderPage.h"
#include "settings/frmOption.h"
#include "sound/LateAudio.h"
#include "sound/SpeechTape.h"
#include "windows/DigitList.h"
#include "windows/frmCtl.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The program as main() starts it: the speech engine waits for the first picture.
class SpeechStartTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    FakeSoundOutput sound{fake.events.elapsedMs};
    FakeSpeechEngine speech;
    Application app{fake.platform, companion, sound, speech, Application::SpeechStart::AfterFirstPicture};

    int creates() const { return static_cast<int>(speech.log.count(QStringLiteral("create"))); }
};

TEST_F(SpeechStartTest, TheEngineStartsOnceBothWindowsAreDrawn) {
    EXPECT_EQ(creates(), 0);
    app.start();
    EXPECT_EQ(creates(), 0); // nothing of it before the windows are on the screen
    QElapsedTimer waited;
    waited.start();
    while (creates() == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(creates(), 1);
    EXPECT_EQ(controls(app.controlPanel()).grpQ_Tape->title(), QStringLiteral("音合使用可"));
    QCoreApplication::processEvents();
    EXPECT_EQ(creates(), 1);
}

TEST_F(SpeechStartTest, TheAudioLibrariesAreWarmedUpAtTheFirstPressAndOnlyThen) {
    const QTemporaryDir noModule;
    LateAudio audio(noModule.path(), QStringLiteral("MZ70"));
    app.setLateAudio(audio);
    app.start();
    QElapsedTimer waited;
    waited.start();
    while (creates() == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(creates(), 1);
    EXPECT_FALSE(audio.warmingUp()); // the first picture and the speech engine need none of it
    frmCtl& ctl = app.controlPanel();
    ctl.press(frmCtl::Control::Key1);
    EXPECT_TRUE(audio.warmingUp());
    ctl.press(frmCtl::Control::Key2);
    ctl.press(frmCtl::Control::DataNext);
    EXPECT_TRUE(audio.warmingUp());
}

TEST_F(SpeechStartTest, APressBeforeThenStartsItFirstAndTheRouteGetsItsAnnouncements) {
    writeFile(dir.filePath(QStringLiteral("12.hy3")), fareFileBytes(makeRoute(4)));
    writeFile(dir.filePath(QStringLiteral("12tp.csv")), "つぎは,0,0\r\n");
    app.options().folderPage().Text2[0]->setText(dir.path());
    app.options().folderPage().Text2[1]->setText(dir.path());
    app.start();
    ASSERT_EQ(creates(), 0);
    frmCtl& ctl = app.controlPanel();
    for (int key : {10, 1, 2})
        QTest::mouseClick(controls(ctl).CommandButton1[static_cast<std::size_t>(key)], Qt::LeftButton);
    QTest::mouseClick(controls(ctl).Command1[1], Qt::LeftButton);
    EXPECT_EQ(creates(), 1);
    EXPECT_TRUE(app.tape().SpeechAvailable());
    EXPECT_TRUE(controls(ctl).cmdTapeNext->isEnabled());
    QCoreApplication::processEvents(); // the windows' first picture starts nothing more
    EXPECT_EQ(creates(), 1);
}

// The digit lists behind the keypad are made once both windows are drawn, so that the first swap
// of the entry frames is quick; they stay behind.
TEST_F(SpeechStartTest, TheDigitListsAreMadeOnceBothWindowsAreDrawn) {
    app.start();
    const auto lists = [&] { return app.controlPanel().findChildren<DigitList*>(); };
    EXPECT_TRUE(lists().isEmpty());
    QElapsedTimer waited;
    waited.start();
    while (lists().isEmpty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(lists().size(), 8);
    EXPECT_FALSE(lists().first()->isVisible());
}

// What a killed run left waits until both windows are drawn, and then goes.
TEST_F(SpeechStartTest, WhatAKilledRunLeftIsSweptOnceBothWindowsAreDrawn) {
    const QString folder =
        QDir(QDir::tempPath())
            .filePath(QStringLiteral("%1-2147483-abcdef").arg(QCoreApplication::applicationName()));
    ASSERT_TRUE(QDir().mkpath(folder)); // no process has that number
    const QString save = QDir(fake.executable.settingsFolder())
                             .filePath(fake.executable.baseName() + QStringLiteral(".in4.abc123"));
    writeFile(save, "cut short");
    app.start();
    EXPECT_TRUE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(save));
    QElapsedTimer waited;
    waited.start();
    while (creates() == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(creates(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(QFileInfo::exists(save));
    QDir(folder).removeRecursively();
}

} // namespace
