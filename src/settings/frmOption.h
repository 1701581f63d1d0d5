#pragma once

#include "core/OptionsView.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

class Clock;
class Companion;
class DigitPage;
class FolderPage;
class MessageBox;
class OptionChoosers;
class PanelPage;
class SeirikenPicture;
class SoundPage;
class StopNamePage;
class TicketPage;
class QComboBox;
class QGroupBox;
class QPushButton;
class QStackedWidget;

// The options dialog (frmOption): a thin frame over six pages, each owning its controls. The
// controls are the live store of every option: the rest of the program reads them as the records
// of the settings file (OptionsView), gathered from the controls at the moment it acts.
// Built hidden once the windows have their first picture (Options holds the options until then)
// and never destroyed; shown modally by the control panel. The pages stand behind six page buttons
// down the left edge; OK, the only way out, runs the handler the application sets (applying the
// options to the panel) and hides the dialog. The choosers come from the companion library.
//
// Legacy names: the controls carry the names of the original ones, with control arrays as
// std::array indexed as there (slot 0 kept where an array starts at 1), through named indexes;
// those that hold an option also carry the name as their object name ("Option3(7)"), by which the
// records' tables name their source.
class frmOption final : public QDialog, public OptionsView {
    Q_OBJECT
public:
    // The pages, as Option1 and Frame1 are indexed.
    enum Page : int { Folders = 0, Panel = 1, Digits = 2, StopName = 3, Sounds = 4, Ticket = 5 };

    frmOption(const Clock& clock, Companion& companion, QWidget* parent = nullptr);
    ~frmOption() override;

    // The control panel's preview picture and company list, which a plug-in sizes and fills, and
    // the message box of the plug-in chooser.
    void setTicketPreview(MessageBox& messages, SeirikenPicture& picture, QComboBox& companies);
    // Describes the plug-in on the ticket page: 2 when loaded, 0 for an empty path or a file that
    // is not a valid plug-in (then nothing changes).
    qint32 SetPlgin(const QString& path);

    // What OK runs before the dialog hides.
    void setOkHandler(std::function<void()> handler) { okHandler_ = std::move(handler); }
    // What the import button beside the fare folder opens.
    void setGtfsImportHandler(std::function<void()> handler);
    void setRouteEditorHandler(std::function<void()> handler);
    void setRouteListHandler(std::function<void()> handler);

    FolderPage& folderPage() const { return *folderPage_; }
    PanelPage& panelPage() const { return *panelPage_; }
    DigitPage& digitPage() const { return *digitPage_; }
    StopNamePage& stopNamePage() const { return *stopNamePage_; }
    SoundPage& soundPage() const { return *soundPage_; }
    TicketPage& ticketPage() const { return *ticketPage_; }

    // Fills the record from the controls its table names.
    void fill(Record record) const override;
    // The control of that name ("Check3(0)", "Label10"), null for a name no control has.
    QWidget* control(std::string_view name) const;

    // The colour chooser's custom colours, read and updated by every choice.
    std::array<quint32, 17> CustomColors{};

    // Page buttons, pages and OK.
    std::array<QPushButton*, 6> Option1{};
    std::array<QGroupBox*, 6> Frame1{};
    QPushButton* Command4 = nullptr;

public slots:
    // There is no Cancel: Esc and the window system's close request leave the dialog open.
    void reject() override;

private:
    void buildFrame();
    void buildPages(const Clock& clock);
    void pressOk();
    void findNamedControls();

    std::unique_ptr<OptionChoosers> choosers_;
    std::function<void()> okHandler_;
    QStackedWidget* pages_ = nullptr;
    FolderPage* folderPage_ = nullptr;
    PanelPage* panelPage_ = nullptr;
    DigitPage* digitPage_ = nullptr;
    StopNamePage* stopNamePage_ = nullptr;
    SoundPage* soundPage_ = nullptr;
    TicketPage* ticketPage_ = nullptr;
    QHash<QString, QWidget*> controls_;
};
