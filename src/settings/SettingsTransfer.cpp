#include "SettingsTransfer.h"

#include "ColourButton.h"
#include "DigitPage.h"
#include "FolderPage.h"
#include "PanelPage.h"
#include "SoundPage.h"
#include "StopNamePage.h"
#include "TicketPage.h"
#include "controls/QDegit.h"
#include "frmOption.h"
#include "windows/Backlight.h"
#include "windows/Form1.h"
#include "windows/StoredCheck.h"
#include "windows/WindowPlace.h"
#include "windows/frmCtl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <type_traits>
#include <variant>

namespace {

constexpr int kInvalidPropertyValue = 380;
constexpr int kTwipsPerPixel = 15;

qint16 flag(const QAbstractButton* button) {
    return button->isChecked() ? kFlagSelected : 0;
}

qint16 index(const QComboBox* list) {
    return static_cast<qint16>(list->currentIndex());
}

// Selecting a button clears the others of its group; a flag of 0 clears that button alone, even
// where the group is left with none selected (an exclusive group would refuse that on its own).
void setFlag(QAbstractButton* button, qint16 value) {
    if (value != 0) {
        button->setChecked(true);
        return;
    }
    if (!button->isChecked())
        return;
    QButtonGroup* group = button->group();
    const bool exclusiveGroup = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (exclusiveGroup)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
    if (exclusiveGroup)
        group->setExclusive(true);
}

void setIndex(QComboBox* list, qint16 value) {
    list->setCurrentIndex(value);
}

bool checkFits(qint16 value) {
    return value >= 0 && value <= 2;
}

bool indexFits(const QComboBox* list, qint16 value) {
    return value >= -1 && value < list->count();
}

} // namespace

qint32 pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

