#include "Application.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSoundOutput.h"
#include "FakeSpeechEngine.h"
#include "frmCtl.h"
#include "frmOption.h"

#include <QFile>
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
    app.setQuit([] {});
    fake.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(app.confirmQuit());
    EXPECT_EQ(output.log, (QStringList{"unload 0", "unload 1", "unload 2", "unload 3"}));
}

} // namespace
