/*
 * Sends simulated key clicks to the panel and control panel windows and checks which control panel
 * button each key presses and how the route moves. The fixture starts the application, then
 * records each button click in one shared list. Tests that need a route enter it by keys first,
 * and tests that count presses empty the list just before the keys they examine. A table of keys
 * runs once per window, while separate tests cover focus, disabled controls, the entry frame in
 * front, tool tips and open dialogs.
 */
#include "ControlPanelControls.h"
#include "FakeApplication.h"
#include "TestNames.h"
#include "app/KeyboardShortcuts.h"
#include "settings/FolderPage.h"
#include "settings/frmOption.h"
#include "windows/DigitList.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

enum class Target { Panel, ControlPanel };

// The sample routes, set through the keys as a user would: R 1 S 1 Enter.
class KeyboardTest : public FakeApplicationTest {
protected:
    frmCtl& ctl = app.controlPanel();
    // Buttons in the order they were clicked, whether by key or by mouse. Entering a route adds
    // its own presses, so clear this before counting.
    std::vector<QAbstractButton*> pressed;

    // Recording is connected after start(), so clicks during start-up are not listed, nor are
    // those of a button created later. The signal is clicked, which setChecked() does not emit, so
    // a state changed by code does not count as a press.
    void SetUp() override {
        app.options().folderPage().Text2[0]->setText(QStringLiteral(SAMPLES_DIR));
        app.options().folderPage().Text2[1]->setText(QStringLiteral(SAMPLES_DIR));
        app.start();
        for (QAbstractButton* button : ctl.findChildren<QAbstractButton*>())
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [this, button] { pressed.push_back(button); });
    }

    QWidget& window(Target target) {
        // The casts give both branches of the conditional the same type, which two different
        // window classes would not have by themselves.
        return target == Target::Panel ? static_cast<QWidget&>(app.panel()) : static_cast<QWidget&>(ctl);
    }
    // Each key goes to the window itself, not to the child that has the focus. A test about focus
    // must therefore send its key to the child directly.
    void type(Target target, std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
        QWidget& w = window(target);
        QApplication::setActiveWindow(&w);
        for (const auto& [key, modifiers] : keys)
            QTest::keyClick(&w, key, modifiers);
    }
    // Leaves the route at stop index 0 and the presses of these keys in the recorded list.
    void setRouteOne(Target target) {
        type(target,
             {{Qt::Key_R, {}}, {Qt::Key_1, {}}, {Qt::Key_S, {}}, {Qt::Key_1, {}}, {Qt::Key_Return, {}}});
    }
};

TEST_F(KeyboardTest, RouteSetAndStepsFromEitherWindow) {
    setRouteOne(Target::ControlPanel);
    EXPECT_EQ(controls(ctl).Label2[0]->text(), QStringLiteral("1"));
    // The steps below count from index 0, so the test ends here if the route was not set.
    ASSERT_EQ(app.route().CurrentStop, 0);
    type(Target::ControlPanel, {{Qt::Key_Right, {}}, {Qt::Key_Right, {}}});
    EXPECT_EQ(app.route().CurrentStop, 2); // stop 3
    // Space steps forward from 2 to 3, then two PageUps step back to 1, although the earlier steps
    // were typed in the other window.
    type(Target::Panel, {{Qt::Key_Space, {}}, {Qt::Key_PageUp, {}}, {Qt::Key_PageUp, {}}});
    EXPECT_EQ(app.route().CurrentStop, 1);
    type(Target::Panel, {{Qt::Key_PageDown, {}}, {Qt::Key_Left, {}}});
    EXPECT_EQ(app.route().CurrentStop, 1);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // A function rather than a pointer, because the table is built before any window exists; each
    // test looks the control up in its own window.
    std::function<QAbstractButton*(frmCtl&)> control;
};

class KeyTableTest : public KeyboardTest,
                     public ::testing::WithParamInterface<std::tuple<KeyCase, Target>> {};

