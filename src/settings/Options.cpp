#include "Options.h"

#include "OptionPageParts.h"
#include "PanelPage.h"
#include "SettingsTransfer.h"
#include "companion/Companion.h"
#include "frmOption.h"
#include "platform/Clock.h"
#include "ticket/SeirikenPicture.h"
#include "windows/Backlight.h"
#include "windows/frmCtl.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <variant>

namespace {

// The option buttons that form one group, by field name: selecting one clears the others.
constexpr std::array<std::array<std::string_view, 3>, 9> kButtonGroups{{
    {"PanelAuto", "PanelIndividual"},
    {"OffPanelBuiltIn", "OffPanelUser"},
    {"On1PanelBuiltIn", "On1PanelUser"},
    {"On2PanelBuiltIn", "On2PanelUser"},
    {"StepSoundAlways", "StepSoundByColumn"},
    {"StepSoundSync", "StepSoundAsync"},
    {"PreSoundAlways", "PreSoundByFlag"},
    {"PreSoundSync", "PreSoundAsync"},
    {"DateAtPrint", "DateAtRouteSet", "DateFixed"},
}};

// The list style entries (Combo2) and the stop-name font options (Combo3).
constexpr int kLabelStyleCount = 12;
constexpr int kFontModeCount = 5;

// A text box's longest text (QLineEdit's own limit); a label (the fixed date) keeps any text.
constexpr int kTextBoxLength = 32767;
constexpr std::string_view kFixedDateLabel = "Label10";

template <typename Record> void keepAsControls(Record& record) {
    // Setting a button of a group selects it alone, clearing a button clears it alone: the last
    // selected of each group is the one left.
    for (const auto& group : kButtonGroups) {
        qint16* last = nullptr;
        forEachField(record, [&](const Field<Record>& field, auto& value) {
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, qint16>)
                if (std::find(group.begin(), group.end(), field.name) != group.end() && value != 0) {
                    if (last)
                        *last = 0;
                    last = &value;
                }
        });
    }
    forEachField(record, [](const Field<Record>& field, auto& value) {
        using Value = std::remove_reference_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, qint16>) {
            if (field.type == FieldType::Flag && value != 0)
                value = kFlagSelected;
        } else if constexpr (std::is_same_v<Value, QString>) {
            if (field.source != kFixedDateLabel)
                value.truncate(kTextBoxLength);
        }
    });
}

} // namespace

Options::Options(const Clock& clock, Companion& companion) : clock_(clock), companion_(companion) {
    // As the dialog's controls start: the labels' switch off until the start-up defaults, the
    // fixed date today.
    held_.Panel.AutoTicketNumbers = 0;
    held_.Seiriken.FixedDate = clock_.now().date().toString(QStringLiteral("yyyy/MM/dd"));
}

Options::~Options() = default;

void Options::fill(Record record) const {
    if (dialog_) {
        dialog_->fill(record);
        return;
    }
    std::visit(
        [this](auto* r) {
            OptionBlocks::forEach(held_, [r](const auto& block) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(block)>,
                                             std::remove_pointer_t<decltype(r)>>)
                    *r = block;
            });
        },
        record);
}

frmOption& Options::dialog() {
    if (dialog_)
        return *dialog_;
    auto dialog = std::make_unique<frmOption>(clock_, companion_);
    dialog->CustomColors = held_.CustomColors;
    // The controls' own reactions run; the windows have had the options already. The plug-in is
    // described on the ticket page alone, since the preview is not given yet.
    SetOptionInfo(*dialog, held_, {});
    if (messages_)
        dialog->setTicketPreview(*messages_, *picture_, *companies_);
    dialog_ = std::move(dialog);
    if (setUp_)
        setUp_(*dialog_);
    return *dialog_;
}

void Options::setTicketPreview(MessageBox& messages, SeirikenPicture& picture, QComboBox& companies) {
    messages_ = &messages;
    picture_ = &picture;
    companies_ = &companies;
    if (dialog_)
        dialog_->setTicketPreview(messages, picture, companies);
}

void Options::applyStartDefaults() {
    if (dialog_) {
        dialog_->panelPage().applyStartDefaults();
        return;
    }
    const PanelInfo defaults;
    held_.Panel.AutoTicketNumbers = defaults.AutoTicketNumbers;
    held_.Panel.LabelColorOff = defaults.LabelColorOff;
    held_.Panel.LabelColorOn1 = defaults.LabelColorOn1;
    held_.Panel.LabelColorOn2 = defaults.LabelColorOn2;
}

void Options::get(IniRecords& records) const {
    if (dialog_) {
        GetOptionInfo(*dialog_, records);
        return;
    }
    OptionBlocks::forEachMember([&](auto block) { records.*block = held_.*block; });
}

// In the order the load sets the controls: the backlight once the panel's block is set, the
// plug-in once the ticket's is.
void Options::set(const IniRecords& records, const frmCtl& controlPanel, Backlight& backlight) {
    if (dialog_) {
        SetOptionInfo(*dialog_, records, controlPanel, backlight);
        return;
    }
    const IniRecords kept = asControlsKeep(records);
    OptionBlocks::forEachMember([&](auto block) {
        held_.*block = kept.*block;
        using Block = std::remove_cvref_t<decltype(held_.*block)>;
        if constexpr (std::is_same_v<Block, PanelInfo>)
            backlight.Option4_Click(controlPanel.selectedBacklight());
        else if constexpr (std::is_same_v<Block, SeirikenInfo>)
            sizePreviewForPlugin(held_.Seiriken.TicketPluginFile);
    });
}

// What describing the plug-in does outside the dialog: the preview takes its size, the company
// list its companies. An empty path or a file that is not a plug-in changes nothing.
void Options::sizePreviewForPlugin(const QString& path) {
    if (path.isEmpty())
        return;
    PlgInfo info;
    if (companion_.plugins().Zlk_GetPlgInfo(path, info) == 0)
        return;
    if (picture_)
        picture_->setPictureSize({info.PrevWidth, info.PrevHeight});
    if (info.CorpCount > 0 && companies_)
        companion_.plugins().Zlk_SetCorpAddList(path, companies_);
}

std::optional<RefusedValue> Options::findRefused(const IniRecords& records,
                                                 const frmCtl& controlPanel) const {
    if (dialog_)
        return findRefusedValue(
            records, [this](std::string_view source) { return ::listSize(*dialog_, source); }, controlPanel);
    return findRefusedValue(records, &Options::listSize, controlPanel);
}

std::array<quint32, kCustomColourCount> Options::customColours() const {
    return dialog_ ? dialog_->CustomColors : held_.CustomColors;
}

void Options::setCustomColours(const std::array<quint32, kCustomColourCount>& colours) {
    if (dialog_)
        dialog_->CustomColors = colours;
    else
        held_.CustomColors = colours;
}

int Options::listSize(std::string_view source) {
    if (source == "Combo2")
        return kLabelStyleCount;
    if (source == "Combo3")
        return kFontModeCount;
    // The data columns (the sound's and the information digits'), else the digits' cells.
    if (source == "Combo1" || source == "Combo4(4)")
        return optionparts::kDataColumnCount;
    return kDegitCount;
}

IniRecords Options::asControlsKeep(const IniRecords& records) {
    IniRecords kept = records;
    OptionBlocks::forEach(kept, [](auto& block) { keepAsControls(block); });
    return kept;
}
