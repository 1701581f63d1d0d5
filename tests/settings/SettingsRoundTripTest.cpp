/*
 * Checks that the settings file and the windows carry the same values in both directions, and what
 * happens when a load or a save fails. Most tests write a file with IniFile, start an Application
 * on fake platform parts, and compare what gather reads from the controls, or the bytes saved at
 * the close, with the records they began from. The fakes belong to the fixture and outlive each
 * Application, so the list of shown messages grows over all the starts of one test. Two
 * parameterised suites walk through the fields: one gives them changed values, the other stores a
 * value that a control refuses.
 */
#include "ControlPanelControls.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "Fixtures.h"
#include "IniFixtures.h"
#include "PanelWindowControls.h"
#include "app/Application.h"
#include "controls/ChimeiCtlB.h"
#include "controls/QDegit.h"
#include "settings/ColourButton.h"
#include "settings/DigitPage.h"
#include "settings/FolderPage.h"
#include "settings/IniFile.h"
#include "settings/IniIo.h"
#include "settings/PanelPage.h"
#include "settings/SettingsTransfer.h"
#include "settings/SoundPage.h"
#include "settings/StopNamePage.h"
#include "settings/TicketPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "windows/Backlight.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <unistd.h>

namespace {

// Every source control of the file, as the settings file would gather them.
IniRecords gather(Application& app) {
    // GetOptionInfo fills the option blocks in place, while the control panel and the form return
    // theirs whole. The custom colours and the digit settings are copied here by hand.
    IniRecords r;
    GetOptionInfo(app.options(), r);
    r.CtrlData = GetCtrlDataInfo(app.controlPanel());
    r.Form = GetFormInfo(app.panel());
    r.CustomColors = app.options().CustomColors;
    // Digits count from 1. Slot 0 of the array keeps its start value, so it compares equal between
    // two gathered records.
    for (std::size_t i = 1; i <= kDegitCount; ++i) {
        const Q_Degit& d = *controls(app.panel()).Degit[i];
        r.DegitSettings[i] = {d.Shift(), d.ZeroMode(), d.FillZero()};
    }
    return r;
}

class SettingsFileTest : public ::testing::Test {
protected:
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;

