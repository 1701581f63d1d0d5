#include "SettingsTransfer.h"

#include "ColourButton.h"
#include "DigitPage.h"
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
#include <algorithm>
#include <cmath>
#include <initializer_list>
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

bool indexFits(int listSize, qint16 value) {
    return value >= -1 && value < listSize;
}

} // namespace

qint32 pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

int twipsToPixels(qint32 twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

namespace {

// --- The options dialog's records ---------------------------------------------------------------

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

// The field's value as its control holds it, in the settings file's form.
void gatherField(FieldType type, const QWidget* control, QString& value) {
    Q_ASSERT(type == FieldType::Text);
    value = textOf(control);
}

void gatherField(FieldType, const QWidget* control, quint32& value) {
    value = static_cast<const ColourButton*>(control)->backColour();
}

void gatherField(FieldType type, const QWidget* control, qint16& value) {
    switch (type) {
    case FieldType::Check:
        value = storedCheck(*qobject_cast<const QAbstractButton*>(control));
        break;
    case FieldType::Flag:
        value = flag(qobject_cast<const QAbstractButton*>(control));
        break;
    case FieldType::Index:
        value = index(qobject_cast<const QComboBox*>(control));
        break;
    default:
        Q_ASSERT(false);
    }
}

void gatherField(FieldType, const QWidget*, qint32&) {
    Q_ASSERT(false); // no option is a plain 32-bit field
}

void scatterField(FieldType, QWidget* control, const QString& value) {
    setTextOf(control, value);
}

void scatterField(FieldType, QWidget* control, quint32 value) {
    static_cast<ColourButton*>(control)->setBackColour(value);
}

void scatterField(FieldType type, QWidget* control, qint16 value) {
    switch (type) {
    case FieldType::Check:
        setStoredCheck(*qobject_cast<QAbstractButton*>(control), value);
        break;
    case FieldType::Flag:
        setFlag(qobject_cast<QAbstractButton*>(control), value);
        break;
    case FieldType::Index:
        setIndex(qobject_cast<QComboBox*>(control), value);
        break;
    default:
        Q_ASSERT(false);
    }
}

void scatterField(FieldType, QWidget*, qint32) {
    Q_ASSERT(false);
}

// Whether the control can take the stored value: a list index it has, a check state it knows.
bool fieldFits(FieldType type, std::string_view source, const ListSizes& lists, qint16 value) {
    if (type == FieldType::Index)
        return indexFits(lists(source), value);
    if (type == FieldType::Check)
        return checkFits(value);
    return true;
}

template <typename Value> bool fieldFits(FieldType, std::string_view, const ListSizes&, const Value&) {
    return true;
}

QWidget* controlOf(const frmOption& o, std::string_view source) {
    QWidget* control = o.control(source);
    Q_ASSERT_X(control, "settings", "a field's source names no control");
    return control;
}

// Sets the record's controls: those named in `first` in that order, then the rest in the order of
// the table.
template <typename Record>
void scatterRecord(const frmOption& o, const Record& record,
                   std::initializer_list<std::string_view> first = {}) {
    const auto scatter = [&](const Field<Record>& field, const auto& value) {
        scatterField(field.type, controlOf(o, field.source), value);
    };
    for (const std::string_view name : first)
        forEachField(record, [&](const Field<Record>& field, const auto& value) {
            if (field.name == name)
                scatter(field, value);
        });
    forEachField(record, [&](const Field<Record>& field, const auto& value) {
        if (std::find(first.begin(), first.end(), field.name) == first.end())
            scatter(field, value);
    });
}

template <typename Record> bool recordFits(const ListSizes& lists, const Record& record) {
    bool fits = true;
    forEachField(record, [&](const Field<Record>& field, const auto& value) {
        fits = fits && fieldFits(field.type, field.source, lists, value);
    });
    return fits;
}

} // namespace

void gatherRecord(const frmOption& o, OptionsView::Record record) {
    std::visit(
        [&o](auto* r) {
            forEachField(*r, [&o](const auto& field, auto& value) {
                gatherField(field.type, controlOf(o, field.source), value);
            });
        },
        record);
}

void GetOptionInfo(const frmOption& o, IniRecords& r) {
    r.Folder = o.read<FolderInfo>();
    r.Panel = o.read<PanelInfo>();
    r.Degit = o.read<DegitInfo>();
    r.Chimei = o.read<ChimeiInfo>();
    r.Sound = o.read<SoundInfo>();
    r.Seiriken = o.read<SeirikenInfo>();
    r.Added = o.read<AddedInfo>();
}

// A control's reaction runs when it is set, so the order is part of the behaviour: the records in
// the order of the file, each sound's play mode before its choice, and the load's own steps in
// between.
void SetOptionInfo(frmOption& o, const IniRecords& r, const frmCtl& controlPanel, Backlight& backlight) {
    SetOptionInfo(o, r, [&] { backlight.Option4_Click(controlPanel.selectedBacklight()); });
}

void SetOptionInfo(frmOption& o, const IniRecords& r, const std::function<void()>& panelSet) {
    scatterRecord(o, r.Folder);
    scatterRecord(o, r.Panel);
    if (panelSet)
        panelSet();
    scatterRecord(o, r.Degit);
    o.digitPage().showPreviewColours();
    scatterRecord(o, r.Chimei);
    // Each sound's play mode before its choice.
    scatterRecord(o, r.Sound,
                  {"RouteSetSound", "ResetSound", "StepSoundSync", "StepSoundAsync", "StepSoundAlways",
                   "StepSoundByColumn", "StepSoundFile", "StepSoundColumn", "StepSound1", "StepSound2",
                   "StepSound3", "PreSoundSync", "PreSoundAsync"});
    scatterRecord(o, r.Seiriken);
    // The plug-in's description on the ticket page; a stored path that fails is passed over.
    o.SetPlgin(o.ticketPage().txtSeiriPlgDir->text());
    scatterRecord(o, r.Added);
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

int listSize(const frmOption& o, std::string_view source) {
    return qobject_cast<const QComboBox*>(controlOf(o, source))->count();
}

std::optional<IniFile::Failure> checkSettingsFit(const IniRecords& r, const ListSizes& o, const frmCtl& w) {
    bool fits = true;
    for (const ControlPanelRow& row : kControlPanelRows)
        fits = fits && panelRowFits(row, w, r.CtrlData);
    fits = fits && recordFits(o, r.Folder) && recordFits(o, r.Panel) && recordFits(o, r.Degit) &&
           recordFits(o, r.Chimei) && recordFits(o, r.Sound) && recordFits(o, r.Seiriken) &&
           recordFits(o, r.Added);
    if (fits)
        return std::nullopt;
    return IniFile::Failure{kInvalidPropertyValue, QStringLiteral("プロパティの値が不正です。")};
}
