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
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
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

// Each sound's play mode before its choice.
constexpr std::array<std::string_view, 13> kSoundSetFirst{
    "RouteSetSound",     "ResetSound",    "StepSoundSync",   "StepSoundAsync", "StepSoundAlways",
    "StepSoundByColumn", "StepSoundFile", "StepSoundColumn", "StepSound1",     "StepSound2",
    "StepSound3",        "PreSoundSync",  "PreSoundAsync"};

// The fields of a block that are set before the others.
template <typename Block> std::span<const std::string_view> setFirstOf(const Block&) {
    if constexpr (std::is_same_v<Block, SoundInfo>)
        return kSoundSetFirst;
    else
        return {};
}

// The control panel's place, its scroll bars (which send their values), the preview's box (which
// widens the window) and the late-night fares; the entry frame comes last.
constexpr std::array<std::string_view, 6> kCtrlDataSetFirst{
    "CtrlLeft", "CtrlTop", "ScrollSpeed", "ScrollStartWait", "PreviewOpen", "LateNightFare"};

// Calls visit(field, value) for the fields named in `first` in that order, then for the rest in
// the order of the table.
template <typename Record, typename Visit>
void forEachFieldInOrder(const Record& record, std::span<const std::string_view> first, Visit&& visit) {
    for (const std::string_view name : first)
        forEachField(record, [&](const Field<Record>& field, const auto& value) {
            if (field.name == name)
                visit(field, value);
        });
    forEachField(record, [&](const Field<Record>& field, const auto& value) {
        if (std::find(first.begin(), first.end(), field.name) == first.end())
            visit(field, value);
    });
}

// Sets the record's controls in the order forEachFieldInOrder gives.
template <typename Record>
void scatterRecord(const frmOption& o, const Record& record, std::span<const std::string_view> first = {}) {
    forEachFieldInOrder(record, first, [&](const Field<Record>& field, const auto& value) {
        scatterField(field.type, controlOf(o, field.source), value);
    });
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
    OptionBlocks::forEach(r, [&o](auto& block) { block = o.read<std::remove_cvref_t<decltype(block)>>(); });
}

// A control's reaction runs when it is set, so the order is part of the behaviour: the records in
// the order of the file, each sound's play mode before its choice, and the load's own steps in
// between.
void SetOptionInfo(frmOption& o, const IniRecords& r, const frmCtl& controlPanel, Backlight& backlight) {
    SetOptionInfo(o, r, [&] { backlight.Option4_Click(controlPanel.selectedBacklight()); });
}

void SetOptionInfo(frmOption& o, const IniRecords& r, const std::function<void()>& panelSet) {
    OptionBlocks::forEach(r, [&](const auto& block) {
        using Block = std::remove_cvref_t<decltype(block)>;
        scatterRecord(o, block, setFirstOf(block));
        // The load's own steps after their blocks.
        if constexpr (std::is_same_v<Block, PanelInfo>) {
            if (panelSet)
                panelSet();
        } else if constexpr (std::is_same_v<Block, DegitInfo>) {
            o.digitPage().showPreviewColours();
        } else if constexpr (std::is_same_v<Block, SeirikenInfo>) {
            // The plug-in's description on the ticket page; a stored path that fails is passed over.
            o.SetPlgin(o.ticketPage().txtSeiriPlgDir->text());
        }
    });
}

