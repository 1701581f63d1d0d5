#pragma once

#include "IniFile.h"
#include "SettingsTransfer.h"
#include "core/IniRecords.h"
#include "core/OptionsView.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class Backlight;
class Clock;
class Companion;
class MessageBox;
class QComboBox;
class SeirikenPicture;
class frmCtl;
class frmOption;

// Every option, as the program reads and keeps it. The options dialog is built only when it is
// first wanted (it is not needed for the first picture); until then the options are held as the
// records the settings file (or the defaults) gave, exactly as its controls would hold them. Once
// built, the dialog's controls are set from those records and hold the options from then on.
class Options final : public OptionsView {
public:
    Options(const Clock& clock, Companion& companion);
    ~Options() override;

    // Fills the record from the dialog's controls, or from what is held before it is built.
    void fill(Record record) const override;

    bool built() const { return dialog_ != nullptr; }
    // The dialog, built at the first call with its controls set from what is held.
    frmOption& dialog();
    // What the built dialog is given of the rest of the program (its handlers), right after its
    // controls are set.
    void setDialogSetUp(std::function<void(frmOption&)> setUp) { setUp_ = std::move(setUp); }
    // The control panel's preview picture and company list, which a plug-in sizes and fills.
    void setTicketPreview(MessageBox& messages, SeirikenPicture& picture, QComboBox& companies);

    // The labels' switch and colours as the settings record starts them, set before the settings
    // file is read.
    void applyStartDefaults();

    // The options' records of the settings file (blocks 1-6 and the added fields).
    void get(IniRecords& records) const;
    // Sets them as the load sets the dialog's controls, re-applying the control panel's backlight
    // on the way and sizing the ticket preview from the stored plug-in.
    void set(const IniRecords& records, const frmCtl& controlPanel, Backlight& backlight);
    // The first stored value the options or the control panel would refuse (see findRefusedValue).
    std::optional<RefusedValue> findRefused(const IniRecords& records, const frmCtl& controlPanel) const;

    // The colour chooser's custom colours.
    std::array<quint32, kCustomColourCount> customColours() const;
    void setCustomColours(const std::array<quint32, kCustomColourCount>& colours);

    // Entries of the list a field's source names ("Combo4(2)"), as the dialog fills it.
    static int listSize(std::string_view source);
    // The records as the controls keep stored values: a flag reads back as -1 and only the last
    // selected button of a group stays selected, a text box keeps its longest text.
    static IniRecords asControlsKeep(const IniRecords& records);

private:
    void sizePreviewForPlugin(const QString& path);

    const Clock& clock_;
    Companion& companion_;
    IniRecords held_; // the options' blocks and the custom colours
    std::function<void(frmOption&)> setUp_;
    MessageBox* messages_ = nullptr;
    SeirikenPicture* picture_ = nullptr;
    QComboBox* companies_ = nullptr;
    std::unique_ptr<frmOption> dialog_;
};