TEST_P(KeyTableTest, EachKeyPressesItsControlOnce) {
    const auto& [c, target] = GetParam();
    // The step buttons are disabled until a route is set, so their rows would press nothing
    // without this. It is typed in the control panel even when the key under test goes to the
    // panel.
    setRouteOne(Target::ControlPanel);
    pressed.clear();
    type(target, {{c.key, c.modifiers}});
    // Must stop the test on failure, since front() of an empty vector is undefined.
    ASSERT_EQ(pressed.size(), 1u) << c.name;
    EXPECT_EQ(pressed.front(), c.control(ctl)) << c.name;
}

// Each row is run for both windows, so 18 rows give 36 tests. B expects Option4[1] because a fresh
// start has Option4[0] chosen and the key moves on by one.
const KeyCase kKeys[] = {
    {"0", Qt::Key_0, {}, [](frmCtl& c) { return controls(c).CommandButton1[0]; }},
    {"7", Qt::Key_7, {}, [](frmCtl& c) { return controls(c).CommandButton1[7]; }},
    {"keypad 9", Qt::Key_9, Qt::KeypadModifier, [](frmCtl& c) { return controls(c).CommandButton1[9]; }},
    {"R", Qt::Key_R, {}, [](frmCtl& c) { return controls(c).CommandButton1[10]; }},
    {"S", Qt::Key_S, {}, [](frmCtl& c) { return controls(c).CommandButton1[11]; }},
    {"Return", Qt::Key_Return, {}, [](frmCtl& c) { return controls(c).Command1[1]; }},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, [](frmCtl& c) { return controls(c).Command1[1]; }},
    {"Right", Qt::Key_Right, {}, [](frmCtl& c) { return controls(c).Command2[1]; }},
    {"Space", Qt::Key_Space, {}, [](frmCtl& c) { return controls(c).Command2[1]; }},
    {"PageDown", Qt::Key_PageDown, {}, [](frmCtl& c) { return controls(c).Command2[1]; }},
    {"Left", Qt::Key_Left, {}, [](frmCtl& c) { return controls(c).Command2[0]; }},
    {"PageUp", Qt::Key_PageUp, {}, [](frmCtl& c) { return controls(c).Command2[0]; }},
    {"N", Qt::Key_N, {}, [](frmCtl& c) { return controls(c).Check2; }},
    {"D", Qt::Key_D, {}, [](frmCtl& c) { return controls(c).Check1; }},
    {"T", Qt::Key_T, {}, [](frmCtl& c) { return controls(c).cmdTapeNext; }},
    {"Shift+T", Qt::Key_T, Qt::ShiftModifier, [](frmCtl& c) { return controls(c).cmdTapeBack; }},
    {"Esc", Qt::Key_Escape, {}, [](frmCtl& c) { return controls(c).cmdTapeStop; }},
    {"B", Qt::Key_B, {}, [](frmCtl& c) { return controls(c).Option4[1]; }},
};

INSTANTIATE_TEST_SUITE_P(BothWindows, KeyTableTest,
                         ::testing::Combine(::testing::ValuesIn(kKeys),
                                            ::testing::Values(Target::Panel, Target::ControlPanel)),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, which
                             // "Shift+T" and "keypad 9" break, hence testName(). The suffix keeps
                             // the two runs of a row apart, as names must be unique.
                             return testName(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Target::Panel ? "_Panel" : "_Ctl");
                         });

// A list, bar or drop-down list with the focus does not keep the keys for itself.
TEST_F(KeyboardTest, KeysReachTheirControlsWhateverHasTheFocus) {
    setRouteOne(Target::ControlPanel);
    const std::array<QWidget*, 4> focusable{controls(ctl).List2[0], controls(ctl).HScroll1[0],
                                            controls(ctl).Combo1, controls(ctl).Command4};
    for (QWidget* focus : focusable) {
        // Read anew for each widget, as the route moves on each time: from 0 to 4 over the four
        // widgets.
        const int before = app.route().CurrentStop;
        QApplication::setActiveWindow(&ctl);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Right);
        EXPECT_EQ(app.route().CurrentStop, before + 1) << focus->metaObject()->className();
    }
    // Right is also a scroll bar's own step key, so its value is checked as well as the stop.
    EXPECT_EQ(controls(ctl).HScroll1[0]->value(), 1);
}

