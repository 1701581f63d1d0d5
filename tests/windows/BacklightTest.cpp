/*
 * Checks what Backlight::Option4_Click does to the panel's picture and label colour for each
 * state, with automatic and user-chosen pictures. The fixture starts the application, puts a
 * recognisable image in one holder and builds its own Backlight on the application's windows and
 * the fake message box. Tests set the options first, then click, then read the panel. The label
 * colour must change even when the picture cannot be loaded.
 */
#include "windows/Backlight.h"
#include "FakeApplication.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "Fixtures.h"
#include "PanelWindowControls.h"
#include "app/Application.h"
#include "controls/BgrColor.h"
#include "settings/ColourButton.h"
#include "settings/PanelPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class BacklightTest : public FakeApplicationTest {
protected:
    QTemporaryDir dir;
    // Members are initialised in the order declared, so these two references must stay above
    // backlight, which is built from them.
    Form1& panel = app.panel();
    frmOption& options = app.options();
    Backlight backlight{options, panel, fake.messages};

    void SetUp() override {
        app.start();
        // Solid red makes this holder's picture recognisable by a single pixel.
        controls(panel).imgRes[1] = QImage(10, 10, QImage::Format_RGB32);
        controls(panel).imgRes[1].fill(Qt::red);
    }
    QColor labelColour() const {
        return controls(panel).lblSeiriNum[70]->palette().color(QPalette::WindowText);
    }
    void chooseUserPicture(int state, const QString& file) {
        // Maps a state to its button in Option3, whose indexes do not follow the states: state 2
        // checks Option3[5] but fills txtSelectPanel[2].
        constexpr std::array<int, 3> userOption{6, 2, 5};
        options.panelPage().Option3[1]->setChecked(true);
        options.panelPage()
            .Option3[static_cast<std::size_t>(userOption[static_cast<std::size_t>(state)])]
            ->setChecked(true);
        options.panelPage().txtSelectPanel[static_cast<std::size_t>(state)]->setText(file);
    }
};

TEST_F(BacklightTest, AutomaticPicturesComeFromTheHoldersWithTheStatesColour) {
    backlight.Option4_Click(1);
    EXPECT_EQ(panel.picture().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(labelColour(), colorFromBgr(0xC0FFC0));
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(BacklightTest, ADeletedUserPictureLeavesThePictureWithoutAMessage) {
    const QImage before = panel.picture();
    // The file is never created, so the path names something that does not exist. Unlike an
    // unreadable picture, this must stay silent.
    chooseUserPicture(2, dir.filePath(QStringLiteral("gone.bmp")));
    backlight.Option4_Click(2);
    EXPECT_EQ(panel.picture(), before);
    EXPECT_TRUE(fake.messages.shown.empty());
    // Colours are written blue first: 0x80C0FF is red FF, green C0, blue 80, an orange.
    EXPECT_EQ(labelColour(), colorFromBgr(0x80C0FF));
}

TEST_F(BacklightTest, AFileThatIsNoPictureIsReportedAndTheLabelsStillTakeTheColour) {
    const QString file = dir.filePath(QStringLiteral("text.bmp"));
    writeFile(file, "not a picture");
    const QImage before = panel.picture();
    chooseUserPicture(1, file);
    backlight.Option4_Click(1);
    // Stops the test unless exactly one message was shown, because shown[0] is read below.
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].title, QStringLiteral("エラー"));
    EXPECT_EQ(fake.messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(
        fake.messages.shown[0].text,
        QStringLiteral(
            "エラーです。\r\n\r\nエラーコード：481　指定した画像の内容が不正です。この部分では扱えません。"));
    EXPECT_EQ(panel.picture(), before);
    EXPECT_EQ(labelColour(), colorFromBgr(0xC0FFC0));
}

TEST_F(BacklightTest, AUserPictureIsShownUnscaled) {
    const QString file = dir.filePath(QStringLiteral("user.png"));
    // The size differs from the 10 by 10 holder image and is not square, so any scaling would show
    // in the size check.
    QImage user(100, 50, QImage::Format_RGB32);
    user.fill(Qt::blue);
    // Without the file the click would silently keep the old picture, so a failed save has to end
    // the test here.
    ASSERT_TRUE(user.save(file));
    chooseUserPicture(0, file);
    backlight.Option4_Click(0);
    EXPECT_EQ(panel.picture().size(), QSize(100, 50));
    EXPECT_EQ(labelColour(), colorFromBgr(0xFFFFFF));
}

} // namespace
