#pragma once

#include "core/OptionStore.h"
#include "core/PanelOptions.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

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
// controls are the live store of every option: the rest of the program reads them through
// OptionStore and PanelOptions, or the settings table through the pages, at the moment it acts.
// Created hidden at start-up and never destroyed; shown modally by the control panel. The pages
// stand behind six page buttons down the left edge; OK, the only way out, runs the handler the
// application sets (applying the options to the panel) and hides the dialog. The choosers come
// from the companion library.
//
// Legacy names: the controls carry the names of the original ones, with control arrays as
// std::array indexed as there (slot 0 kept where an array starts at 1), through named indexes.
// Where OptionStore already uses a control's name for its value, the control carries a suffix
// (Text2Box, Label10Label, ...).
class frmOption final : public QDialog, public OptionStore, public PanelOptions {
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

    FolderPage& folderPage() const { return *folderPage_; }
    PanelPage& panelPage() const { return *panelPage_; }
    DigitPage& digitPage() const { return *digitPage_; }
    StopNamePage& stopNamePage() const { return *stopNamePage_; }
    SoundPage& soundPage() const { return *soundPage_; }
    TicketPage& ticketPage() const { return *ticketPage_; }

    QString Text2(int index) const override;
    QString txtSelectSound(int index) const override;
    bool Option2(int index) const override;
    bool Option6(int index) const override;
    bool Option7(int index) const override;
    int Combo1() const override;
    bool Check3(int index) const override;
    int Combo4(int index) const override;
    bool Option4(int index) const override;
    QString Label10() const override;
    bool chkUseSeiriPrev() const override;
    QString txtSeiriPlgDir() const override;

    bool ticketNumbersShown() const override;
    int ticketNumberStyle() const override;
    bool ticketNumbersZeroPadded() const override;
    quint32 labelColour(int state) const override;
    bool userPicture(int state) const override;
    QString pictureFile(int state) const override;
    quint32 digitBackColour() const override;
    quint32 digitBaseForeColour() const override;
    quint32 digitForeColour() const override;
    quint32 stopNameBackColour() const override;
    quint32 stopNameForeColour() const override;
    qint16 stopNameFontMode() const override;
    bool stopNameBold() const override;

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

    std::unique_ptr<OptionChoosers> choosers_;
    std::function<void()> okHandler_;
    QStackedWidget* pages_ = nullptr;
    FolderPage* folderPage_ = nullptr;
    PanelPage* panelPage_ = nullptr;
    DigitPage* digitPage_ = nullptr;
    StopNamePage* stopNamePage_ = nullptr;
    SoundPage* soundPage_ = nullptr;
    TicketPage* ticketPage_ = nullptr;
};
