/*
 * Drives the options dialog through its public controls and checks what the user would see and
 * what the program would read back. Most tests build a bare dialog on a fake clock and a fake
 * companion: the test puts the chooser's answer in the companion, clicks a button, then looks at
 * the control and at the call the companion recorded. Settings are read back with read<Record>(),
 * which works from a table tying each field to a named control. Clicks and changes made from code
 * are both used, because the dependent controls must react to either. The last tests start the
 * whole application, to show that the panel takes new colours when OK is pressed and not before.
 */
#include "FakeApplication.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "PanelWindowControls.h"
#include "app/Application.h"
#include "controls/ChimeiCtlB.h"
#include "controls/QDegit.h"
#include "settings/ColourButton.h"
#include "settings/DigitPage.h"
#include "settings/FolderPage.h"
#include "settings/PanelPage.h"
#include "settings/SoundPage.h"
#include "settings/StopNamePage.h"
#include "settings/TicketPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "windows/Form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The clock and the companion are declared before the dialog because it is constructed from them,
// and members are built in declaration order and destroyed in reverse. The dialog sees answers set
// on the companion later, so a test can change them between clicks.
class OptionsDialogTest : public ::testing::Test {
protected:
    FakeClock clock;
    FakeCompanion companion;
    frmOption dialog{clock, companion};

    // The index of the one page in front, -1 when none or several are.
    int frontPage() const { return frontOf(dialog.Frame1); }
    // The sound page has its own set of frames inside the main page, so which of them is in front
    // is a separate question from frontPage().
    int frontSoundPage() const { return frontOf(dialog.soundPage().Frame2); }

    // Works for an array of any length, so the main pages and the sound page share it. With frames
    // 0 and 3 shown, front becomes 0, then the second find returns -1; with none shown the initial
    // -1 comes back.
    template <std::size_t N> static int frontOf(const std::array<QGroupBox*, N>& frames) {
        int front = -1;
        for (std::size_t i = 0; i < N; ++i) {
            // isHidden() reports the frame's own state. isVisible() would be false for every frame
            // until the dialog itself is shown, and many tests never show it.
            if (!shown(frames[i]))
                continue;
            if (front >= 0)
                return -1;
            front = static_cast<int>(i);
        }
        return front;
    }

    // Shown within its page, whether or not the page is in front.
    static bool shown(const QWidget* widget) { return !widget->isHidden(); }
};

// The last loop counts on QRect::bottom() being y + height - 1: a button 56 high at y = 0 has its
// bottom at 55, so the next one must start at 56, with no gap and no overlap.
TEST_F(OptionsDialogTest, IsAFixedGreyDialogWhoseOnlyButtonIsOk) {
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
    EXPECT_EQ(dialog.size(), QSize(638, 374));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(dialog.Command4->text(), QStringLiteral("OK"));

    // The captions are compared character for character, so the full-width spaces in the first and
    // last ones count.
    const std::array<QString, 6> captions{QStringLiteral("運賃データと　放送用データ"),
                                          QStringLiteral("パネルと整理券番号表示"),
                                          QStringLiteral("デジタル部品と情報用数字"),
                                          QStringLiteral("停名の設定"),
                                          QStringLiteral("サウンド"),
                                          QStringLiteral("　　整理券　　　プレビュー")};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(dialog.Option1[i]->text(), captions[i]) << i;
        EXPECT_TRUE(dialog.Option1[i]->isCheckable()) << i;
        EXPECT_EQ(dialog.Option1[i]->size(), QSize(83, 56)) << i;
        // Each page is brought to the front before its frame is measured; the size is not read
        // from a page that is still behind.
        dialog.Option1[i]->click();
        EXPECT_EQ(dialog.Frame1[i]->size(), QSize(533, 333)) << i; // the page in front
    }
    // Down the left edge, top to bottom in index order, each below the one before.
    for (std::size_t i = 1; i < captions.size(); ++i)
        EXPECT_EQ(dialog.Option1[i]->y(), dialog.Option1[i - 1]->geometry().bottom() + 1) << i;
}

