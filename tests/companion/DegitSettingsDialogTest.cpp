/*
 * Checks a modal settings dialog in two ways: directly, through child widgets looked up by object
 * name, and through a companion whose execDialog is overridden so that no test waits for a user.
 * The scripted answer edits the widgets and returns a result code. Call_dlg100 then returns 1 with
 * the edited values in the caller's variables, or 0 with those variables as they were.
 */
#include "companion/DegitSettingsDialog.h"
#include "companion/DialogCompanion.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives null when no spin box has this object name, and the tests use the result unchecked, so a
// renamed widget crashes them.
QSpinBox* spin(QWidget& dialog, const char* name) {
    return dialog.findChild<QSpinBox*>(QString::fromLatin1(name));
}

QAbstractButton* choice(QWidget& dialog, int mode) {
    return dialog.findChild<QAbstractButton*>(QStringLiteral("zeroMode%1").arg(mode));
}

TEST(DegitSettingsDialogTest, ShowsTheDigitsSettingsWithinTheirRanges) {
    QWidget owner;
    DegitSettingsDialog dialog(&owner, 4, 2, 1, 3);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.parentWidget(), &owner);
    EXPECT_EQ(dialog.findChild<QLabel*>("keta")->text(), "4");
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(choice(dialog, mode)->isChecked(), mode == 2) << mode;
    // Both upper limits follow the digit count of 4: shift stops one below it, fillZero reaches
    // it.
    EXPECT_EQ(spin(dialog, "shift")->minimum(), 0);
    EXPECT_EQ(spin(dialog, "shift")->maximum(), 3);
    EXPECT_EQ(spin(dialog, "fillZero")->minimum(), 0);
    EXPECT_EQ(spin(dialog, "fillZero")->maximum(), 4);
    EXPECT_EQ(dialog.zeroMode(), 2);
    EXPECT_EQ(dialog.shift(), 1);
    EXPECT_EQ(dialog.fillZero(), 3);
}

TEST(DegitSettingsDialogTest, ReadsBackWhatTheUserSet) {
    DegitSettingsDialog dialog(nullptr, 4, 0, 0, 0);
    choice(dialog, 3)->click();
    spin(dialog, "shift")->setValue(2);
    spin(dialog, "fillZero")->setValue(4);
    EXPECT_EQ(dialog.zeroMode(), 3);
    EXPECT_EQ(dialog.shift(), 2);
    EXPECT_EQ(dialog.fillZero(), 4);
}

TEST(DegitSettingsDialogTest, RestoredValuesOutsideTheRangesAreHeldToThem) {
    // With 2 digits the shift of 9 comes down to 1 and the fill of -1 goes up to 0, while mode 7
    // matches none of the four buttons.
    DegitSettingsDialog dialog(nullptr, 2, 7, 9, -1);
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_FALSE(choice(dialog, mode)->isChecked()) << mode;
    EXPECT_EQ(dialog.zeroMode(), 7); // no choice made: as it came
    EXPECT_EQ(dialog.shift(), 1);
    EXPECT_EQ(dialog.fillZero(), 0);
}

// Answers the dialog in place of the user.
class ScriptedDialogCompanion final : public DialogCompanion {
public:
    std::function<int(DegitSettingsDialog&)> answer;
    QWidget* shownOwner = nullptr;

protected:
    int execDialog(QDialog& dialog) override {
        shownOwner = dialog.parentWidget();
        // The cast is unchecked, so it holds only while the companion under test runs no other
        // kind of dialog through here. An answer must be set first, as calling an empty
        // std::function throws.
        return answer(static_cast<DegitSettingsDialog&>(dialog));
    }
};

class DialogCompanionTest : public testing::Test {
protected:
    QWidget owner;
    ScriptedDialogCompanion companion;
    qint16 zeroMode = 1, shift = 0, fillZero = 2;

    static int editAnd(DegitSettingsDialog& dialog, int result) {
        // The edits 2, 3, 1 differ from the starting 1, 0, 2 and from one another, so a value left
        // out or swapped on the way back shows.
        choice(dialog, 2)->click();
        spin(dialog, "shift")->setValue(3);
        spin(dialog, "fillZero")->setValue(1);
        return result;
    }
};

TEST_F(DialogCompanionTest, AcceptedDialogHandsTheEditedValuesBack) {
    companion.answer = [](DegitSettingsDialog& d) { return editAnd(d, QDialog::Accepted); };
    EXPECT_EQ(companion.Call_dlg100(&owner, 4, zeroMode, shift, fillZero), 1);
    EXPECT_EQ(companion.shownOwner, &owner);
    EXPECT_EQ(zeroMode, 2);
    EXPECT_EQ(shift, 3);
    EXPECT_EQ(fillZero, 1);
}

TEST_F(DialogCompanionTest, CancelledDialogHandsTheValuesBackUnchanged) {
    // The widgets are edited before the rejection, so unchanged variables prove that the edits
    // were dropped.
    companion.answer = [](DegitSettingsDialog& d) { return editAnd(d, QDialog::Rejected); };
    EXPECT_EQ(companion.Call_dlg100(&owner, 4, zeroMode, shift, fillZero), 0);
    EXPECT_EQ(zeroMode, 1);
    EXPECT_EQ(shift, 0);
    EXPECT_EQ(fillZero, 2);
}

} // namespace