int twipsToPixels(qint32 twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

namespace {

// --- The options dialog's rows of the settings file ----------------------------------------------

// How a field is kept in its control.
enum class FieldKind { Text, Check, Flag, Index, Colour, Step };

using TextField = QString& (*)(IniRecords&);
using NumberField = qint16& (*)(IniRecords&);
using ColourField = quint32& (*)(IniRecords&);
using ControlOf = QWidget* (*)(const frmOption&);
// A step of the load that sets no field: it acts on what the rows before it have set.
using LoadStep = void (*)(frmOption&, const frmCtl&, Backlight&);

struct OptionRow {
    FieldKind kind;
    std::variant<TextField, NumberField, ColourField, LoadStep> field;
    ControlOf control = nullptr;
};

template <auto Block, auto Field> auto& fieldOf(IniRecords& r) {
    return r.*Block.*Field;
}

// One row: a record field and the dialog control it comes from and goes back to.
#define OPTION_ROW(kind, block, field, control)                                                              \
    OptionRow {                                                                                              \
        FieldKind::kind,                                                                                     \
            &fieldOf<&IniRecords::block, &std::remove_reference_t<decltype(IniRecords::block)>::field>,      \
            [](const frmOption& o) -> QWidget* { return o.control; }                                         \
    }

void reapplyBacklight(frmOption&, const frmCtl& controlPanel, Backlight& backlight) {
    backlight.Option4_Click(controlPanel.selectedBacklight());
}

void showPreviewColours(frmOption& o, const frmCtl&, Backlight&) {
    o.digitPage().showPreviewColours();
}

// The plug-in's description on the ticket page; a stored path that fails is passed over.
void describePlugin(frmOption& o, const frmCtl&, Backlight&) {
    o.SetPlgin(o.ticketPage().txtSeiriPlgDirBox->text());
}

// Every field of records 1-6, in the order the load sets the controls (a control's reaction runs
// when it is set, so the order is part of the behaviour), with the load's own steps in between.
const std::array kOptionRows{
    OPTION_ROW(Text, Folder, FareFolder, folderPage().Text2Box[OptionStore::FareFolder]),
    OPTION_ROW(Text, Folder, BroadcastFolder, folderPage().Text2Box[OptionStore::BroadcastFolder]),
    OPTION_ROW(Check, Panel, AutoTicketNumbers, panelPage().Check1),
    OPTION_ROW(Colour, Panel, LabelColorOff, panelPage().Command5[PanelPage::Off]),
    OPTION_ROW(Colour, Panel, LabelColorOn1, panelPage().Command5[PanelPage::On1]),
    OPTION_ROW(Colour, Panel, LabelColorOn2, panelPage().Command5[PanelPage::On2]),
    OPTION_ROW(Index, Panel, NumberStyle, panelPage().Combo2),
    OPTION_ROW(Check, Panel, ZeroPadNumbers, panelPage().Check2),
    OPTION_ROW(Flag, Panel, PanelAuto, panelPage().Option3[PanelPage::Auto]),
    OPTION_ROW(Flag, Panel, PanelIndividual, panelPage().Option3[PanelPage::Individual]),
    OPTION_ROW(Flag, Panel, OffPanelBuiltIn, panelPage().Option3[PanelPage::OffBuiltIn]),
    OPTION_ROW(Flag, Panel, OffPanelUser, panelPage().Option3[PanelPage::OffUser]),
    OPTION_ROW(Flag, Panel, On1PanelBuiltIn, panelPage().Option3[PanelPage::On1BuiltIn]),
    OPTION_ROW(Flag, Panel, On1PanelUser, panelPage().Option3[PanelPage::On1User]),
    OPTION_ROW(Flag, Panel, On2PanelBuiltIn, panelPage().Option3[PanelPage::On2BuiltIn]),
    OPTION_ROW(Flag, Panel, On2PanelUser, panelPage().Option3[PanelPage::On2User]),
    OPTION_ROW(Text, Panel, OffPanelFile, panelPage().txtSelectPanel[PanelPage::Off]),
    OPTION_ROW(Text, Panel, On1PanelFile, panelPage().txtSelectPanel[PanelPage::On1]),
    OPTION_ROW(Text, Panel, On2PanelFile, panelPage().txtSelectPanel[PanelPage::On2]),
    OptionRow{FieldKind::Step, &reapplyBacklight},
    OPTION_ROW(Colour, Degit, DegitBackColor, digitPage().Command8[DigitPage::Back]),
    OPTION_ROW(Colour, Degit, DegitBaseForeColor, digitPage().Command8[DigitPage::BaseFore]),
    OPTION_ROW(Colour, Degit, DegitForeColor, digitPage().Command8[DigitPage::Fore]),
    OPTION_ROW(Check, Degit, ShowStopOrder, digitPage().Check3Box[OptionStore::ShowStopOrder]),
    OPTION_ROW(Index, Degit, StopOrderCell, digitPage().Combo4List[OptionStore::StopOrderCell]),
    OPTION_ROW(Check, Degit, StopOrderFromZero, digitPage().Check3Box[OptionStore::StopOrderFromZero]),
    OPTION_ROW(Check, Degit, ShowTicketNumber, digitPage().Check3Box[OptionStore::ShowTicketNumber]),
    OPTION_ROW(Index, Degit, TicketNumberCell, digitPage().Combo4List[OptionStore::TicketNumberCell]),
    OPTION_ROW(Check, Degit, ShowRouteNumber, digitPage().Check3Box[OptionStore::ShowRouteNumber]),
    OPTION_ROW(Index, Degit, RouteNumberCell, digitPage().Combo4List[OptionStore::RouteNumberCell]),
    OPTION_ROW(Check, Degit, ShowDataColumn, digitPage().Check3Box[OptionStore::ShowDataColumn]),
    OPTION_ROW(Index, Degit, DataColumn, digitPage().Combo4List[OptionStore::DataColumn]),
    OPTION_ROW(Index, Degit, DataColumnCell, digitPage().Combo4List[OptionStore::DataColumnCell]),
    OptionRow{FieldKind::Step, &showPreviewColours},
    OPTION_ROW(Colour, Chimei, ChimeiBackColor, stopNamePage().Command9[StopNamePage::Back]),
    OPTION_ROW(Colour, Chimei, ChimeiForeColor, stopNamePage().Command9[StopNamePage::Fore]),
    OPTION_ROW(Index, Chimei, ChimeiFontMode, stopNamePage().Combo3),
    OPTION_ROW(Check, Chimei, ChimeiFontBold, stopNamePage().Check4),
    OPTION_ROW(Text, Sound, RouteSetSound, soundPage().txtSelectSoundBox[OptionStore::RouteSetSound]),
    OPTION_ROW(Text, Sound, ResetSound, soundPage().txtSelectSoundBox[OptionStore::ResetSound]),
    OPTION_ROW(Flag, Sound, StepSoundSync, soundPage().Option6Button[OptionStore::PlaySync]),
    OPTION_ROW(Flag, Sound, StepSoundAsync, soundPage().Option6Button[OptionStore::PlayAsync]),
    OPTION_ROW(Flag, Sound, StepSoundAlways, soundPage().Option2Button[OptionStore::StepSoundAlways]),
    OPTION_ROW(Flag, Sound, StepSoundByColumn, soundPage().Option2Button[OptionStore::StepSoundByColumn]),
    OPTION_ROW(Text, Sound, StepSoundFile, soundPage().txtSelectSoundBox[OptionStore::StepSoundFile]),
    OPTION_ROW(Index, Sound, StepSoundColumn, soundPage().Combo1List),
    OPTION_ROW(Text, Sound, StepSound1, soundPage().txtSelectSoundBox[OptionStore::StepSound1]),
    OPTION_ROW(Text, Sound, StepSound2, soundPage().txtSelectSoundBox[OptionStore::StepSound2]),
    OPTION_ROW(Text, Sound, StepSound3, soundPage().txtSelectSoundBox[OptionStore::StepSound3]),
    OPTION_ROW(Flag, Sound, PreSoundSync, soundPage().Option7Button[OptionStore::PlaySync]),
    OPTION_ROW(Flag, Sound, PreSoundAsync, soundPage().Option7Button[OptionStore::PlayAsync]),
    OPTION_ROW(Flag, Sound, PreSoundAlways, soundPage().Option2Button[OptionStore::PreSoundAlways]),
    OPTION_ROW(Flag, Sound, PreSoundByFlag, soundPage().Option2Button[OptionStore::PreSoundByFlag]),
    OPTION_ROW(Text, Sound, PreSoundFile, soundPage().txtSelectSoundBox[OptionStore::PreSoundFile]),
    OPTION_ROW(Text, Sound, PreSound1, soundPage().txtSelectSoundBox[OptionStore::PreSound1]),
    OPTION_ROW(Text, Sound, PreSound2, soundPage().txtSelectSoundBox[OptionStore::PreSound2]),
    OPTION_ROW(Text, Sound, PreSound3, soundPage().txtSelectSoundBox[OptionStore::PreSound3]),
    OPTION_ROW(Check, Seiriken, UseTicketPreview, ticketPage().chkUseSeiriPrevBox),
    OPTION_ROW(Text, Seiriken, TicketPluginFile, ticketPage().txtSeiriPlgDirBox),
    OPTION_ROW(Flag, Seiriken, DateAtPrint, ticketPage().Option4Button[OptionStore::DateAtPrint]),
    OPTION_ROW(Flag, Seiriken, DateAtRouteSet, ticketPage().Option4Button[OptionStore::DateAtRouteSet]),
    OPTION_ROW(Flag, Seiriken, DateFixed, ticketPage().Option4Button[OptionStore::DateFixed]),
    OPTION_ROW(Text, Seiriken, FixedDate, ticketPage().Label10Label),
    OptionRow{FieldKind::Step, &describePlugin},
};

#undef OPTION_ROW

QString textOf(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    return qobject_cast<const QLabel*>(control)->text();
}

void setTextOf(QWidget* control, const QString& text) {
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else
        qobject_cast<QLabel*>(control)->setText(text);
}

void gatherRow(const OptionRow& row, const frmOption& o, IniRecords& r) {
    if (row.kind == FieldKind::Step)
        return;
    QWidget* control = row.control(o);
    auto* button = qobject_cast<QAbstractButton*>(control);
    switch (row.kind) {
    case FieldKind::Text:
        std::get<TextField>(row.field)(r) = textOf(control);
        break;
    case FieldKind::Check:
        std::get<NumberField>(row.field)(r) = storedCheck(*button);
        break;
    case FieldKind::Flag:
        std::get<NumberField>(row.field)(r) = flag(button);
        break;
    case FieldKind::Index:
        std::get<NumberField>(row.field)(r) = index(qobject_cast<QComboBox*>(control));
        break;
    case FieldKind::Colour:
        std::get<ColourField>(row.field)(r) = static_cast<ColourButton*>(control)->backColour();
        break;
    case FieldKind::Step:
        break;
    }
}

void scatterRow(const OptionRow& row, frmOption& o, IniRecords& r, const frmCtl& controlPanel,
                Backlight& backlight) {
    if (const auto* step = std::get_if<LoadStep>(&row.field)) {
        (*step)(o, controlPanel, backlight);
        return;
    }
    QWidget* control = row.control(o);
    auto* button = qobject_cast<QAbstractButton*>(control);
    switch (row.kind) {
    case FieldKind::Text:
        setTextOf(control, std::get<TextField>(row.field)(r));
        break;
    case FieldKind::Check:
        setStoredCheck(*button, std::get<NumberField>(row.field)(r));
        break;
    case FieldKind::Flag:
        setFlag(button, std::get<NumberField>(row.field)(r));
        break;
    case FieldKind::Index:
        setIndex(qobject_cast<QComboBox*>(control), std::get<NumberField>(row.field)(r));
        break;
    case FieldKind::Colour:
        static_cast<ColourButton*>(control)->setBackColour(std::get<ColourField>(row.field)(r));
        break;
    case FieldKind::Step:
        break;
    }
}

// Whether the control can take the stored value: a list index it has, a check state it knows.
bool rowFits(const OptionRow& row, const frmOption& o, IniRecords& r) {
    if (row.kind == FieldKind::Index)
        return indexFits(qobject_cast<QComboBox*>(row.control(o)), std::get<NumberField>(row.field)(r));
    if (row.kind == FieldKind::Check)
        return checkFits(std::get<NumberField>(row.field)(r));
    return true;
}

} // namespace

void GetOptionInfo(const frmOption& o, IniRecords& r) {
    for (const OptionRow& row : kOptionRows)
        gatherRow(row, o, r);
}

void SetOptionInfo(frmOption& o, const IniRecords& r, const frmCtl& controlPanel, Backlight& backlight) {
    IniRecords values = r; // the rows reach fields through non-const accessors
    for (const OptionRow& row : kOptionRows)
        scatterRow(row, o, values, controlPanel, backlight);
}

namespace {

// --- The control panel's record ------------------------------------------------------------------

// How a field of the control panel's record is kept on the panel.
enum class PanelFieldKind {
    Place,      // CtrlLeft and CtrlTop: the window's place, in twips
    Scroll,     // a scroll bar's value
    Check,      // a check control's tick, 2 for greyed
    EntryFrame, // the entry frame sent to the back
};

struct ControlPanelRow {
    PanelFieldKind kind;
    std::variant<std::monostate, qint32 CtrlDataInfo::*, qint16 CtrlDataInfo::*> field{};
    frmCtl::ScrollBar bar{};
    frmCtl::Control box{};
};

// Every field of the record, in the order the load sets the panel (a control's reaction runs when
// it is set: the scroll bars send their values, the preview's box widens the window).
const std::array kControlPanelRows{
    ControlPanelRow{PanelFieldKind::Place},
    ControlPanelRow{PanelFieldKind::Scroll, &CtrlDataInfo::ScrollSpeed, frmCtl::ScrollBar::Speed},
    ControlPanelRow{PanelFieldKind::Scroll, &CtrlDataInfo::ScrollStartWait, frmCtl::ScrollBar::StartWait},
    ControlPanelRow{PanelFieldKind::Check, &CtrlDataInfo::PreviewOpen, {}, frmCtl::Control::Preview},
    ControlPanelRow{PanelFieldKind::Check, &CtrlDataInfo::LateNightFare, {}, frmCtl::Control::LateNight},
    ControlPanelRow{PanelFieldKind::EntryFrame, &CtrlDataInfo::EntryPanel},
};

template <typename Info> auto& wideField(const ControlPanelRow& row, Info& info) {
    return info.*std::get<qint32 CtrlDataInfo::*>(row.field);
}

template <typename Info> auto& narrowField(const ControlPanelRow& row, Info& info) {
    return info.*std::get<qint16 CtrlDataInfo::*>(row.field);
}

void gatherPanelRow(const ControlPanelRow& row, const frmCtl& w, CtrlDataInfo& info) {
    switch (row.kind) {
    case PanelFieldKind::Place: {
        const QPoint place = windowPlace(w);
        info.CtrlLeft = pixelsToTwips(place.x());
        info.CtrlTop = pixelsToTwips(place.y());
        break;
    }
    case PanelFieldKind::Scroll:
        wideField(row, info) = w.scrollValue(row.bar);
        break;
    case PanelFieldKind::Check:
        narrowField(row, info) = w.checkValue(row.box);
        break;
    case PanelFieldKind::EntryFrame:
        narrowField(row, info) = static_cast<qint16>(w.HiddenEntryFrame());
        break;
    }
}

void applyPanelRow(const ControlPanelRow& row, frmCtl& w, const CtrlDataInfo& info) {
    switch (row.kind) {
    case PanelFieldKind::Place:
        placeWindow(w, {twipsToPixels(info.CtrlLeft), twipsToPixels(info.CtrlTop)});
        break;
    case PanelFieldKind::Scroll:
        w.setScrollValue(row.bar, wideField(row, info));
        break;
    case PanelFieldKind::Check:
        w.setCheckValue(row.box, narrowField(row, info));
        break;
    case PanelFieldKind::EntryFrame:
        // Sends the stored frame to the back again, so the other one shows; another index leaves
        // the frames as they are and is kept as read.
        w.setHiddenEntryFrame(narrowField(row, info));
        w.Frame1_DblClick(narrowField(row, info));
        break;
    }
}

// Whether the panel can take the stored value: a scroll bar's range, a check state it knows; any
// place and any frame index are kept.
bool panelRowFits(const ControlPanelRow& row, const frmCtl& w, const CtrlDataInfo& info) {
    switch (row.kind) {
    case PanelFieldKind::Scroll:
        return w.scrollValueFits(row.bar, wideField(row, info));
    case PanelFieldKind::Check:
        return checkFits(narrowField(row, info));
    case PanelFieldKind::Place:
    case PanelFieldKind::EntryFrame:
        break;
    }
    return true;
}

} // namespace

CtrlDataInfo GetCtrlDataInfo(const frmCtl& w) {
    CtrlDataInfo info;
    for (const ControlPanelRow& row : kControlPanelRows)
        gatherPanelRow(row, w, info);
    return info;
}

void SetCtrlDataInfo(frmCtl& w, const CtrlDataInfo& info) {
    for (const ControlPanelRow& row : kControlPanelRows)
        applyPanelRow(row, w, info);
}

FormInfo GetFormInfo(const Form1& panel) {
    const QPoint place = panel.windowedPlace();
    return {pixelsToTwips(place.x()), pixelsToTwips(place.y())};
}

void SetFormInfo(Form1& panel, const FormInfo& info) {
    placeWindow(panel, {twipsToPixels(info.PanelLeft), twipsToPixels(info.PanelTop)});
}

std::optional<IniFile::Failure> checkSettingsFit(const IniRecords& r, const frmOption& o, const frmCtl& w) {
    IniRecords values = r;
    bool fits = true;
    for (const ControlPanelRow& row : kControlPanelRows)
        fits = fits && panelRowFits(row, w, r.CtrlData);
    for (const OptionRow& row : kOptionRows)
        fits = fits && rowFits(row, o, values);
    if (fits)
        return std::nullopt;
    return IniFile::Failure{kInvalidPropertyValue, QStringLiteral("プロパティの値が不正です。")};
}