// Each field of the options' records names the control that holds it; the control is of the kind
// its type is kept in.
template <typename Record> void expectEverySourceIsAControlOfItsKind(const frmOption& dialog) {
    // A failed ASSERT leaves only this function, so one missing control skips the remaining fields
    // of its record while the caller goes on to the next record.
    for (const Field<Record>& field : FieldsOf<Record>::fields) {
        // Built from pointer and length, so the name in the table need not end in a null
        // character.
        const QString source =
            QString::fromLatin1(field.source.data(), static_cast<qsizetype>(field.source.size()));
        const QWidget* control = dialog.control(field.source);
        ASSERT_NE(control, nullptr) << source.toStdString();
        switch (field.type) {
        // A text option may sit in a label as well as in an edit box, so either kind passes.
        case FieldType::Text:
            EXPECT_TRUE(qobject_cast<const QLineEdit*>(control) || qobject_cast<const QLabel*>(control))
                << source.toStdString();
            break;
        case FieldType::Check:
            EXPECT_TRUE(qobject_cast<const QCheckBox*>(control)) << source.toStdString();
            break;
        // Flag and Check are separate types because they are stored differently: a selected radio
        // button reads as kFlagSelected, a ticked box as 1.
        case FieldType::Flag:
            EXPECT_TRUE(qobject_cast<const QRadioButton*>(control)) << source.toStdString();
            break;
        case FieldType::Index:
            EXPECT_TRUE(qobject_cast<const QComboBox*>(control)) << source.toStdString();
            break;
        case FieldType::Colour:
            EXPECT_TRUE(qobject_cast<const ColourButton*>(control)) << source.toStdString();
            break;
        // These types are listed by name and there is no default branch, so a compiler that checks
        // switches over enumerations can point here when a new field type is added.
        case FieldType::Int16:
        case FieldType::Int32:
        case FieldType::Position:
            ADD_FAILURE() << "no option is kept as a plain number: " << source.toStdString();
            break;
        }
    }
}

// Each record type has to be listed here by hand; a new options record is not checked until it
// gets its own line.
TEST_F(OptionsDialogTest, EveryFieldOfTheOptionsNamesAControlOfItsKind) {
    expectEverySourceIsAControlOfItsKind<FolderInfo>(dialog);
    expectEverySourceIsAControlOfItsKind<PanelInfo>(dialog);
    expectEverySourceIsAControlOfItsKind<DegitInfo>(dialog);
    expectEverySourceIsAControlOfItsKind<ChimeiInfo>(dialog);
    expectEverySourceIsAControlOfItsKind<SoundInfo>(dialog);
    expectEverySourceIsAControlOfItsKind<SeirikenInfo>(dialog);
    expectEverySourceIsAControlOfItsKind<AddedInfo>(dialog);
    // A number in brackets picks an element of a control array, a bare name picks a single
    // control, and an unknown name gives null instead of failing.
    EXPECT_EQ(dialog.control("Option3(7)"), dialog.panelPage().Option3[7]);
    EXPECT_EQ(dialog.control("Label10"), dialog.ticketPage().Label10);
    EXPECT_EQ(dialog.control("Check9"), nullptr);
}

// The options are read from the controls at the moment of reading, in the file's form.
TEST_F(OptionsDialogTest, TheOptionsReadWhatTheControlsHoldNow) {
    // Only the synchronous button is set; the asynchronous one reads 0 below because the two
    // exclude each other.
    dialog.soundPage().Option6[SoundPage::PlaySync]->setChecked(true);
    dialog.digitPage().Check3[DigitPage::ShowDataColumn]->setChecked(true);
    // The option holds the zero-based list position, not the text: 149 is the last of 150 entries,
    // the one that reads "150".
    dialog.digitPage().Combo4[DigitPage::DataColumn]->setCurrentIndex(149);
    dialog.digitPage().Command8[DigitPage::Fore]->setBackColour(0x123456);
    dialog.ticketPage().txtSeiriPlgDir->setText(QStringLiteral("券.4SP"));
    // The record is a snapshot. Changing a control after this line would need another read() to be
    // seen.
    const SoundInfo sounds = dialog.read<SoundInfo>();
    EXPECT_EQ(sounds.StepSoundSync, kFlagSelected);
    EXPECT_EQ(sounds.StepSoundAsync, 0);
    const DegitInfo digits = dialog.read<DegitInfo>();
    EXPECT_EQ(digits.ShowDataColumn, 1);
    EXPECT_EQ(digits.DataColumn, 149);
    EXPECT_EQ(digits.DegitForeColor, 0x123456u);
    EXPECT_EQ(dialog.read<SeirikenInfo>().TicketPluginFile, QStringLiteral("券.4SP"));
}

