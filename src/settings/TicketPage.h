#pragma once

#include <QGroupBox>
#include <array>

class Clock;
class MessageBox;
class OptionChoosers;
class SeirikenPicture;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Page 5 of the options: the ticket preview and its plug-in.
class TicketPage final : public QGroupBox {
    Q_OBJECT
public:
    // Option4: the ticket's date.
    enum DateMode : int { DateAtPrint = 0, DateAtRouteSet = 1, DateFixed = 2 };

    TicketPage(const QString& title, const Clock& clock, OptionChoosers& choosers, QWidget* parent);

    // The control panel's preview picture and company list, which a plug-in sizes and fills, and
    // the message box of the plug-in chooser.
    void setTicketPreview(MessageBox& messages, SeirikenPicture& picture, QComboBox& companies);
    // Describes the plug-in: 2 when loaded, 0 for an empty path or a file that is not a valid
    // plug-in (then nothing changes).
    qint32 SetPlgin(const QString& path);

    QCheckBox* chkUseSeiriPrev = nullptr;
    QGroupBox* Frame10 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtSeiriPlgDir = nullptr;
    QPushButton* Command1 = nullptr;  // plug-in chooser
    QPushButton* Command11 = nullptr; // clears the plug-in
    // Why the last chosen file is not a plug-in, its line and reason; hidden otherwise.
    QLabel* lblPluginRefusal = nullptr;
    QLabel* Label11 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label13 = nullptr;
    QPlainTextEdit* txtPlginComment = nullptr;
    QGroupBox* Frame7 = nullptr;
    std::array<QRadioButton*, 3> Option4{}; // indexed as DateMode
    QLabel* Label14 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* Command7 = nullptr; // date chooser

private:
    void chkUseSeiriPrev_Click();
    void choosePlugin();
    void showRefusal(const QString& path);
    void clearPlugin();
    void chooseFixedDate();
    void nameControls();

    OptionChoosers& choosers_;
    MessageBox* messages_ = nullptr;
    SeirikenPicture* seirikenPrev_ = nullptr;
    QComboBox* companies_ = nullptr;
};