TEST_F(KeyboardTest, DisabledControlsAreNotPressed) {
    // Before any route the step keys do nothing; with 表示消去 on, entry and steps are locked.
    type(Target::Panel, {{Qt::Key_Right, {}}, {Qt::Key_Left, {}}, {Qt::Key_D, {}}});
    EXPECT_TRUE(pressed.empty());
    setRouteOne(Target::Panel);
    // The same key pressed nothing above; with a route set it now works.
    type(Target::Panel, {{Qt::Key_D, {}}});
    ASSERT_TRUE(controls(ctl).Check1->isChecked());
    pressed.clear();
    type(Target::ControlPanel, {{Qt::Key_Right, {}},
                                {Qt::Key_R, {}},
                                {Qt::Key_5, {}},
                                {Qt::Key_Return, {}},
                                {Qt::Key_N, {}},
                                {Qt::Key_T, {}}});
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(app.route().CurrentStop, 0);
    // Check1 stays enabled while the rest is locked, so a second D can lift the lock.
    type(Target::ControlPanel, {{Qt::Key_D, {}}});
    EXPECT_FALSE(controls(ctl).Check1->isChecked());
}

TEST_F(KeyboardTest, TheEntryKeysFollowTheFrameInFront) {
    ctl.Frame1_DblClick(1); // the digit lists in front
    pressed.clear();
    type(Target::ControlPanel, {{Qt::Key_R, {}}, {Qt::Key_3, {}}, {Qt::Key_Return, {}}});
    // Only Return counts: R and 3 press nothing while the lists are in front, and Return goes to
    // Command1[0] instead of the keypad's Command1[1].
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed.front(), controls(ctl).Command1[0]);
    EXPECT_TRUE(controls(ctl).Label2[0]->text().isEmpty());
    // The digits are left to the list that has the focus.
    controls(ctl).List2[4]->setFocus();
    QTest::keyClick(controls(ctl).List2[4], Qt::Key_7);
    EXPECT_EQ(controls(ctl).List2[4]->currentRow(), 7);
    ctl.Frame1_DblClick(0); // the keypad in front again
    // The label shows the digit as soon as it is typed, before Return.
    type(Target::ControlPanel, {{Qt::Key_R, {}}, {Qt::Key_4, {}}});
    EXPECT_EQ(controls(ctl).Label2[0]->text(), QStringLiteral("4"));
}

// A settings file may store a frame index that names no frame: the frames then stay as they are,
// the keypad in front, and Return presses its リセット.
TEST_F(KeyboardTest, ReturnWithAStoredFrameThatIsNoFramePressesTheKeypadsReset) {
    ctl.setHiddenEntryFrame(5);
    pressed.clear();
    type(Target::ControlPanel, {{Qt::Key_Return, {}}});
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed.front(), controls(ctl).Command1[1]);
}

TEST_F(KeyboardTest, BacklightKeyCyclesAndToolTipsNameTheKeys) {
    // Two presses go from Option4[0] through [1] to [2]; the third, below, wraps round to [0].
    type(Target::Panel, {{Qt::Key_B, {}}, {Qt::Key_B, {}}});
    EXPECT_TRUE(controls(ctl).Option4[2]->isChecked());
    type(Target::Panel, {{Qt::Key_B, {}}});
    EXPECT_TRUE(controls(ctl).Option4[0]->isChecked());
    // The key's name can be spelled either way in the tool tip, so both spellings pass.
    EXPECT_TRUE(controls(ctl).Command2[1]->toolTip().contains(QStringLiteral("PgDown")) ||
                controls(ctl).Command2[1]->toolTip().contains(QStringLiteral("Page Down")))
        << controls(ctl).Command2[1]->toolTip().toStdString();
    EXPECT_TRUE(controls(ctl).Check4->toolTip().startsWith(QStringLiteral("整理券プレビューを開きます")));
}