// Nothing is shown or clicked here: the lists, the date and the sample digit must be ready as soon
// as the dialog is constructed.
TEST_F(OptionsDialogTest, LoadFillsTheListsAndShowsToday) {
    // Entry i reads i + 1, so checking the first and last texts together with the count pins both
    // ends of the range 1 to 70.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(dialog.digitPage().Combo4[i]->count(), 70) << i;
        EXPECT_EQ(dialog.digitPage().Combo4[i]->itemText(0), QStringLiteral("1")) << i;
        EXPECT_EQ(dialog.digitPage().Combo4[i]->itemText(69), QStringLiteral("70")) << i;
        EXPECT_EQ(dialog.digitPage().Combo4[i]->currentIndex(), 0) << i;
    }
    // The fifth information list differs from the other four: it runs to 150, like the list on the
    // sound page.
    for (QComboBox* list : {dialog.soundPage().Combo1, dialog.digitPage().Combo4[4]}) {
        EXPECT_EQ(list->count(), 150);
        EXPECT_EQ(list->itemText(149), QStringLiteral("150"));
        EXPECT_EQ(list->currentIndex(), 0);
    }
    ASSERT_EQ(dialog.panelPage().Combo2->count(), 12);
    EXPECT_EQ(dialog.panelPage().Combo2->itemText(0), QStringLiteral("1,2,3... 70 （既定の表示）"));
    EXPECT_EQ(dialog.panelPage().Combo2->itemText(1), QStringLiteral("0,1,2... 69"));
    EXPECT_EQ(dialog.panelPage().Combo2->itemText(9), QStringLiteral("「券無し」、2,3... 70"));
    EXPECT_EQ(dialog.panelPage().Combo2->itemText(10), QStringLiteral("(無地)、1,2... 69"));
    EXPECT_EQ(dialog.panelPage().Combo2->currentIndex(), 0);
    ASSERT_EQ(dialog.stopNamePage().Combo3->count(), 5);
    EXPECT_EQ(dialog.stopNamePage().Combo3->itemText(0), QStringLiteral("ゴシック体"));
    EXPECT_EQ(dialog.stopNamePage().Combo3->itemText(4), QStringLiteral("英数字はゴシック、それ以外は明朝"));
    // Unlike the lists above, this one starts with nothing selected, which Qt reports as -1. Code
    // that reads the index must allow for that.
    EXPECT_EQ(dialog.stopNamePage().Combo3->currentIndex(), -1);
    EXPECT_EQ(dialog.read<SeirikenInfo>().FixedDate, QStringLiteral("2009/12/19"));

    EXPECT_EQ(dialog.digitPage().Q_Degit1->Value().toString(), QStringLiteral("123"));
    EXPECT_FALSE(dialog.digitPage().Q_Degit1->UserSet());
    EXPECT_EQ(dialog.digitPage().Q_Degit1->DegitSize(), 0);
    EXPECT_EQ(dialog.digitPage().Q_Degit1->size(), QSize(52, 20));
}

// Does without the fixture because the clock must be set before the dialog is constructed, which
// is when the date is taken. The fifth of March must give 2009/03/05, not 2009/3/5, and one minute
// to midnight must not move it to the next day.
TEST(OptionsDialogDateTest, TodayHasTwoDigitMonthAndDay) {
    FakeClock clock;
    clock.fixed = QDateTime(QDate(2009, 3, 5), QTime(23, 59));
    FakeCompanion companion;
    frmOption dialog(clock, companion);
    EXPECT_EQ(dialog.read<SeirikenInfo>().FixedDate, QStringLiteral("2009/03/05"));
}