    // Each call builds a new Application over the same fakes, so a second call acts as the next
    // start of the program and finds the file the first one left.
    std::unique_ptr<Application> startApp() {
        auto app = std::make_unique<Application>(fake.platform, companion, sound, speech);
        app->start();
        return app;
    }
    // The path is put together at each call, so a test that changes the fake executable's folder
    // moves the file that is looked for as well.
    QString path() const { return fake.executable.dir + QStringLiteral("/MZ70.in4"); }
    // A file that is missing or cannot be opened gives an empty array, the same as an empty file
    // does.
    QByteArray fileBytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The answer replaces any that are still queued, and it has to be in place before confirmQuit
    // asks. The Application itself stays alive afterwards.
    void closeWith(Application& app, MessageAnswer answer) {
        fake.messages.answers = {answer};
        app.confirmQuit();
    }
    // The records of a start without a settings file.
    IniRecords cleanStart() {
        // Deletes any settings file, so a test has to call this before it writes its own. The
        // Application is a temporary that is gone once its values are gathered, and its close
        // question is never asked.
        QFile::remove(path());
        return gather(*startApp());
    }
};

TEST_F(SettingsFileTest, WithoutAFileTheDefaultsStandAndTheFirstEndWritesThem) {
    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(app->options().folderPage().Text2[0]->text(), QString());

    closeWith(*app, MessageAnswer::Yes);
    ASSERT_EQ(fake.messages.shown.size(), 1u); // only the question
    const QByteArray bytes = fileBytes();
    // The date is the only text in a start without a file, and its ten characters take one byte
    // each on top of the empty size.
    EXPECT_EQ(bytes.size(), IniFile::kEmptySize + 10); // today's fixed date "2009/12/19"
    const auto parsed = IniFile::parse(bytes);
    ASSERT_TRUE(parsed.ok);

    // The start-up values are the defaults the layout lists.
    IniRecords defaults;
    defaults.Seiriken.FixedDate = QStringLiteral("2009/12/19");
    // Window places are stored as pixels times 15, so a panel at x = 500 is stored as 7500.
    defaults.CtrlData.CtrlLeft = app->controlPanel().geometry().x() * 15;
    defaults.CtrlData.CtrlTop = app->controlPanel().geometry().y() * 15;
    // The record's own default is 0, so a panel standing at x = 0 would let the comparison below
    // pass without the place having been saved.
    EXPECT_NE(defaults.CtrlData.CtrlLeft, 0);
    EXPECT_EQ(parsed.records, defaults);
}

TEST_F(SettingsFileTest, NoAtTheCloseQuestionWritesNothing) {
    auto app = startApp();
    closeWith(*app, MessageAnswer::No);
    EXPECT_FALSE(QFile::exists(path()));
}

// Sets controls on the options pages, the control panel and the digits, saves, and starts again.
// The second start has to show the same values, and the windows have to have reacted to them as if
// they had been set by hand.
TEST_F(SettingsFileTest, SavingAndLoadingRestoresTheWindows) {
    auto first = startApp();
    frmOption& o = first->options();
    o.folderPage().Text2[0]->setText(QStringLiteral("C:\\運賃データ"));
    o.folderPage().Text2[1]->setText(QStringLiteral("/tmp/放送"));
    o.panelPage().Check1->setChecked(false);
    o.panelPage().Command5[1]->setBackColour(0x112233);
    o.panelPage().Combo2->setCurrentIndex(5);
    o.panelPage().Check2->setChecked(true);
    o.panelPage().Option3[1]->setChecked(true);
    o.panelPage().Option3[2]->setChecked(true); // ON1 from a user picture; the backlight is OFF
    o.panelPage().txtSelectPanel[1]->setText(QStringLiteral("on1.bmp"));
    o.digitPage().Command8[0]->setBackColour(0x203040);
    o.digitPage().Command8[2]->setBackColour(0x00FF00);
    o.digitPage().Check3[0]->setChecked(true);
    o.digitPage().Combo4[0]->setCurrentIndex(9);
    o.digitPage().Check3[3]->setChecked(true);
    // 149 and 69 are list indexes, so the two lists need at least 150 and 70 entries.
    // everythingSet stores the same two numbers for its data columns.
    o.digitPage().Combo4[4]->setCurrentIndex(149);
    o.digitPage().Combo4[3]->setCurrentIndex(69);
    o.stopNamePage().Command9[0]->setBackColour(0x000040);
    o.stopNamePage().Command9[1]->setBackColour(0xFF0000);
    o.stopNamePage().Combo3->setCurrentIndex(2);
    o.stopNamePage().Check4->setChecked(true);
    o.soundPage().txtSelectSound[0]->setText(QStringLiteral("系統.wav"));
    o.soundPage().txtSelectSound[7]->setText(QStringLiteral("step.wav"));
    o.soundPage().Option6[0]->setChecked(true);
    o.soundPage().Option2[1]->setChecked(true);
    o.soundPage().Combo1->setCurrentIndex(3);
    o.soundPage().txtSelectSound[10]->setText(QStringLiteral("3.mid"));
    o.soundPage().Option7[1]->setChecked(true);
    o.soundPage().Option2[3]->setChecked(true);
    o.soundPage().txtSelectSound[6]->setText(QStringLiteral("flag3.mp3"));
    o.ticketPage().chkUseSeiriPrev->setChecked(true);
    o.ticketPage().txtSeiriPlgDir->setText(QStringLiteral("ticket.4SP"));
    o.ticketPage().Option4[2]->setChecked(true);
    o.ticketPage().Label10->setText(QStringLiteral("2009/03/05"));
    o.CustomColors[3] = 0x445566;
    frmCtl& ctl = first->controlPanel();
    ctl.move(500, 600);
    controls(ctl).HScroll1[0]->setValue(120);
    controls(ctl).HScroll1[1]->setValue(1500);
    controls(ctl).Check2->setChecked(true);
    controls(ctl).Check4->setChecked(true);
    // The double click sends this frame behind the other one. The saved value is the index of the
    // hidden frame, which is why 1 is expected after the restart.
    ctl.Frame1_DblClick(1);
    first->panel().move(30, 40);
    // The three settings use different divisors so that a mix-up between them shows: digit 11 gets
    // zero mode 2, shift 1 and fill 3.
    for (std::size_t i = 1; i <= kDegitCount; ++i) {
        controls(first->panel()).Degit[i]->setZeroMode(static_cast<qint16>(i % 3));
        controls(first->panel()).Degit[i]->setShift(static_cast<qint16>(i % 2));
        controls(first->panel()).Degit[i]->setFillZero(static_cast<qint16>(i % 4));
    }
    // The values are taken before the close, and the first Application is destroyed before the
    // second starts, so nothing but the file links the two.
    const IniRecords before = gather(*first);
    closeWith(*first, MessageAnswer::Yes);
    first.reset();

    auto second = startApp();
    EXPECT_EQ(fake.messages.shown.size(), 1u); // the close question only
    EXPECT_EQ(gather(*second), before);
    EXPECT_EQ(second->panel().pos(), QPoint(30, 40));
    EXPECT_EQ(second->controlPanel().pos(), QPoint(500, 600));
    frmCtl& restored = second->controlPanel();
    // The scroll bars' labels are texts of their own, so they prove that the load ran the
    // reactions of the bars and did not just store the numbers.
    EXPECT_EQ(controls(restored).Label1[0]->text(), QStringLiteral("120"));
    EXPECT_EQ(controls(restored).Label1[1]->text(), QStringLiteral("1500"));
    // The keypad frame went to the back, so the digit lists are in front.
    EXPECT_EQ(restored.HiddenEntryFrame(), 1);
    // Qt paints sibling widgets in the order of the children list, so the frame with the higher
    // index lies in front.
    EXPECT_GT(restored.children().indexOf(controls(restored).Frame1[0]),
              restored.children().indexOf(controls(restored).Frame1[1]));
    // The options reached the panel.
    Form1& panel = second->panel();
    // One colour, set on Command8[0] before the save, has to arrive at the digits, the time digits
    // and the sample digit on the options page.
    EXPECT_EQ(controls(panel).Degit[1]->BackColor(), 0x203040u);
    EXPECT_EQ(controls(panel).Degit[70]->DegitForeColor(), 0x00FF00u);
    EXPECT_EQ(controls(panel).TimeDegit[0]->BackColor(), 0x203040u);
    EXPECT_EQ(second->options().digitPage().Q_Degit1->BackColor(), 0x203040u);
    EXPECT_EQ(controls(panel).ChimeiCtl->BackColor(), 0x000040u);
    // isVisibleTo asks whether the label would show if the panel did, so the check does not depend
    // on the panel being on the screen.
    EXPECT_FALSE(controls(panel).lblSeiriNum[1]->isVisibleTo(&second->panel()));
}

// Each option button has a flag of its own in the file, 0 or -1, so a file can hold a group with
// no button selected or with two. Neither state can be reached by clicking.
TEST_F(SettingsFileTest, AFlagOf0ClearsOnlyItsButtonAndTwoSetFlagsLeaveTheLaterSelected) {
    IniRecords records = cleanStart();
    records.Panel.PanelAuto = 0;
    records.Panel.PanelIndividual = 0;
    records.Sound.StepSoundSync = -1;
    records.Sound.StepSoundAsync = -1; // both set: the later one wins
    records.Seiriken.DateAtPrint = 0;
    writeFile(path(), written(records));
    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_FALSE(app->options().panelPage().Option3[0]->isChecked());
    EXPECT_FALSE(app->options().panelPage().Option3[1]->isChecked());
    EXPECT_FALSE(app->options().soundPage().Option6[0]->isChecked());
    EXPECT_TRUE(app->options().soundPage().Option6[1]->isChecked());
    EXPECT_FALSE(app->options().ticketPage().Option4[0]->isChecked());
    // The group takes a selection again from the user.
    app->options().panelPage().Option3[1]->click();
    EXPECT_TRUE(app->options().panelPage().Option3[1]->isChecked());
    // Choosing the first button has to clear the second, which shows that the group is exclusive
    // again after a load that left both clear.
    app->options().panelPage().Option3[0]->click();
    EXPECT_FALSE(app->options().panelPage().Option3[1]->isChecked());
}

// 5 names no frame, yet it has to survive the load and be gathered again as 5. Only a double click
// on a frame replaces it, here with 1.
TEST_F(SettingsFileTest, AnEntryPanelOtherThan0Or1LeavesTheFramesAloneAndIsKept) {
    IniRecords records = cleanStart();
    records.CtrlData.EntryPanel = 5;
    writeFile(path(), written(records));
    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(app->controlPanel().HiddenEntryFrame(), 5);
    EXPECT_EQ(GetCtrlDataInfo(app->controlPanel()).EntryPanel, 5);
    app->controlPanel().Frame1_DblClick(1);
    EXPECT_EQ(GetCtrlDataInfo(app->controlPanel()).EntryPanel, 1);
}

// A check box is stored as 0, 1 or 2, where 2 is greyed. The load must keep the 2 although the box
// otherwise acts as ticked.
TEST_F(SettingsFileTest, AGreyedCheckIsKeptUntilTheUserChangesTheBox) {
    IniRecords records = cleanStart();
    records.Degit.ShowStopOrder = 2;
    records.CtrlData.PreviewOpen = 2;
    writeFile(path(), written(records));
    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_TRUE(app->options().digitPage().Combo4[0]->isEnabled()); // greyed counts as ticked
    // The button text for an open preview shows that the stored 2 opened it just as a 1 would.
    EXPECT_EQ(controls(app->controlPanel()).Check4->text(), QStringLiteral("<<"));
    IniRecords read;
    GetOptionInfo(app->options(), read);
    EXPECT_EQ(read.Degit.ShowStopOrder, 2);
    EXPECT_EQ(GetCtrlDataInfo(app->controlPanel()).PreviewOpen, 2);

    // The two boxes leave the greyed state differently: Check3[0] goes from 2 to 1 and then to 0,
    // while Check4 goes from 2 straight to 0.
    app->options().digitPage().Check3[0]->click();
    controls(app->controlPanel()).Check4->click();
    GetOptionInfo(app->options(), read);
    EXPECT_EQ(read.Degit.ShowStopOrder, 1);
    EXPECT_EQ(GetCtrlDataInfo(app->controlPanel()).PreviewOpen, 0);
    app->options().digitPage().Check3[0]->click();
    GetOptionInfo(app->options(), read);
    EXPECT_EQ(read.Degit.ShowStopOrder, 0);
}

// The button keeps all four bytes, but only the lower three are drawn, with red in the lowest:
// 0x7F203040 paints as red 0x40, green 0x30, blue 0x20.
TEST_F(SettingsFileTest, AColourWithAHighByteIsKeptAsRead) {
    IniRecords records = cleanStart();
    records.Degit.DegitBackColor = 0x7F203040;
    writeFile(path(), written(records));
    auto app = startApp();
    EXPECT_EQ(app->options().digitPage().Command8[0]->backColour(), 0x7F203040u);
    EXPECT_EQ(controls(app->panel()).Degit[1]->grab().toImage().pixelColor(0, 0), QColor(0x40, 0x30, 0x20));
}

// Every field of the options dialog's records at a value other than its start-up value.
IniRecords everyOptionChanged(const IniRecords& start) {
    // The copy keeps the control panel, form, colours and digits of start, so only the option
    // blocks differ.
    IniRecords r = start;
    r.Folder = {QStringLiteral("運賃"), QStringLiteral("放送")};
    PanelInfo& p = r.Panel;
    // The values go in by position, so their order has to match the fields of the record. Each
    // pair of option buttons is turned round, the flag that starts at -1 becoming 0 and the other
    // one -1.
    p = {0, 0x010101, 0x020202, 0x030303, 4, 1, 0, -1, 0, -1, 0, -1, 0, -1, "off.bmp", "on1.bmp", "on2.bmp"};
    r.Degit = {0x040404, 0x050505, 0x060606, 1, 6, 1, 1, 7, 1, 8, 1, 9, 10};
    r.Chimei = {0x070707, 0x080808, 2, 1};
    SoundInfo& s = r.Sound;
    s = {"route.wav", "reset.wav", 0,  -1, -1, 0,         "step.wav", 11,       "one.wav", "two.wav",
         "three.wav", 0,           -1, 0,  -1, "pre.wav", "p1.wav",   "p2.wav", "p3.wav"};
    // The three date flags share one selection. Moving the -1 from one button to another changes
    // two of them, and the third is 0 before and after, so the round trip has to list it as
    // staying.
    r.Seiriken = {1, QStringLiteral("ticket.4SP"), 0, 0, -1, QStringLiteral("2001/02/03")};
    return r;
}

// The fields of the record, by name, whose values differ between the two (or agree).
template <typename Record>
std::vector<std::string_view> fieldsWhere(const Record& a, const Record& b, bool differ) {
    // The fields have different types, so the values of the first record are held as QVariant to
    // be compared in one loop.
    std::vector<QVariant> values;
    forEachField(a, [&](const auto&, const auto& value) { values.push_back(QVariant::fromValue(value)); });
    std::vector<std::string_view> names;
    std::size_t i = 0;
    // Both passes visit the fields of the same record type in the same order, so the running index
    // pairs each value of b with its partner from a.
    forEachField(b, [&](const auto& field, const auto& value) {
        // With differ true this collects the names of unequal fields, with differ false those of
        // equal ones.
        if ((values[i++] != QVariant::fromValue(value)) == differ)
            names.push_back(field.name);
    });
    return names;
}

// Guards the tables that tie each field to its control: every field of the case's blocks at a
// value other than its start-up value reaches fresh windows from the file and comes back from
// them; a field left out of a table is neither set nor gathered, and comes back at its start value.
struct RoundTripCase {
    const char* name;
    std::function<void(IniRecords&)> change; // every field of the blocks away from its start value
    // The case's fields that agree (or differ) between two records.
    std::function<std::vector<std::string_view>(const IniRecords&, const IniRecords&, bool differ)> fields;
    // What cannot change: of a group of three option buttons, one stays clear.
    std::vector<std::string_view> staying = {};
};

// Takes the fakes and the start and close helpers from the fixture and adds the case as its
// parameter.
class SettingsRoundTrip : public SettingsFileTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(SettingsRoundTrip, EveryFieldGoesToItsControlAndComesBackFromIt) {
    const IniRecords start = cleanStart();
    IniRecords changed = start;
    GetParam().change(changed);
    // Checks the case before the program: a field that change forgot would still hold its start
    // value, and the comparison after the load could then pass without the field ever having been
    // set. Only the names listed as staying may be equal.
    EXPECT_EQ(GetParam().fields(start, changed, false), GetParam().staying)
        << "fields left at their start values";
    writeFile(path(), written(changed));

    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    // The first comparison covers the load alone, and an empty list means that no field of the
    // case was lost on the way through its control.
    EXPECT_EQ(GetParam().fields(gather(*app), changed, true), std::vector<std::string_view>{})
        << "fields that did not come back";
    closeWith(*app, MessageAnswer::Yes);
    // The save has to give back the bytes the start read. They are compared as hex so that a
    // failure prints readable text.
    EXPECT_EQ(fileBytes().toHex(), written(changed).toHex());
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SettingsRoundTrip,
    ::testing::Values(RoundTripCase{"Options",
                                    [](IniRecords& r) { r = everyOptionChanged(r); },
                                    [](const IniRecords& a, const IniRecords& b, bool differ) {
                                        std::vector<std::string_view> names;
                                        // The callback gets a pointer to each option block in
                                        // turn, so the names of all the blocks end up in one list
                                        // and a block added to OptionBlocks is covered without a
                                        // change here.
                                        OptionBlocks::forEachMember([&](auto block) {
                                            for (std::string_view name :
                                                 fieldsWhere(a.*block, b.*block, differ))
                                                names.push_back(name);
                                        });
                                        return names;
                                    },
                                    {"DateAtRouteSet"}},
                      RoundTripCase{"ControlPanel",
                                    [](IniRecords& r) {
                                        // The lower frame in front, a greyed 深夜料金, the preview open,
                                        // elsewhere.
                                        r.CtrlData = {1, 1500, 2500, 2, 1, 500 * 15, 600 * 15};
                                    },
                                    [](const IniRecords& a, const IniRecords& b, bool differ) {
                                        // Only the control panel's block is compared. Its place,
                                        // 500 and 600 pixels, is stored as 7500 and 9000.
                                        return fieldsWhere(a.CtrlData, b.CtrlData, differ);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Setting a control runs its reaction, so the load sets the sound page's controls in a fixed
// order: each sound's play mode before its choice.
TEST_F(SettingsFileTest, TheSoundsAreSetEachPlayModeBeforeItsChoice) {
    // The listeners are attached after the start, so the order holds only the signals of the
    // explicit SetOptionInfo call further down.
    auto app = startApp();
    frmOption& o = app->options();
    QStringList order;
    for (QWidget* control : o.soundPage().findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Composite widgets have inner children without a name, and these would only add blanks to
        // the list.
        if (name.isEmpty())
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(control))
            QObject::connect(box, &QLineEdit::textChanged, [&order, name] { order << name; });
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            QObject::connect(button, &QAbstractButton::toggled, [&order, name](bool on) {
                // Selecting one button of a group clears another, which also fires toggled. Only
                // the button that comes on is noted, so each selection counts once.
                if (on)
                    order << name;
            });
        else if (auto* list = qobject_cast<QComboBox*>(control))
            QObject::connect(list, &QComboBox::currentIndexChanged, [&order, name] { order << name; });
    }
    Backlight backlight(o, app->panel(), fake.platform.messages);
    // A control signals only when its value changes, so every option gets a value other than its
    // start value, or it would be missing from the order. cleanStart runs a second Application for
    // a moment, whose controls are not listened to.
    SetOptionInfo(o, everyOptionChanged(cleanStart()), app->controlPanel(), backlight);
    // The mode buttons Option6 and Option7 have to come before the choices Option2(1) and
    // Option2(3). The pre sounds come last.
    EXPECT_EQ(
        order.join(QLatin1Char(' ')),
        QStringLiteral("txtSelectSound(0) txtSelectSound(1) Option6(0) Option2(1) txtSelectSound(7) Combo1 "
                       "txtSelectSound(8) txtSelectSound(9) txtSelectSound(10) Option7(1) Option2(3) "
                       "txtSelectSound(3) txtSelectSound(4) txtSelectSound(5) txtSelectSound(6)"));
}

// A window's record names what keeps each field: its place, a control of its own, or a property;
// a name that matches nothing would be gathered as 0 and set nowhere.
TEST_F(SettingsFileTest, EveryWindowFieldNamesOneThingOfItsWindow) {
    auto app = startApp();
    const auto check = [](const QWidget& window, const auto& fields) {
        for (const auto& field : fields) {
            const QString source = QString::fromLatin1(field.source.data(), qsizetype(field.source.size()));
            // Left and Top stand for the window's own place and belong to no control.
            const bool place = source == QLatin1String("Left") || source == QLatin1String("Top");
            const auto controls = window.findChildren<QWidget*>(source);
            // The search goes down through all descendants, so the control also has to belong to
            // this very window and not to another one below it.
            const bool control = controls.size() == 1 && controls[0]->window() == &window;
            const bool property = window.property(source.toLatin1().constData()).isValid();
            // Exactly one of the three may match. A sum of 0 means the name leads nowhere, and 2
            // or more means it is ambiguous.
            EXPECT_EQ(int(place) + int(control) + int(property), 1) << field.name;
        }
    };
    check(app->controlPanel(), kCtrlDataInfoFields);
    check(app->panel(), kFormInfoFields);
}

// The file lies in the right folder with valid content, and only its base name differs from the
// program's. The folder text has to stay empty.
TEST_F(SettingsFileTest, ASettingsFileOfAnotherModelIsNotRead) {
    IniRecords records = cleanStart();
    records.Folder.FareFolder = QStringLiteral("other");
    writeFile(fake.executable.dir + QStringLiteral("/OTHER.in4"), written(records));
    auto app = startApp();
    EXPECT_EQ(app->options().folderPage().Text2[0]->text(), QString());
}

// One stored value that a control refuses, with two probes into the records that show where the
// load stopped. The probes return qint64 so that fields of different widths fit one signature.
struct BadFileCase {
    const char* name;
    const char* field; // where the stored value is one its control cannot take
    qint32 value;
    int bytes; // the field's width
    // A field the load sets before the refused one, and one it sets after it.
    std::function<qint64(const IniRecords&)> applied;
    std::function<qint64(const IniRecords&)> unapplied;
};

// Builds the file each case starts from. Writing good records and patching single bytes leaves
// everything but the one field valid.
class SettingsFileRefused : public SettingsFileTest, public ::testing::WithParamInterface<BadFileCase> {
protected:
    // everythingSet() with the control panel on the screen (a place off it is moved onto it).
    static IniRecords stored() {
        IniRecords records = everythingSet();
        records.Panel.NumberStyle = 3;
        records.Chimei.ChimeiFontMode = 1;
        // everythingSet has -15 here, one pixel above the screen, and a panel moved onto the
        // screen would no longer match the stored place.
        records.CtrlData.CtrlTop = 300 * 15;
        return records;
    }
    // The same with the case's bad value in it.
    static QByteArray badFile() {
        QByteArray bytes = written(stored());
        // Text fields vary in length, so the place of a field depends on the records and is asked
        // for with the same ones that were written. A misspelt field name shows here as a negative
        // offset.
        const qsizetype at = IniFile::offsetOf(stored(), GetParam().field);
        EXPECT_GE(at, 0);
        // Writes the value with its lowest byte first over the width of the field: -2 in two bytes
        // becomes FE FF, and 70000 in four becomes 70 11 01 00.
        for (int i = 0; i < GetParam().bytes; ++i)
            bytes[at + i] = static_cast<char>((GetParam().value >> (8 * i)) & 0xFF);
        return bytes;
    }
};

// The message is shown; what the load sets before the refused control is applied, the rest keeps
// the start values, and the panel shows what the options hold.
TEST_P(SettingsFileRefused, TheMessageIsShownAndOnlyWhatComesBeforeIsApplied) {
    // cleanStart deletes the settings file, so it has to run before the bad one is written.
    const IniRecords clean = cleanStart();
    // Both probes must differ between the stored and the start values, or the checks after the
    // load could not tell an applied field from one that was skipped.
    ASSERT_NE(GetParam().applied(stored()), GetParam().applied(clean));
    ASSERT_NE(GetParam().unapplied(stored()), GetParam().unapplied(clean));
    writeFile(path(), badFile());

    auto app = startApp();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    const MessageRequest& shown = fake.messages.shown[0];
    EXPECT_EQ(shown.text,
              QStringLiteral(
                  "エラー Code:380\r\n内容:プロパティの値が不正です。\r\nモジュール:mdlIniIo.LoadIni()"));
    EXPECT_EQ(shown.title, QStringLiteral("ミモザ盤Ver4"));
    EXPECT_EQ(shown.icon, MessageIcon::None);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    const IniRecords now = gather(*app);
    // For a refused DataColumn, the base colour of the digits has to hold the stored value, while
    // DataColumnCell, which is set later, still has its start value.
    EXPECT_EQ(GetParam().applied(now), GetParam().applied(stored()));
    EXPECT_EQ(GetParam().unapplied(now), GetParam().unapplied(clean));
    // The digit settings and the custom colours do not depend on where the load stopped: they
    // match the file in every case.
    EXPECT_EQ(now.DegitSettings, stored().DegitSettings);
    EXPECT_EQ(now.CustomColors, stored().CustomColors);
    // The colour is compared with what the options hold now, not with the file, so this is valid
    // whether the refused field comes before or after it.
    EXPECT_EQ(controls(app->panel()).Degit[1]->BaseForeColor(), now.Degit.DegitBaseForeColor);
}

// はい writes the file back as it was read, the refused value too.
TEST_P(SettingsFileRefused, YesWritesTheFileBackAsItWasRead) {
    const QByteArray bad = badFile();
    writeFile(path(), bad);
    auto app = startApp();
    closeWith(*app, MessageAnswer::Yes);
    // Controls after the refused one show start values, so the bytes can only match if the save
    // takes untouched fields from what was read and not from the windows.
    EXPECT_EQ(fileBytes().toHex(), bad.toHex());
}

// What the user changes after the load is saved, on either side of the refused value; the rest
// comes back as it was read.
TEST_P(SettingsFileRefused, WhatTheUserChangesIsSavedAndNothingElse) {
    writeFile(path(), badFile());
    auto app = startApp();
    frmOption& o = app->options();
    // These edits lie at both ends of the option fields: the folder is set before the refused
    // values, and the last pre sound is set after those of the number style, font mode and data
    // column.
    o.folderPage().Text2[0]->setText(QStringLiteral("新しい運賃"));
    o.soundPage().txtSelectSound[6]->setText(QStringLiteral("新.wav"));
    QCheckBox* lateNight = controls(app->controlPanel()).Check2;
    // How far the load got decides what the box shows, so it is turned round rather than set to a
    // fixed value. That makes it a change by the user in every case.
    lateNight->setChecked(!lateNight->isChecked());
    closeWith(*app, MessageAnswer::Yes);

    IniRecords expected = stored();
    expected.Folder.FareFolder = QStringLiteral("新しい運賃");
    expected.Sound.PreSound3 = QStringLiteral("新.wav");
    // stored() holds 1. If the load reached the box, the change gives 0, and if not, it gives 1.
    // The expected value is therefore read from the box.
    expected.CtrlData.LateNightFare = lateNight->isChecked() ? 1 : 0;
    QByteArray bytes = written(expected);
    // The offset is taken anew from the expected records because the new folder name is longer:
    // five characters of two bytes make 10, against 7 for the old one, and fields behind it move.
    const qsizetype at = IniFile::offsetOf(expected, GetParam().field);
    for (int i = 0; i < GetParam().bytes; ++i)
        bytes[at + i] = static_cast<char>((GetParam().value >> (8 * i)) & 0xFF);
    EXPECT_EQ(fileBytes().toHex(), bytes.toHex());
}

// The cases stop the load at different depths, and their probes show its order: number style,
// digits, stop names and sounds, then the control panel from its place to the entry panel, then
// the form. Values just past a limit are used where there is one: -1 is a list with nothing
// chosen, so -2 is refused, and a wait of 3000 is stored elsewhere without trouble, so 3001 is.
// The speed 70000 would turn into 4464 if it were cut to 16 bits.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, SettingsFileRefused,
    ::testing::Values(BadFileCase{"NumberStyleBeyondTheList", "NumberStyle", 12, 2,
                                  [](const IniRecords& r) { return r.Panel.LabelColorOn1; },
                                  [](const IniRecords& r) { return r.Degit.DegitBaseForeColor; }},
                      BadFileCase{"FontModeBeyondTheList", "ChimeiFontMode", 5, 2,
                                  [](const IniRecords& r) { return r.Degit.DataColumn; },
                                  [](const IniRecords& r) { return r.Sound.StepSoundColumn; }},
                      BadFileCase{"DataColumnBelowNothing", "DataColumn", -2, 2,
                                  [](const IniRecords& r) { return r.Degit.DegitBaseForeColor; },
                                  [](const IniRecords& r) { return r.Degit.DataColumnCell; }},
                      BadFileCase{"CheckOf3", "PreviewOpen", 3, 2,
                                  [](const IniRecords& r) { return r.CtrlData.ScrollStartWait; },
                                  [](const IniRecords& r) { return r.CtrlData.EntryPanel; }},
                      BadFileCase{"ScrollSpeedOfZero", "ScrollSpeed", 0, 4,
                                  [](const IniRecords& r) { return r.CtrlData.CtrlLeft; },
                                  [](const IniRecords& r) { return r.CtrlData.ScrollStartWait; }},
                      BadFileCase{"ScrollSpeedOf70000", "ScrollSpeed", 70000, 4,
                                  [](const IniRecords& r) { return r.Sound.StepSoundColumn; },
                                  [](const IniRecords& r) { return r.Form.PanelTop; }},
                      BadFileCase{"ScrollWaitBeyondTheBar", "ScrollStartWait", 3001, 4,
                                  [](const IniRecords& r) { return r.CtrlData.ScrollSpeed; },
                                  [](const IniRecords& r) { return r.CtrlData.PreviewOpen; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder bears the name of the settings file, so something exists there that cannot be read as
// a file. That is reported, unlike a missing file, which passes in silence.
TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileIsAnAccessError) {
    ASSERT_TRUE(QDir().mkpath(path()));
    auto app = startApp();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // Only the code and the module are pinned down. The wording of the description between them is
    // left open.
    EXPECT_TRUE(fake.messages.shown[0].text.startsWith(QStringLiteral("エラー Code:75\r\n内容:")));
    EXPECT_TRUE(fake.messages.shown[0].text.endsWith(QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()")));
}

TEST_F(SettingsFileTest, ASaveThatCannotWriteShowsItsMessageAndTheProgramStillEnds) {
    auto app = startApp();
    // The folder is changed after the start, so the load is not affected and only the save meets a
    // path that does not exist.
    fake.executable.dir += QStringLiteral("/missing");
    closeWith(*app, MessageAnswer::Yes);
    // The first message is the close question and the second the error. Unlike the load's message,
    // it has no line naming a module.
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    const MessageRequest& shown = fake.messages.shown[1];
    EXPECT_EQ(shown.text, QStringLiteral("エラー Code:76\r\n内容:パスが見つかりません。"));
    EXPECT_EQ(shown.title, QStringLiteral("ミモザ盤Ver4"));
    EXPECT_EQ(shown.icon, MessageIcon::None);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
}

TEST_F(SettingsFileTest, AFolderThatMayNotBeWrittenRefusesTheSave) {
    // Permissions do not stop the superuser, so the save would succeed and the test would fail for
    // no reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write anywhere";
    auto app = startApp();
    QFile::setPermissions(fake.executable.dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    closeWith(*app, MessageAnswer::Yes);
    // Write permission comes back before the first check, so that a failed check cannot leave
    // behind a folder that the clean-up is unable to empty.
    QFile::setPermissions(fake.executable.dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].text, QStringLiteral("エラー Code:70\r\n内容:書き込みできません。"));
    EXPECT_FALSE(QFile::exists(path()));
}

// The folder allows new files and renames, so a save that swapped in a new file would succeed
// despite the read-only one. The test demands a refusal and the old bytes.
TEST_F(SettingsFileTest, AReadOnlyFileInAWritableFolderRefusesTheSaveAsAccessDenied) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write anywhere";
    const QByteArray old = written(IniRecords{});
    writeFile(path(), old);
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    auto app = startApp();
    closeWith(*app, MessageAnswer::Yes);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].text, QStringLiteral("エラー Code:70\r\n内容:書き込みできません。"));
    EXPECT_EQ(fileBytes(), old);
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFile) {
    const QByteArray old = written(IniRecords{});
    writeFile(path(), old);
    auto app = startApp();
    // A string the count cannot hold: nothing is written.
    app->options().folderPage().Text2[0]->setMaxLength(40000);
    // The length limit has to be raised first, because a QLineEdit cuts its text at 32767
    // characters by default. That would make 65534 bytes instead of the 80000 wanted here.
    app->options().folderPage().Text2[0]->setText(QString(40000, QChar(0x904B))); // 運, two bytes each
    closeWith(*app, MessageAnswer::Yes);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].text,
              QStringLiteral("エラー Code:5\r\n内容:プロシージャの呼び出し、または引数が不正です。"));
    // The refusal has to come before the old file is opened for writing or cut short, since its
    // bytes are expected unchanged.
    EXPECT_EQ(fileBytes(), old);
}

} // namespace

namespace {

// A settings file that is a link to something else than a settings file is never written through.
TEST_F(SettingsFileTest, ALinkToAnotherKindOfFileRefusesTheSaveAndLeavesItAlone) {
    // The target lies in a temporary folder of its own, so the link leads out of the settings
    // folder. Its content is plain text and not a settings file.
    QTemporaryDir elsewhere;
    const QString passwd = elsewhere.filePath(QStringLiteral("passwd"));
    const QByteArray passwdBytes =
        "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n";
    writeFile(passwd, passwdBytes);
    ASSERT_TRUE(QFile::link(passwd, path()));
    auto app = startApp();
    fake.messages.shown.clear(); // the load's own message about a short file, if any
    closeWith(*app, MessageAnswer::Yes);
    // The list was cleared after the load, so it holds the close question and the refusal only.
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].text, QStringLiteral("エラー Code:75\r\n内容:パス名が無効です。"));
    // Both ends are checked: the link must not have been replaced by a file, and the target must
    // keep its bytes.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    QFile f(passwd);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), passwdBytes);
}

// A link to a real settings file is how some keep it on another disk: it is written through.
TEST_F(SettingsFileTest, ALinkToASettingsFileIsWrittenThrough) {
    QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath(QStringLiteral("MZ70.in4"));
    writeFile(real, written(IniRecords{}));
    ASSERT_TRUE(QFile::link(real, path()));
    auto app = startApp();
    app->options().folderPage().Text2[0]->setText(QStringLiteral("fares"));
    closeWith(*app, MessageAnswer::Yes);
    // A single message, the close question, means that the load accepted the linked file and the
    // save went through.
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // A save that renamed a new file over the path would turn the link into a plain file and leave
    // the real one out of date. The new folder name is therefore read back from the target itself.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    QFile f(real);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto parsed = IniFile::parse(f.readAll());
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.records.Folder.FareFolder, QStringLiteral("fares"));
}

} // namespace
