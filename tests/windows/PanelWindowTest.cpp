#include "ControlPanelControls.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "Fixtures.h"
#include "PanelWindowControls.h"
#include "app/Application.h"
#include "controls/ChimeiCtlB.h"
#include "controls/QDegit.h"
#include "settings/FolderPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PanelWindowTest : public ::testing::Test {
protected:
    // The fakes stand before app because members are built in this order and destroyed in reverse:
    // they must exist when app is constructed and outlast it.
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput sound;
    // Without speech the tape group stays disabled, which the route test at the end relies on.
    FakeSpeechEngine speech{false};
    Application app{fake.platform, companion, sound, speech};
    // Both windows exist as soon as app is built; start() then places and shows them.
    Form1& panel = app.panel();
    frmCtl& ctl = app.controlPanel();

    QString label(int i) const { return controls(panel).lblSeiriNum[static_cast<std::size_t>(i)]->text(); }
};

// Records the order in which windows are shown.
class ShowOrder : public QObject {
public:
    QStringList shown;
    // Returns false so that the event still reaches the window and it is shown as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            shown << watched->objectName();
        return false;
    }
};

TEST_F(PanelWindowTest, StartUpPlacesBothWindowsAndShowsThePanelLast) {
    fake.screen.rect = QRect(0, 0, 1280, 1024);
    ShowOrder order;
    panel.setObjectName(QStringLiteral("Form1"));
    ctl.setObjectName(QStringLiteral("frmCtl"));
    // Names and filters have to be in place before start(), or the first show events would be
    // missed or recorded without a name.
    panel.installEventFilter(&order);
    ctl.installEventFilter(&order);
    app.start();
    EXPECT_EQ(order.shown, (QStringList{QStringLiteral("frmCtl"), QStringLiteral("Form1")}));
    EXPECT_FALSE(app.options().isVisible());
    EXPECT_EQ(panel.pos(), QPoint(0, 0));
    // QRect counts its last pixel as inside, so the corner of a 1280 x 1024 screen is (1279,
    // 1023). In the same way the last pixel of the 755 x 307 panel is (754, 306).
    EXPECT_EQ(ctl.frameGeometry().bottomRight(), QPoint(1279, 1023));
    EXPECT_EQ(panel.picture().size(), QSize(755, 307));
    // The corners are cut by the region's rounding, the rest of the window is kept.
    const QRegion mask = panel.mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(754, 306)));
    EXPECT_TRUE(mask.contains(QPoint(1, 0)));
    EXPECT_TRUE(mask.contains(QPoint(377, 150)));
}

