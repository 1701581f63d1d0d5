#include "Application.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSoundOutput.h"
#include "FakeSpeechEngine.h"
#include "frmCtl.h"
#include "frmOption.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The program's own sounds reach the output through the player: a key on "S1", and at the end
// the four channels are closed.
class ApplicationSoundTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    FakeSoundOutput output{fake.events.elapsedMs};
    FakeSpeechEngine speech;
    Application app{fake.platform, companion, output, speech};
};

TEST_F(ApplicationSoundTest, AKeypadKeyPlaysTheKeySoundOnTheFirstChannel) {
    const QString key = dir.filePath(QStringLiteral("key.wav"));
    QFile f(key);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    app.options().txtSelectSoundBox[1]->setText(key);
    QTest::mouseClick(app.controlPanel().CommandButton1[1], Qt::LeftButton);
    EXPECT_TRUE(output.log.contains("load 0 " + key + " wave"));
    EXPECT_TRUE(output.isPlaying(0));
}

TEST_F(ApplicationSoundTest, TheEndOfTheProgramClosesTheFourChannels) {
    fake.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(app.confirmQuit());
    EXPECT_EQ(output.log, (QStringList{"unload 0", "unload 1", "unload 2", "unload 3"}));
}

TEST_F(ApplicationSoundTest, TheEndReleasesTheSpeechAndStillWritesTheSettingsFile) {
    fake.messages.answers = {MessageAnswer::Yes};
    speech.onSpeak = nullptr;
    speech.log.clear();
    const QString ini = fake.executable.folder() + QDir::separator() + fake.executable.baseName() + ".in4";
    ASSERT_TRUE(app.confirmQuit());
    EXPECT_EQ(speech.log, (QStringList{"release"}));
    EXPECT_TRUE(QFile::exists(ini));
}

TEST_F(ApplicationSoundTest, WithSpeechTheTapeButtonsWorkAfterALoad) {
    frmCtl& ctl = app.controlPanel();
    EXPECT_TRUE(ctl.grpQ_Tape->isEnabled());
    EXPECT_EQ(ctl.grpQ_Tape->title(), QStringLiteral("音合使用可"));
    EXPECT_FALSE(ctl.cmdTapeNext->isEnabled());
    QFile f(dir.filePath(QStringLiteral("5tp.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a,0,0\r\n");
    f.close();
    app.tape().LoadTape(dir.path() + QDir::separator(), QStringLiteral("5"));
    for (QPushButton* b : {ctl.cmdTapeNext, ctl.cmdTapeBack, ctl.cmdTapeStop, ctl.cmdTapeSet})
        EXPECT_TRUE(b->isEnabled());
    speech.log.clear();
    QTest::mouseClick(ctl.cmdTapeNext, Qt::LeftButton);
    QTest::mouseClick(ctl.cmdTapeStop, Qt::LeftButton);
    QTest::mouseClick(ctl.cmdTapeSet, Qt::LeftButton);
    EXPECT_EQ(speech.log, (QStringList{"stop", "speak(a)", "stop", "adjust(音声の調節)"}));

    // A failed load disables the frame again.
    app.tape().LoadTape(dir.path() + QDir::separator(), QStringLiteral("6"));
    EXPECT_FALSE(ctl.grpQ_Tape->isEnabled());
}

TEST(ApplicationSpeechTest, WithoutSpeechTheTapeFrameSaysSoAndStaysDisabled) {
    FakePlatform fake;
    FakeCompanion companion;
    FakeSoundOutput output{fake.events.elapsedMs};
    FakeSpeechEngine speech{false};
    Application app{fake.platform, companion, output, speech};
    EXPECT_FALSE(app.tape().SpeechAvailable());
    EXPECT_FALSE(app.controlPanel().grpQ_Tape->isEnabled());
    EXPECT_EQ(app.controlPanel().grpQ_Tape->title(), QStringLiteral("音合使用不可"));
}

} // namespace