namespace {

// --- The records the windows keep themselves -----------------------------------------------------

// A row's source names what of the window keeps the field: "Left" and "Top" its place, a control
// of the window by the legacy name it carries (a scroll bar's value, a check control's tick),
// else a property of the window.

// The window's own control of that name, not one of a window it owns.
QWidget* windowControl(const QWidget& window, std::string_view source) {
    const QString name = QString::fromLatin1(source.data(), static_cast<qsizetype>(source.size()));
    for (QWidget* control : window.findChildren<QWidget*>(name))
        if (control->window() == &window)
            return control;
    return nullptr;
}

QByteArray propertyName(std::string_view source) {
    return QByteArray(source.data(), static_cast<qsizetype>(source.size()));
}

// The field as the window holds it, in the settings file's form; place is where the window stands.
qint32 windowValue(const QWidget& window, QPoint place, std::string_view source) {
    if (source == "Left")
        return pixelsToTwips(place.x());
    if (source == "Top")
        return pixelsToTwips(place.y());
    if (const QWidget* control = windowControl(window, source)) {
        if (const auto* bar = qobject_cast<const QScrollBar*>(control))
            return bar->value();
        return storedCheck(*qobject_cast<const QAbstractButton*>(control));
    }
    const QVariant value = window.property(propertyName(source).constData());
    Q_ASSERT_X(value.isValid(), "settings", "a field's source names nothing of the window");
    return value.toInt();
}

// Sets the field; the place is only gathered here, the caller moves the window.
void setWindowValue(QWidget& window, QPoint& place, std::string_view source, qint32 value) {
    if (source == "Left") {
        place.setX(twipsToPixels(value));
    } else if (source == "Top") {
        place.setY(twipsToPixels(value));
    } else if (QWidget* control = windowControl(window, source)) {
        if (auto* bar = qobject_cast<QScrollBar*>(control))
            bar->setValue(value);
        else
            setStoredCheck(*qobject_cast<QAbstractButton*>(control), static_cast<qint16>(value));
    } else {
        window.setProperty(propertyName(source).constData(), value);
    }
}

// Whether the window can take the stored value: a scroll bar's range, a check state it knows; any
// place and any property value are kept.
bool windowValueFits(const QWidget& window, std::string_view source, qint32 value) {
    const QWidget* control = source == "Left" || source == "Top" ? nullptr : windowControl(window, source);
    if (!control)
        return true;
    if (const auto* bar = qobject_cast<const QScrollBar*>(control))
        return value >= bar->minimum() && value <= bar->maximum();
    return checkFits(static_cast<qint16>(value));
}

template <typename Value>
constexpr bool isWhole = std::is_same_v<Value, qint16> || std::is_same_v<Value, qint32>;

template <typename Record> Record gatherWindowRecord(const QWidget& window, QPoint place) {
    Record record;
    forEachField(record, [&](const Field<Record>& field, auto& value) {
        using Value = std::remove_reference_t<decltype(value)>;
        if constexpr (isWhole<Value>)
            value = static_cast<Value>(windowValue(window, place, field.source));
        else
            Q_ASSERT_X(false, "settings", "a window keeps only whole numbers");
    });
    return record;
}

// Sets the window's fields in the order forEachFieldInOrder gives. Left and Top move the window
// once, together, before the next field is set.
template <typename Record>
void scatterWindowRecord(QWidget& window, const Record& record,
                         std::span<const std::string_view> first = {}) {
    QPoint place = windowPlace(window);
    bool placeSet = false; // and the window not moved there yet
    const auto move = [&] {
        if (placeSet)
            placeWindow(window, place);
        placeSet = false;
    };
    forEachFieldInOrder(record, first, [&](const Field<Record>& field, const auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (isWhole<Value>) {
            const bool isPlace = field.source == "Left" || field.source == "Top";
            if (!isPlace)
                move();
            setWindowValue(window, place, field.source, value);
            placeSet = placeSet || isPlace;
        }
    });
    move();
}

} // namespace

CtrlDataInfo GetCtrlDataInfo(const frmCtl& w) {
    return gatherWindowRecord<CtrlDataInfo>(w, windowPlace(w));
}

// In the order the load sets the panel (a control's reaction runs when it is set: the scroll bars
// send their values, the preview's box widens the window), then the entry frames' double-click,
// which sends the stored frame to the back again so that the other one shows; another index
// leaves the frames as they are and is kept as read.
void SetCtrlDataInfo(frmCtl& w, const CtrlDataInfo& info) {
    scatterWindowRecord(w, info, kCtrlDataSetFirst);
    w.Frame1_DblClick(w.HiddenEntryFrame());
}

FormInfo GetFormInfo(const Form1& panel) {
    return gatherWindowRecord<FormInfo>(panel, panel.windowedPlace());
}

void SetFormInfo(Form1& panel, const FormInfo& info) {
    scatterWindowRecord(panel, info);
}

int listSize(const frmOption& o, std::string_view source) {
    return qobject_cast<const QComboBox*>(controlOf(o, source))->count();
}

std::optional<RefusedValue> findRefusedValue(const IniRecords& r, const ListSizes& lists, const frmCtl& w) {
    std::optional<RefusedValue> refused;
    const auto look = [&refused](std::string_view name, bool fits) {
        if (!refused && !fits)
            refused =
                RefusedValue{{kInvalidPropertyValue,
                              QCoreApplication::translate("SettingsTransfer", "プロパティの値が不正です。")},
                             {}};
        if (refused)
            refused->unapplied.push_back(name);
    };
    const auto options = [&](const auto& record, std::span<const std::string_view> first = {}) {
        forEachFieldInOrder(record, first, [&](const auto& field, const auto& value) {
            look(field.name, fieldFits(field.type, field.source, lists, value));
        });
    };
    OptionBlocks::forEach(r, [&](const auto& block) { options(block, setFirstOf(block)); });
    forEachFieldInOrder(r.CtrlData, kCtrlDataSetFirst, [&](const auto& field, const auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (isWhole<Value>)
            look(field.name, windowValueFits(w, field.source, value));
    });
    forEachField(r.Form, [&](const auto& field, const auto&) { look(field.name, true); });
    return refused;
}