// Every control says in a line what it does, and names its keys below where it has any.
TEST_F(KeyboardTest, EveryControlsToolTipSaysWhatItDoesAndItsKeys) {
    const ControlPanelControls c = controls(ctl);
    // The text is how the second line of the tool tip must begin; nullptr means the control has no
    // key and its tip must be a single line.
    const std::pair<QAbstractButton*, const char*> cases[] = {
        {c.CommandButton1[1], "キー: 1"},
        {c.CommandButton1[10], "キー: R"},
        {c.CommandButton1[11], "キー: S"},
        {c.Command1[1], "キー: Return"},
        {c.Command2[1], "キー: Right"},
        {c.Command2[0], "キー: Left"},
        {c.Check1, "キー: D"},
        {c.Check2, "キー: N"},
        {c.cmdTapeNext, "キー: T"},
        {c.cmdTapeStop, "キー: Esc"},
        {c.Option4[1], "キー: B"},
        {c.Command4, nullptr},
        {c.Command8, nullptr},
        {c.cmdTapeSet, nullptr},
        {c.cmdTapeBack, "キー: Shift+T"},
    };
    for (const auto& [control, keys] : cases) {
        const QStringList lines = control->toolTip().split(QLatin1Char('\n'));
        SCOPED_TRACE(control->toolTip().toStdString());
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_FALSE(lines.front().startsWith(QStringLiteral("キー"))); // what it does comes first
        EXPECT_GE(lines.front().size(), 4);
        if (keys) {
            // Only the beginning is compared, so more keys may follow, as for Command2[1], which
            // Right, Space and PageDown all press. The size is tested first so that lines[1]
            // exists.
            EXPECT_TRUE(lines.size() > 1 && lines[1].startsWith(QString::fromUtf8(keys)));
        } else {
            EXPECT_EQ(lines.size(), 1);
        }
    }
    for (QWidget* w : ctl.findChildren<QWidget*>()) {
        // Leaves out the parts Qt builds inside other widgets, such as a list's own scroll bars,
        // whose grandparent is the list. A control whose parent has no parent widget is left out
        // too.
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w) ||
             qobject_cast<QScrollBar*>(w) || qobject_cast<QComboBox*>(w)) &&
            w->parentWidget() && !qobject_cast<QScrollBar*>(w->parentWidget()) &&
            !w->parentWidget()->inherits("QAbstractScrollArea") && w->parentWidget()->parentWidget() &&
            !w->parentWidget()->parentWidget()->inherits("QAbstractScrollArea")) {
            EXPECT_FALSE(w->toolTip().isEmpty()) << w->accessibleName().toStdString();
        }
    }
}

TEST_F(KeyboardTest, NoKeyReachesTheWindowsWhileADialogIsOpen) {
    // Shows that the callback really ran; without it the checks at the end would also pass if no
    // dialog had opened.
    bool dialogSawKeys = false;
    // Called while the click on Command4 below is still being handled, with the dialog made the
    // active window before the keys are sent.
    fake.dialogs.answer = [&](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        pressed.clear();
        QTest::keyClick(&dialog, Qt::Key_B);
        QTest::keyClick(&dialog, Qt::Key_R);
        dialogSawKeys = true;
        return 0;
    };
    QTest::mouseClick(controls(ctl).Command4, Qt::LeftButton);
    ASSERT_TRUE(dialogSawKeys);
    // A B that got through would have moved the choice to Option4[1].
    EXPECT_TRUE(controls(ctl).Option4[0]->isChecked());
    EXPECT_TRUE(controls(ctl).Label2[0]->text().isEmpty());
}

} // namespace