// Describes the dialog by itself, before the application applies its start-up defaults; those tick
// Check1, which is still off here.
TEST_F(OptionsDialogTest, StartsWithTheDefaultChoicesAndTheDependentControlsOff) {
    EXPECT_EQ(frontPage(), 0);
    EXPECT_TRUE(dialog.Option1[0]->isChecked());
    EXPECT_EQ(frontSoundPage(), 1);
    EXPECT_TRUE(dialog.soundPage().Option5[1]->isChecked());

    // Four of these buttons can be selected at once because they belong to separate exclusive
    // groups: 1 is the alternative to 0, and 6 the alternative to 7.
    for (std::size_t i : {0u, 7u, 3u, 4u})
        EXPECT_TRUE(dialog.panelPage().Option3[i]->isChecked()) << i;
    for (std::size_t i : {1u, 6u, 2u, 5u})
        EXPECT_FALSE(dialog.panelPage().Option3[i]->isChecked()) << i;
    EXPECT_TRUE(isSelected(dialog.read<SoundInfo>().StepSoundAlways));
    EXPECT_TRUE(isSelected(dialog.read<SoundInfo>().PreSoundAlways));
    EXPECT_FALSE(isSelected(dialog.read<SoundInfo>().StepSoundByColumn));
    EXPECT_FALSE(isSelected(dialog.read<SoundInfo>().PreSoundByFlag));
    EXPECT_TRUE(isSelected(dialog.read<SoundInfo>().StepSoundAsync));
    EXPECT_FALSE(isSelected(dialog.read<SoundInfo>().StepSoundSync));
    EXPECT_TRUE(dialog.soundPage().Option7[0]->isChecked());
    EXPECT_TRUE(isSelected(dialog.read<SeirikenInfo>().DateAtPrint));
    for (QCheckBox* box : {dialog.panelPage().Check1, dialog.panelPage().Check2, dialog.stopNamePage().Check4,
                           dialog.ticketPage().chkUseSeiriPrev})
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();

    EXPECT_FALSE(dialog.panelPage().Frame3->isEnabled());
    for (QComboBox* list : dialog.digitPage().Combo4)
        EXPECT_FALSE(list->isEnabled());
    // The fifth box depends on the first, so it starts disabled while the other four can be used.
    EXPECT_FALSE(dialog.digitPage().Check3[4]->isEnabled());
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(dialog.digitPage().Check3[i]->isEnabled()) << i;
    // These frames must be both disabled and hidden. The two states are independent in Qt, so each
    // is checked.
    for (QGroupBox* frame :
         {dialog.panelPage().Frame6[0], dialog.panelPage().Frame6[1], dialog.panelPage().Frame6[2],
          dialog.ticketPage().Frame10, dialog.ticketPage().Frame7}) {
        EXPECT_FALSE(frame->isEnabled()) << frame->title().toStdString();
        EXPECT_FALSE(shown(frame)) << frame->title().toStdString();
    }

    // Pairs each colour button with its starting colour. The three Command8 values come back below
    // on the sample digit, which must match its buttons from the start.
    const std::vector<std::pair<ColourButton*, quint32>> colours{
        {dialog.panelPage().Command5[0], 0xFFFFFF},    {dialog.panelPage().Command5[1], 0xC0FFC0},
        {dialog.panelPage().Command5[2], 0x80C0FF},    {dialog.digitPage().Command8[0], 0x808080},
        {dialog.digitPage().Command8[1], 0x969696},    {dialog.digitPage().Command8[2], 0x72D2F8},
        {dialog.stopNamePage().Command9[0], 0x808080}, {dialog.stopNamePage().Command9[1], 0x00FFFF}};
    for (const auto& [button, colour] : colours)
        EXPECT_EQ(button->backColour(), colour);
    // Command8 maps onto the sample digit by position: 0 is the background, 1 the base foreground,
    // 2 the digit itself.
    EXPECT_EQ(dialog.digitPage().Q_Degit1->BackColor(), 0x808080u);
    EXPECT_EQ(dialog.digitPage().Q_Degit1->BaseForeColor(), 0x969696u);
    EXPECT_EQ(dialog.digitPage().Q_Degit1->DegitForeColor(), 0x72D2F8u);
}

// Page 0 is in front at the start, so the order begins elsewhere and ends with 0; that way each
// click has to change the page.
TEST_F(OptionsDialogTest, PageButtonsBringTheirPageToTheFront) {
    for (int i : {5, 2, 4, 1, 3, 0}) {
        dialog.Option1[static_cast<std::size_t>(i)]->click();
        EXPECT_EQ(frontPage(), i);
        for (std::size_t j = 0; j < dialog.Option1.size(); ++j)
            EXPECT_EQ(dialog.Option1[j]->isChecked(), static_cast<int>(j) == i) << i << " " << j;
    }
    // Page 1 is the one in front here at first, so 0 is clicked before 1 for both clicks to have
    // an effect.
    dialog.soundPage().Option5[0]->click();
    EXPECT_EQ(frontSoundPage(), 0);
    EXPECT_FALSE(dialog.soundPage().Option5[1]->isChecked());
    dialog.soundPage().Option5[1]->click();
    EXPECT_EQ(frontSoundPage(), 1);
    // Setting a page button from code is the same as clicking it.
    dialog.Option1[3]->setChecked(true);
    // The page follows the button's checked state, not the mouse click, so code that restores a
    // setting gets the same result.
    EXPECT_EQ(frontPage(), 3);
}

// OK only hides the dialog. The same object is shown again, so both the main page and the page
// inside the sound page must be where the user left them.
TEST_F(OptionsDialogTest, KeepsThePagesInFrontBetweenShowings) {
    dialog.show();
    dialog.Option1[4]->click();
    dialog.soundPage().Option5[0]->click();
    dialog.Command4->click();
    ASSERT_FALSE(dialog.isVisible());
    dialog.show();
    EXPECT_EQ(frontPage(), 4);
    EXPECT_EQ(frontSoundPage(), 0);
}

