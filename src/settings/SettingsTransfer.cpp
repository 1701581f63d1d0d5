#include "SettingsTransfer.h"

#include "Backlight.h"
#include "ColourButton.h"
#include "Form1.h"
#include "QDegit.h"
#include "WindowPlace.h"
#include "frmCtl.h"
#include "frmOption.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>
#include <type_traits>
#include <variant>

namespace {

constexpr int kInvalidPropertyValue = 380;
constexpr int kTwipsPerPixel = 15;

// A greyed check (2) exists on the dialog's check boxes as their third state; on a push-button
// style box it is kept beside the button. Both count as ticked for the reactions and are saved
// back as 2 until the user changes the box.
constexpr const char* kGreyed = "greyedCheck";

qint16 check(const QAbstractButton* box) {
    if (const auto* checkBox = qobject_cast<const QCheckBox*>(box);
        checkBox && checkBox->checkState() == Qt::PartiallyChecked)
        return 2;
    if (box->property(kGreyed).toBool())
        return 2;
    return box->isChecked() ? 1 : 0;
}

qint16 flag(const QAbstractButton* button) {
    return button->isChecked() ? kFlagSelected : 0;
}

qint16 index(const QComboBox* list) {
    return static_cast<qint16>(list->currentIndex());
}

void setCheck(QAbstractButton* box, qint16 value) {
    if (auto* checkBox = qobject_cast<QCheckBox*>(box)) {
        checkBox->setCheckState(value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
        if (value == 2)
            QObject::connect(checkBox, &QCheckBox::stateChanged, checkBox, [checkBox](int state) {
                if (state != Qt::PartiallyChecked)
                    checkBox->setTristate(false); // the user's clicks tick and clear again
            });
        return;
    }
    box->setChecked(value != 0);
    box->setProperty(kGreyed, value == 2);
    if (value == 2)
        QObject::connect(box, &QAbstractButton::toggled, box, [box] { box->setProperty(kGreyed, false); });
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

bool valueFits(const QScrollBar* bar, qint32 value) {
    return value >= bar->minimum() && value <= bar->maximum();
}

int selectedBacklight(const frmCtl& controlPanel) {
    if (controlPanel.Option4[0]->isChecked())
        return 0;
    return controlPanel.Option4[1]->isChecked() ? 1 : 2;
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
    backlight.Option4_Click(selectedBacklight(controlPanel));
}

void showPreviewColours(frmOption& o, const frmCtl&, Backlight&) {
    o.Q_Degit1->setBackColor(o.Command8[0]->backColour());
    o.Q_Degit1->setBaseForeColor(o.Command8[1]->backColour());
    o.Q_Degit1->setDegitForeColor(o.Command8[2]->backColour());
}

// The plug-in's description on the ticket page; a stored path that fails is passed over.
void describePlugin(frmOption& o, const frmCtl&, Backlight&) {
    o.SetPlgin(o.txtSeiriPlgDirBox->text());
}

// Every field of records 1-6, in the order the load sets the controls (a control's reaction runs
// when it is set, so the order is part of the behaviour), with the load's own steps in between.
const std::array kOptionRows{
    OPTION_ROW(Text, Folder, FareFolder, Text2Box[0]),
    OPTION_ROW(Text, Folder, BroadcastFolder, Text2Box[1]),
    OPTION_ROW(Check, Panel, AutoTicketNumbers, Check1),
    OPTION_ROW(Colour, Panel, LabelColorOff, Command5[0]),
    OPTION_ROW(Colour, Panel, LabelColorOn1, Command5[1]),
    OPTION_ROW(Colour, Panel, LabelColorOn2, Command5[2]),
    OPTION_ROW(Index, Panel, NumberStyle, Combo2),
    OPTION_ROW(Check, Panel, ZeroPadNumbers, Check2),
    OPTION_ROW(Flag, Panel, PanelAuto, Option3[0]),
    OPTION_ROW(Flag, Panel, PanelIndividual, Option3[1]),
    OPTION_ROW(Flag, Panel, OffPanelBuiltIn, Option3[7]),
    OPTION_ROW(Flag, Panel, OffPanelUser, Option3[6]),
    OPTION_ROW(Flag, Panel, On1PanelBuiltIn, Option3[3]),
    OPTION_ROW(Flag, Panel, On1PanelUser, Option3[2]),
    OPTION_ROW(Flag, Panel, On2PanelBuiltIn, Option3[4]),
    OPTION_ROW(Flag, Panel, On2PanelUser, Option3[5]),
    OPTION_ROW(Text, Panel, OffPanelFile, txtSelectPanel[0]),
    OPTION_ROW(Text, Panel, On1PanelFile, txtSelectPanel[1]),
    OPTION_ROW(Text, Panel, On2PanelFile, txtSelectPanel[2]),
    OptionRow{FieldKind::Step, &reapplyBacklight},
    OPTION_ROW(Colour, Degit, DegitBackColor, Command8[0]),
    OPTION_ROW(Colour, Degit, DegitBaseForeColor, Command8[1]),
    OPTION_ROW(Colour, Degit, DegitForeColor, Command8[2]),
    OPTION_ROW(Check, Degit, ShowStopOrder, Check3Box[0]),
    OPTION_ROW(Index, Degit, StopOrderCell, Combo4List[0]),
    OPTION_ROW(Check, Degit, StopOrderFromZero, Check3Box[4]),
    OPTION_ROW(Check, Degit, ShowTicketNumber, Check3Box[1]),
    OPTION_ROW(Index, Degit, TicketNumberCell, Combo4List[1]),
    OPTION_ROW(Check, Degit, ShowRouteNumber, Check3Box[2]),
    OPTION_ROW(Index, Degit, RouteNumberCell, Combo4List[2]),
    OPTION_ROW(Check, Degit, ShowDataColumn, Check3Box[3]),
    OPTION_ROW(Index, Degit, DataColumn, Combo4List[4]),
    OPTION_ROW(Index, Degit, DataColumnCell, Combo4List[3]),
    OptionRow{FieldKind::Step, &showPreviewColours},
    OPTION_ROW(Colour, Chimei, ChimeiBackColor, Command9[0]),
    OPTION_ROW(Colour, Chimei, ChimeiForeColor, Command9[1]),
    OPTION_ROW(Index, Chimei, ChimeiFontMode, Combo3),
    OPTION_ROW(Check, Chimei, ChimeiFontBold, Check4),
    OPTION_ROW(Text, Sound, RouteSetSound, txtSelectSoundBox[0]),
    OPTION_ROW(Text, Sound, ResetSound, txtSelectSoundBox[1]),
    OPTION_ROW(Flag, Sound, StepSoundSync, Option6Button[0]),
    OPTION_ROW(Flag, Sound, StepSoundAsync, Option6Button[1]),
    OPTION_ROW(Flag, Sound, StepSoundAlways, Option2Button[0]),
    OPTION_ROW(Flag, Sound, StepSoundByColumn, Option2Button[1]),
    OPTION_ROW(Text, Sound, StepSoundFile, txtSelectSoundBox[7]),
    OPTION_ROW(Index, Sound, StepSoundColumn, Combo1List),
    OPTION_ROW(Text, Sound, StepSound1, txtSelectSoundBox[8]),
    OPTION_ROW(Text, Sound, StepSound2, txtSelectSoundBox[9]),
    OPTION_ROW(Text, Sound, StepSound3, txtSelectSoundBox[10]),
    OPTION_ROW(Flag, Sound, PreSoundSync, Option7Button[0]),
    OPTION_ROW(Flag, Sound, PreSoundAsync, Option7Button[1]),
    OPTION_ROW(Flag, Sound, PreSoundAlways, Option2Button[2]),
    OPTION_ROW(Flag, Sound, PreSoundByFlag, Option2Button[3]),
    OPTION_ROW(Text, Sound, PreSoundFile, txtSelectSoundBox[3]),
    OPTION_ROW(Text, Sound, PreSound1, txtSelectSoundBox[4]),
    OPTION_ROW(Text, Sound, PreSound2, txtSelectSoundBox[5]),
    OPTION_ROW(Text, Sound, PreSound3, txtSelectSoundBox[6]),
    OPTION_ROW(Check, Seiriken, UseTicketPreview, chkUseSeiriPrevBox),
    OPTION_ROW(Text, Seiriken, TicketPluginFile, txtSeiriPlgDirBox),
    OPTION_ROW(Flag, Seiriken, DateAtPrint, Option4Button[0]),
    OPTION_ROW(Flag, Seiriken, DateAtRouteSet, Option4Button[1]),
    OPTION_ROW(Flag, Seiriken, DateFixed, Option4Button[2]),
    OPTION_ROW(Text, Seiriken, FixedDate, Label10Label),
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
        std::get<NumberField>(row.field)(r) = check(button);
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
        setCheck(button, std::get<NumberField>(row.field)(r));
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

CtrlDataInfo GetCtrlDataInfo(const frmCtl& w) {
    CtrlDataInfo info;
    const QPoint place = windowPlace(w);
    info.CtrlLeft = pixelsToTwips(place.x());
    info.CtrlTop = pixelsToTwips(place.y());
    info.ScrollSpeed = w.HScroll1[0]->value();
    info.ScrollStartWait = w.HScroll1[1]->value();
    info.EntryPanel = static_cast<qint16>(w.HiddenEntryFrame());
    info.PreviewOpen = check(w.Check4);
    info.LateNightFare = check(w.Check2);
    return info;
}

void SetCtrlDataInfo(frmCtl& w, const CtrlDataInfo& info) {
    placeWindow(w, {twipsToPixels(info.CtrlLeft), twipsToPixels(info.CtrlTop)});
    w.HScroll1[0]->setValue(info.ScrollSpeed);
    w.HScroll1[1]->setValue(info.ScrollStartWait);
    setCheck(w.Check4, info.PreviewOpen);
    setCheck(w.Check2, info.LateNightFare);
    // Sends the stored frame to the back again, so the other one shows; another index leaves the
    // frames as they are and is kept as read.
    w.setHiddenEntryFrame(info.EntryPanel);
    w.Frame1_DblClick(info.EntryPanel);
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
    bool fits = valueFits(w.HScroll1[0], r.CtrlData.ScrollSpeed) &&
                valueFits(w.HScroll1[1], r.CtrlData.ScrollStartWait) && checkFits(r.CtrlData.LateNightFare) &&
                checkFits(r.CtrlData.PreviewOpen);
    for (const OptionRow& row : kOptionRows)
        fits = fits && rowFits(row, o, values);
    if (fits)
        return std::nullopt;
    return IniFile::Failure{kInvalidPropertyValue, QStringLiteral("プロパティの値が不正です。")};
}