TEST_F(PanelWindowTest, ThePanelWindowDoesNotCloseOnItsOwn) {
    app.start();
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(panel.close());
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(PanelWindowTest, ControlsSitAtTheirPlaces) {
    app.start();
    EXPECT_EQ(controls(panel).Degit[1]->geometry(), QRect(149, 40, 52, 20));
    EXPECT_EQ(controls(panel).Degit[70]->geometry(), QRect(668, 263, 52, 20));
    EXPECT_EQ(controls(panel).lblSeiriNum[5]->geometry(), QRect(379, 25, 52, 16));
    EXPECT_EQ(controls(panel).ChimeiCtl->geometry(), QRect(60, 59, 35, 192));
    // The arrays are used from 1 to 70; the elements at index 0 exist but stay hidden.
    EXPECT_FALSE(controls(panel).Degit[0]->isVisible());
    EXPECT_FALSE(controls(panel).lblSeiriNum[0]->isVisible());
    EXPECT_FALSE(controls(panel).TimeDegit[0]->isVisible());
    EXPECT_FALSE(controls(panel).Timer1.isActive());
    EXPECT_EQ(controls(panel).Degit[1]->DegitStyle(), 1);
    EXPECT_EQ(label(1), QStringLiteral("１"));
    EXPECT_EQ(label(70), QStringLiteral("７０"));
}

TEST_F(PanelWindowTest, LabelStylesGoThroughTheOptionsAndBack) {
    app.start();
    // The numbering moves by one: label 1 shows "none" and label 2 shows 01, now with two digits
    // and in a smaller font.
    panel.SeirikenNumSet(2, 1);
    EXPECT_EQ(label(1), QStringLiteral("な し"));
    EXPECT_EQ(label(2), QStringLiteral("０１"));
    // At 96 dots per inch 10 pt is 13.3 pixels, rounded to 13; 11 pt is 14.7, rounded to 15.
    EXPECT_EQ(controls(panel).lblSeiriNum[1]->font().pixelSize(), 13); // 10 pt
    panel.SeirikenNumSet(0, 0);
    EXPECT_EQ(label(1), QStringLiteral("１"));
    EXPECT_EQ(controls(panel).lblSeiriNum[1]->font().pixelSize(), 15); // 11 pt
}

TEST_F(PanelWindowTest, DoubleClickCopiesTheDigitSettingsOnlyOnOk) {
    app.start();
    controls(panel).Degit[3]->setValue(5);
    controls(panel).Degit[40]->setValue(7);
    // The values the fake dialog hands back. They are the same for the cancelled and the confirmed
    // run, so only the result decides whether they are copied.
    companion.dlg100Values = std::array<qint16, 3>{1, 0, 3}; // zero mode, shift, fill zero
    companion.dlg100Result = 0;
    panel.Degit_DblClick(40);
    ASSERT_EQ(companion.dlg100Calls.size(), 1u);
    EXPECT_EQ(controls(panel).Degit[3]->FillZero(), 0); // cancelled: nothing copied
    EXPECT_TRUE(ctl.isEnabled());

    companion.dlg100Result = 1;
    bool disabledMeanwhile = false;
    // Runs while the dialog is open, the only time at which the control window should be disabled.
    companion.whileDlg100Open = [&] { disabledMeanwhile = !ctl.isEnabled(); };
    panel.Degit_DblClick(40);
    // The double click was on digit 40, yet the first, the last and one in between must take over
    // its settings.
    for (int k : {1, 3, 70}) {
        EXPECT_EQ(controls(panel).Degit[static_cast<std::size_t>(k)]->FillZero(), 3) << k;
        EXPECT_EQ(controls(panel).Degit[static_cast<std::size_t>(k)]->ZeroMode(), 1) << k;
    }
    // The value 5 filled with zeros to three places.
    EXPECT_EQ(controls(panel).Degit[3]->accessibleName(), QStringLiteral("005")); // redrawn at once
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(ctl.isEnabled());
}

TEST_F(PanelWindowTest, ScrollBarsSendBothValuesWhicheverMoves) {
    // These starting values are there without start() having been called.
    EXPECT_EQ(controls(ctl).Label1[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(controls(ctl).Label1[1]->text(), QStringLiteral("0"));
    controls(ctl).HScroll1[0]->setValue(300);
    EXPECT_EQ(controls(panel).ChimeiCtl->Speed(), 300);
    controls(ctl).HScroll1[1]->setValue(1200);
    EXPECT_EQ(controls(ctl).Label1[1]->text(), QStringLiteral("1200"));
    EXPECT_EQ(controls(panel).ChimeiCtl->ScrollStartWait(), 1200);
    // Moving the second bar sends the speed again, so it must still be the 300 of the first bar
    // and not a default.
    EXPECT_EQ(controls(panel).ChimeiCtl->Speed(), 300);
    // The larger number lies at the left end.
    controls(ctl).HScroll1[0]->triggerAction(QAbstractSlider::SliderToMaximum);
    // The bar ends at 2000, and the inverted appearance puts that end on the left.
    EXPECT_EQ(controls(ctl).HScroll1[0]->value(), 2000);
    EXPECT_TRUE(controls(ctl).HScroll1[0]->invertedAppearance());
}

TEST_F(PanelWindowTest, TheVersionBoxNamesModelVersionAndYear) {
    // The program's base name is what appears as the model in the text.
    fake.executable.base = QStringLiteral("MZ70");
    bool panelDisabled = false;
    companion.whileDlg110Open = [&] { panelDisabled = !panel.isEnabled(); };
    QTest::mouseClick(controls(ctl).Command8, Qt::LeftButton);
    ASSERT_EQ(companion.dlg110Calls.size(), 1u);
    const QString text = companion.dlg110Calls[0].text;
    EXPECT_EQ(companion.dlg110Calls[0].kind, 1);
    EXPECT_TRUE(text.startsWith(QStringLiteral("型番：MZ70\r\nバージョン：4.0.0\r\n\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("2009\r\n")));
    // Three breaks belong to the opening checked above, the third being the blank line. The
    // remaining two end the two lines that follow, the last of which closes with 2009.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 5);
    EXPECT_TRUE(text.contains(QStringLiteral("MIT ライセンス"))) << text.toStdString();
    EXPECT_TRUE(panelDisabled);
    EXPECT_TRUE(panel.isEnabled());
}

TEST_F(PanelWindowTest, TheSettingsButtonShowsTheOptionsModallyAndRestartsTheName) {
    bool bothDisabled = false;
    // Called while the options are open; both windows must be disabled then and enabled again
    // afterwards.
    fake.dialogs.answer = [&](QDialog&) {
        bothDisabled = !panel.isEnabled() && !ctl.isEnabled();
        return 1;
    };
    // A name is set beforehand so that its disappearance shows that the display was given the name
    // anew after the dialog.
    controls(panel).ChimeiCtl->SetChimei(QStringLiteral("駅前"));
    QTest::mouseClick(controls(ctl).Command4, Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0], &app.options());
    EXPECT_TRUE(bothDisabled);
    EXPECT_TRUE(panel.isEnabled() && ctl.isEnabled());
    EXPECT_EQ(controls(panel).ChimeiCtl->accessibleName(), QString()); // row 1 of a fresh table has no name
}

} // namespace

namespace {

// The whole path a driver takes: route, reset, steps, late night and display clear, read off the
// panel's digits and stop-name display as a screen reader would.
TEST_F(PanelWindowTest, DrivingARouteShowsItsFaresStopByStop) {
    QTemporaryDir dir;
    app.options().folderPage().Text2[0]->setText(dir.path());
    // The route number typed below, 1, is the name of the file looked for in this folder.
    writeFile(dir.filePath(QStringLiteral("1.hy3")), fareFileBytes(makeRoute(4)));
    app.start();
    // R, 1, S, 1 on the keypad: 10 is R and 11 is S.
    for (int key : {10, 1, 11, 1})
        QTest::mouseClick(controls(ctl).CommandButton1[static_cast<std::size_t>(key)], Qt::LeftButton);
    QTest::mouseClick(controls(ctl).Command1[1], Qt::LeftButton);
    ASSERT_TRUE(fake.messages.shown.empty());
    // The reset asks for exactly one pause; the fake records it.
    EXPECT_EQ(fake.events.pauses, std::vector<int>{3000});
    EXPECT_EQ(controls(panel).ChimeiCtl->accessibleName(), QStringLiteral("停留所1"));
    EXPECT_EQ(controls(panel).Degit[1]->accessibleName(), QString()); // zero mode 0: a fare of 0 is blank

    QTest::mouseClick(controls(ctl).Command2[1], Qt::LeftButton);
    // The fares of this route show stop and digit: 201 is stop 2, digit 1, and 302 is stop 3,
    // digit 2.
    EXPECT_EQ(controls(panel).Degit[1]->accessibleName(), QStringLiteral("201"));
    EXPECT_EQ(controls(panel).ChimeiCtl->accessibleName(), QStringLiteral("停留所2"));
    // Switched on before the step, so the fares of stop 3 appear doubled at once: 2 x 302 = 604.
    controls(ctl).Check2->setChecked(true);
    QTest::mouseClick(controls(ctl).Command2[1], Qt::LeftButton);
    EXPECT_EQ(controls(panel).Degit[2]->accessibleName(), QStringLiteral("604")); // 302 at night

    QTest::mouseClick(controls(ctl).Check1, Qt::LeftButton);
    EXPECT_EQ(controls(panel).Degit[2]->accessibleName(), QString());
    EXPECT_EQ(controls(panel).ChimeiCtl->accessibleName(), QString());
    // Clearing the display also locks entry, steps and Frame6, so the route cannot move on unseen.
    EXPECT_FALSE(controls(ctl).Frame1[1]->isEnabled());
    EXPECT_FALSE(controls(ctl).Command2[1]->isEnabled());
    EXPECT_FALSE(controls(ctl).Frame6->isEnabled());
    QTest::mouseClick(controls(ctl).Check1, Qt::LeftButton);
    EXPECT_TRUE(controls(ctl).Frame1[1]->isEnabled() && controls(ctl).Command2[1]->isEnabled() &&
                controls(ctl).Frame6->isEnabled());
    EXPECT_FALSE(controls(ctl).grpQ_Tape->isEnabled()); // no speech
    // Still 604 and still stop 3: clearing hides the display but keeps the stop and the late-night
    // setting.
    EXPECT_EQ(controls(panel).Degit[2]->accessibleName(), QStringLiteral("604"));
    EXPECT_EQ(controls(panel).ChimeiCtl->accessibleName(), QStringLiteral("停留所3"));
}

} // namespace