// The handler has to run while the dialog is still up. visibleWhileRunning starts false, so the
// test also fails if the handler is never called.
TEST_F(OptionsDialogTest, OkRunsTheHandlerThenHides) {
    int runs = 0;
    bool visibleWhileRunning = false;
    // The handler refers to locals of this test while the dialog belongs to the fixture and
    // outlives them, so OK must not be pressed after the test body ends.
    dialog.setOkHandler([&] {
        ++runs;
        visibleWhileRunning = dialog.isVisible();
    });
    dialog.show();
    dialog.Command4->click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(visibleWhileRunning);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Tries three ways out: the Escape key, which QDialog normally turns into a rejection, a close
// request, and reject() called directly. None may hide the dialog, and none may run the OK
// handler.
TEST_F(OptionsDialogTest, EscapeAndCloseRequestsLeaveItOpen) {
    int runs = 0;
    dialog.setOkHandler([&] { ++runs; });
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // close() returns false when the widget refuses the close event.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(runs, 0);
}

// In a QDialog, Enter in an edit box normally presses the default button, and push buttons there
// can become the default by themselves. An empty call list shows that no chooser was pressed, and
// the dialog still being visible shows that OK was not. Return and the keypad's Enter are
// different keys, so each is tried.
TEST_F(OptionsDialogTest, EnterInATextBoxPressesNoButton) {
    dialog.show();
    dialog.folderPage().Text2[0]->setFocus();
    QTest::keyClick(dialog.folderPage().Text2[0], Qt::Key_Return);
    // The sound page must be in front before its edit box can take the focus.
    dialog.Option1[4]->click();
    dialog.soundPage().txtSelectSound[0]->setFocus();
    QTest::keyClick(dialog.soundPage().txtSelectSound[0], Qt::Key_Enter);
    EXPECT_TRUE(companion.folderCalls.empty());
    EXPECT_TRUE(companion.fileCalls.empty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(OptionsDialogTest, Check1EnablesFrame3WhileTicked) {
    dialog.panelPage().Check1->click();
    EXPECT_TRUE(dialog.panelPage().Frame3->isEnabled());
    dialog.panelPage().Check1->click();
    EXPECT_FALSE(dialog.panelPage().Frame3->isEnabled());
    dialog.panelPage().Check1->setChecked(true); // as the start-up defaults and the settings file set it
    EXPECT_TRUE(dialog.panelPage().Frame3->isEnabled());
}

TEST_F(OptionsDialogTest, EachInformationCheckBoxEnablesItsLists) {
    // One row per box: the lists it must enable, and whether it also makes the fifth box usable.
    struct Case {
        std::size_t check;
        std::vector<std::size_t> lists;
        bool enablesFromZero;
    };
    // Box 3 is the only one here with two lists. When it is ticked, lists 3 and 4 must be enabled
    // and 0, 1 and 2 must stay disabled.
    const std::vector<Case> cases{{0, {0}, true}, {1, {1}, false}, {2, {2}, false}, {3, {3, 4}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        dialog.digitPage().Check3[c.check]->click();
        for (std::size_t list = 0; list < dialog.digitPage().Combo4.size(); ++list) {
            const bool expected = std::find(c.lists.begin(), c.lists.end(), list) != c.lists.end();
            EXPECT_EQ(dialog.digitPage().Combo4[list]->isEnabled(), expected) << list;
        }
        EXPECT_EQ(dialog.digitPage().Check3[4]->isEnabled(), c.enablesFromZero);
        // The second click unticks the box, which tests the way back and leaves everything
        // disabled for the next row.
        dialog.digitPage().Check3[c.check]->click();
        for (QComboBox* list : dialog.digitPage().Combo4)
            EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(dialog.digitPage().Check3[4]->isEnabled());
    }
}

// The fifth box follows the first one's tick but has no effect on the list. Since read() reports a
// tick even from a disabled box, whoever uses StopOrderFromZero cannot take it to mean that the
// stop order is shown.
TEST_F(OptionsDialogTest, CountingFromZeroIsUsableOnlyWithTheStopOrder) {
    dialog.digitPage().Check3[0]->click();
    dialog.digitPage().Check3[4]->click();
    EXPECT_TRUE(isTicked(dialog.read<DegitInfo>().StopOrderFromZero));
    EXPECT_TRUE(dialog.digitPage().Combo4[0]->isEnabled()); // ticking it enables or disables nothing
    dialog.digitPage().Check3[4]->click();
    EXPECT_TRUE(dialog.digitPage().Combo4[0]->isEnabled());
    EXPECT_TRUE(dialog.digitPage().Check3[4]->isEnabled());
    dialog.digitPage().Check3[4]->click();
    dialog.digitPage().Check3[0]->click();
    EXPECT_FALSE(dialog.digitPage().Combo4[0]->isEnabled());
    EXPECT_FALSE(dialog.digitPage().Check3[4]->isEnabled());
    EXPECT_TRUE(isTicked(dialog.read<DegitInfo>().StopOrderFromZero)); // disabled, its tick kept
    // Set from code, as the settings file does, the same reaction runs.
    dialog.digitPage().Check3[3]->setChecked(true);
    EXPECT_TRUE(dialog.digitPage().Combo4[3]->isEnabled());
    EXPECT_TRUE(dialog.digitPage().Combo4[4]->isEnabled());
}

TEST_F(OptionsDialogTest, AutomaticPanelsHideThePictureFramesAndKeepTheirChoices) {
    // Counts a frame only when it is both shown and enabled, so 3 means all frames are fully
    // usable.
    const auto framesShown = [&] {
        int count = 0;
        for (QGroupBox* frame : dialog.panelPage().Frame6)
            count += shown(frame) && frame->isEnabled() ? 1 : 0;
        return count;
    };
    dialog.panelPage().Option3[1]->click();
    EXPECT_EQ(framesShown(), 3);
    dialog.panelPage().Option3[6]->click();
    dialog.panelPage().txtSelectPanel[0]->setText(QStringLiteral("/panels/off.bmp"));
    EXPECT_EQ(framesShown(), 3); // a choice inside a frame keeps them shown
    EXPECT_FALSE(dialog.panelPage().Option3[7]->isChecked());

    dialog.panelPage().Option3[0]->click();
    EXPECT_EQ(framesShown(), 0);
    // A count of 0 could come from hiding alone, so the disabled state is checked separately.
    for (QGroupBox* frame : dialog.panelPage().Frame6)
        EXPECT_FALSE(frame->isEnabled());
    EXPECT_TRUE(dialog.panelPage().Option3[6]->isChecked());
    EXPECT_EQ(dialog.panelPage().txtSelectPanel[0]->text(), QStringLiteral("/panels/off.bmp"));

    // Going back to individual panels from code must bring the frames back with the earlier
    // choices, including the changed button 6 and the untouched 3 and 4.
    dialog.panelPage().Option3[1]->setChecked(true);
    EXPECT_EQ(framesShown(), 3);
    EXPECT_TRUE(dialog.panelPage().Option3[6]->isChecked());
    EXPECT_TRUE(dialog.panelPage().Option3[3]->isChecked());
    EXPECT_TRUE(dialog.panelPage().Option3[4]->isChecked());
    EXPECT_EQ(dialog.panelPage().txtSelectPanel[0]->text(), QStringLiteral("/panels/off.bmp"));
}

// An empty answer from the companion stands for a cancelled chooser. Each row is first given
// "/old", so an accepted answer has to replace existing text, and the cancel that follows must
// leave that answer in place.
TEST_F(OptionsDialogTest, FolderChoosersFillTheirFolderAndACancelKeepsIt) {
    for (std::size_t i = 0; i < dialog.folderPage().Command3.size(); ++i) {
        SCOPED_TRACE(i);
        dialog.folderPage().Text2[i]->setText(QStringLiteral("/old"));
        companion.folderAnswer = QStringLiteral("/data/路線%1").arg(i);
        dialog.folderPage().Command3[i]->click();
        EXPECT_EQ(dialog.folderPage().Text2[i]->text(), companion.folderAnswer);
        ASSERT_FALSE(companion.folderCalls.empty());
        // The chooser must be owned by the dialog, whichever button opened it.
        EXPECT_EQ(companion.folderCalls.back().owner, &dialog);
        EXPECT_EQ(companion.folderCalls.back().title, QStringLiteral("フォルダーを選択してください"));
        companion.folderAnswer.clear();
        dialog.folderPage().Command3[i]->click();
        EXPECT_EQ(dialog.folderPage().Text2[i]->text(), QStringLiteral("/data/路線%1").arg(i));
    }
    EXPECT_EQ(dialog.read<FolderInfo>().FareFolder, QStringLiteral("/data/路線0"));
}

TEST_F(OptionsDialogTest, FileChoosersFillTheirRowWithTheirFilterAndTitle) {
    // Descriptions and patterns alternate, separated by null characters, and a double null ends
    // the list. QStringLiteral takes its length from the literal, so the embedded nulls are part
    // of the string and of the comparison below.
    const QString soundFilter = QStringLiteral("Waveサウンド(*.wav)\0*.wav\0MP3サウンド(*.mp3)\0*.mp3\0"
                                               "MIDIシーケンス(*.mid)\0*.mid\0\0");
    const QString panelFilter = QStringLiteral("ビットマップ(*.bmp)\0*.bmp\0GIF画像(*.gif)\0*.gif\0"
                                               "JPEG画像(*.jpg)\0*.jpg\0\0");
    struct Row {
        QPushButton* button;
        QLineEdit* box;
        QString filter, title;
    };
    std::vector<Row> rows;
    dialog.panelPage().Option3[1]->click(); // the picture rows are usable only when set individually
    // The sound rows skip index 2, so from there on the position in this list is one less than the
    // control's index: index 10 is row 9. The three picture rows follow as 10 to 12.
    for (int k : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}) {
        const auto i = static_cast<std::size_t>(k);
        rows.push_back({dialog.soundPage().cmdSelectSound[i], dialog.soundPage().txtSelectSound[i],
                        soundFilter, QStringLiteral("サウンドの選択")});
    }
    for (std::size_t i = 0; i < 3; ++i)
        rows.push_back({dialog.panelPage().Command6[i], dialog.panelPage().txtSelectPanel[i], panelFilter,
                        QStringLiteral("パネル画像の選択")});

    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        const Row& row = rows[r];
        row.box->setText(QStringLiteral("before"));
        // The cancel comes first, while the box holds a known text that must survive it.
        companion.fileAnswer.clear();
        row.button->click();
        EXPECT_EQ(row.box->text(), QStringLiteral("before")); // cancelled
        companion.fileAnswer = QStringLiteral("/files/音%1").arg(r);
        row.button->click();
        EXPECT_EQ(row.box->text(), companion.fileAnswer);
        // Each row opens the chooser twice, once cancelled and once answered, so there are 2 calls
        // after row 0 and 26 after row 12.
        ASSERT_EQ(companion.fileCalls.size(), 2 * (r + 1));
        const FakeCompanion::FileCall& call = companion.fileCalls.back();
        EXPECT_EQ(call.owner, &dialog);
        EXPECT_EQ(call.mode, 0);
        EXPECT_EQ(call.filter, row.filter);
        // The chooser opens without a suggested name even though the box already holds text.
        EXPECT_TRUE(call.initialName.isEmpty());
        EXPECT_EQ(call.title, row.title);
    }
    // Each button fills its own row only.
    EXPECT_EQ(dialog.read<SoundInfo>().RouteSetSound, QStringLiteral("/files/音0"));
    // Row 9 is the sound button with index 10, so its answer must turn up in StepSound3.
    EXPECT_EQ(dialog.read<SoundInfo>().StepSound3, QStringLiteral("/files/音9"));
    EXPECT_EQ(dialog.panelPage().txtSelectPanel[2]->text(), QStringLiteral("/files/音12"));
}

TEST_F(OptionsDialogTest, ChosenColoursChangeTheirButtonAndACancelChangesNothing) {
    dialog.panelPage().Check1->click(); // the label colours are usable only with the labels on
    // Collected in page order, three, three and two buttons, so the last stop name button is the
    // eighth.
    std::vector<ColourButton*> buttons;
    for (ColourButton* b : dialog.panelPage().Command5)
        buttons.push_back(b);
    for (ColourButton* b : dialog.digitPage().Command8)
        buttons.push_back(b);
    for (ColourButton* b : dialog.stopNamePage().Command9)
        buttons.push_back(b);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        ColourButton* button = buttons[i];
        const quint32 before = button->backColour();
        // Gives each button a colour of its own, so a value landing on the wrong button shows up.
        // The eighth gets 0x010203 * 8 = 0x081018.
        const quint32 chosen = 0x010203u * static_cast<quint32>(i + 1);
        companion.colourAnswer = chosen; // written back even by the cancel
        // A result of 0 is a cancel. The button must go by the result, not by whether the colour
        // value has changed.
        companion.colourResult = 0;
        button->click();
        EXPECT_EQ(button->backColour(), before);
        companion.colourResult = 1;
        button->click();
        EXPECT_EQ(button->backColour(), chosen);
        const FakeCompanion::ColourCall& call = companion.colourCalls.back();
        EXPECT_EQ(call.owner, &dialog);
        // The chooser opens on the button's current colour. This is the second call, and it still
        // gets the old colour because the cancel before it changed nothing.
        EXPECT_EQ(call.colour, before);
    }
    EXPECT_EQ(companion.colourCalls.size(), 2 * buttons.size());
    EXPECT_EQ(dialog.panelPage().Command5[0]->backColour(), 0x010203u);
    EXPECT_EQ(dialog.stopNamePage().Command9[1]->backColour(), 0x010203u * 8);
}

// The custom colours travel both ways: the dialog's array goes to the chooser, and the chooser's
// version replaces it afterwards. This is separate from the chosen colour, so a cancel must still
// keep them.
TEST_F(OptionsDialogTest, TheChooserKeepsItsCustomColoursInTheDialog) {
    dialog.CustomColors[0] = 0x112233;
    std::array<quint32, 17> updated{};
    updated[0] = 0x112233;
    updated[5] = 0x445566;
    companion.customColoursAnswer = updated;
    companion.colourResult = 0; // updated even when no colour is chosen
    dialog.stopNamePage().Command9[0]->click();
    EXPECT_EQ(companion.colourCalls.back().customColours[0], 0x112233u);
    EXPECT_EQ(dialog.CustomColors, updated);
}

// OK is never pressed here: the sample digit takes a colour as soon as it is chosen. Each button
// may change only its own part, so the base foreground keeps its starting value and the digit
// colour survives a change of background.
TEST_F(OptionsDialogTest, ThePreviewDigitFollowsTheDigitColoursAtOnce) {
    companion.colourResult = 1;
    companion.colourAnswer = 0x0000FF;
    dialog.digitPage().Command8[2]->click();
    EXPECT_EQ(dialog.digitPage().Q_Degit1->DegitForeColor(), 0x0000FFu);
    companion.colourAnswer = 0x00FF00;
    dialog.digitPage().Command8[0]->click();
    EXPECT_EQ(dialog.digitPage().Q_Degit1->BackColor(), 0x00FF00u);
    EXPECT_EQ(dialog.digitPage().Q_Degit1->BaseForeColor(), 0x969696u);
    EXPECT_EQ(dialog.digitPage().Q_Degit1->DegitForeColor(), 0x0000FFu);
    // Other colour buttons leave it.
    companion.colourAnswer = 0xFF0000;
    dialog.stopNamePage().Command9[0]->click();
    dialog.panelPage().Command5[0]->click();
    EXPECT_EQ(dialog.digitPage().Q_Degit1->BackColor(), 0x00FF00u);
}

// Records the folders the dialog opens in the desktop's file manager.
class FolderOpener : public QObject {
    Q_OBJECT
public:
    // Kept in the order of opening, so a test can check both how many folders were opened and
    // which.
    std::vector<QUrl> opened;
public slots:
    // Must be a slot taking a QUrl, because QDesktopServices finds it by name at run time. That is
    // also why the class needs Q_OBJECT and the .moc include at the end.
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(OptionsDialogTest, OpensAnExistingFolderAndPassesOverAnEmptyOrMissingOne) {
    FolderOpener opener;
    // Sends file URLs to the recorder, so no real file manager starts during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    QTemporaryDir dir;
    dialog.folderPage().Text2[1]->setText(dir.path());
    dialog.folderPage().Command10[1]->click();
    dialog.folderPage().Text2[0]->setText(QString());
    dialog.folderPage().Command10[0]->click();
    dialog.folderPage().Text2[0]->setText(dir.path() + QStringLiteral("/missing"));
    dialog.folderPage().Command10[0]->click();
    // The handler applies to the whole process, so it is removed before the ASSERT, which may end
    // the test early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Three clicks, one opening: the empty path and the missing folder are passed over. The count
    // is asserted first because the next line reads element 0.
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(dir.path()));
}

// Through the application: the panel takes the dialog's colours only when OK applies them.
class OptionsInTheProgramTest : public FakeApplicationTest {
protected:
};

// The colours are chosen first and compared with the panel before OK. The sample digit already
// shows the new colour while the panel keeps the old one, so the two must not share their state.
TEST_F(OptionsInTheProgramTest, ThePanelChangesOnlyOnOk) {
    app.start();
    frmOption& options = app.options();
    Form1& panel = app.panel();
    companion.colourResult = 1;
    companion.colourAnswer = 0x0000FF;
    options.digitPage().Command8[2]->click();
    companion.colourAnswer = 0x00FF00;
    options.stopNamePage().Command9[1]->click();
    // The first and last digits are checked, so an update that misses either end of the range 1 to
    // 70 is caught.
    EXPECT_EQ(controls(panel).Degit[1]->DegitForeColor(), 0x72D2F8u);
    EXPECT_EQ(controls(panel).Degit[70]->DegitForeColor(), 0x72D2F8u);
    EXPECT_EQ(controls(panel).ChimeiCtl->ForeColor(), 0x00FFFFu);
    EXPECT_EQ(options.digitPage().Q_Degit1->DegitForeColor(), 0x0000FFu);

    options.show();
    options.Command4->click();
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(controls(panel).Degit[1]->DegitForeColor(), 0x0000FFu);
    EXPECT_EQ(controls(panel).Degit[70]->DegitForeColor(), 0x0000FFu);
    // The clock digits take the same colour as the numbered ones, though they are separate
    // controls.
    EXPECT_EQ(controls(panel).TimeDegit[0]->DegitForeColor(), 0x0000FFu);
    EXPECT_EQ(controls(panel).ChimeiCtl->ForeColor(), 0x00FF00u);
}

// A bare dialog starts with Check1 off and Frame3 disabled. Starting the application ticks the box
// from code, and the frame must follow without a click.
TEST_F(OptionsInTheProgramTest, TheStartUpDefaultsEnableTheLabelColours) {
    app.start();
    EXPECT_TRUE(app.options().panelPage().Check1->isChecked());
    EXPECT_TRUE(app.options().panelPage().Frame3->isEnabled());
}

} // namespace

#include "OptionsDialogTest.moc"
