#pragma once

#include "OptionStore.h"

#include <QDialog>
#include <array>
#include <functional>

class Clock;
class ColourButton;
class Companion;
class MessageBox;
class SeirikenPicture;
class Q_Degit;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

// The options dialog (frmOption). Its controls are the live store of every option: the rest of the
// program reads them through OptionStore, or the public members, at the moment it acts. Created
// hidden at start-up and never destroyed; shown modally by the control panel. Six pages stand
// behind six page buttons down the left edge; OK, the only way out, runs the handler the
// application sets (applying the options to the panel) and hides the dialog. The choosers come
// from the companion library.
//
// Legacy names: the members carry the names of the original controls, with control arrays as
// std::array indexed as there (slot 0 kept where an array starts at 1). Where OptionStore already
// uses a control's name for its value, the control carries a suffix (Text2Box, Label10Label, ...).
// Command11's caption, "r" in the Marlett symbol font, is the cross it draws there.
class frmOption final : public QDialog, public OptionStore {
    Q_OBJECT
public:
    frmOption(const Clock& clock, Companion& companion, QWidget* parent = nullptr);

    // The control panel's preview picture and company list, which a plug-in sizes and fills, and
    // the message box of the plug-in chooser.
    void setTicketPreview(MessageBox& messages, SeirikenPicture& picture, QComboBox& companies);
    // Describes the plug-in on the ticket page: 2 when loaded, 0 for an empty path or a file that
    // is not a valid plug-in (then nothing changes).
    qint32 SetPlgin(const QString& path);

    // What OK runs before the dialog hides.
    void setOkHandler(std::function<void()> handler) { okHandler_ = std::move(handler); }
    // What the import button beside the fare folder opens.
    void setGtfsImportHandler(std::function<void()> handler) { gtfsImportHandler_ = std::move(handler); }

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

    // The colour chooser's custom colours, read and updated by every choice.
    std::array<quint32, 17> CustomColors{};

    // Page buttons, pages and OK.
    std::array<QPushButton*, 6> Option1{};
    std::array<QGroupBox*, 6> Frame1{};
    QPushButton* Command4 = nullptr;

    // Page 0: fare data and broadcast data folders.
    std::array<QLabel*, 2> Label3{};
    std::array<QLineEdit*, 2> Text2Box{};
    std::array<QPushButton*, 2> Command3{};  // folder chooser
    std::array<QPushButton*, 2> Command10{}; // opens the folder
    QPushButton* cmdGtfsImport = nullptr;    // GTFS-JP から取り込む…

    // Page 1: panel and ticket-number labels.
    QCheckBox* Check1 = nullptr; // 整理券番号自動表示機能を使用; enables Frame3
    QFrame* Frame3 = nullptr;
    QLabel* Label15 = nullptr;
    std::array<QLabel*, 6> Label4{};         // 1..5
    std::array<ColourButton*, 3> Command5{}; // label colour at OFF, ON1, ON2
    QComboBox* Combo2 = nullptr;             // label style
    QCheckBox* Check2 = nullptr;             // zero pad
    QGroupBox* Frame4 = nullptr;
    // 0/1 automatic or individual; per state built-in or user: OFF 7/6, ON1 3/2, ON2 4/5.
    std::array<QRadioButton*, 8> Option3{};
    std::array<QGroupBox*, 3> Frame6{}; // picture of OFF, ON1, ON2
    std::array<QLineEdit*, 3> txtSelectPanel{};
    std::array<QPushButton*, 3> Command6{}; // picture chooser
    std::array<QLabel*, 2> Label5{};        // 1
    QLabel* Label12 = nullptr;              // the yellow strip behind Label5(1)

    // Page 2: digit colours and information digits.
    std::array<QGroupBox*, 2> Frame5{};
    std::array<QLabel*, 4> Label6{};
    std::array<ColourButton*, 3> Command8{}; // background, unlit, lit
    Q_Degit* Q_Degit1 = nullptr;             // preview of the three colours
    std::array<QCheckBox*, 5> Check3Box{};
    std::array<QComboBox*, 5> Combo4List{};
    QLabel* Label7 = nullptr;

    // Page 3: stop-name display.
    std::array<QLabel*, 2> Label8{};
    std::array<ColourButton*, 2> Command9{}; // background, dots
    QLabel* Label9 = nullptr;
    QComboBox* Combo3 = nullptr; // font option, nothing selected at first
    QCheckBox* Check4 = nullptr; // bold glyphs

    // Page 4: sounds, with the sub-pages of the step sound (Frame2(1)) and the pre-announcement
    // sound (Frame2(0)).
    std::array<QLabel*, 12> Label1{}; // 0..5, 7, 9..11
    std::array<QLineEdit*, 11> txtSelectSoundBox{};
    std::array<QPushButton*, 11> cmdSelectSound{};
    std::array<QPushButton*, 2> Option5{};
    std::array<QGroupBox*, 2> Frame2{};
    QGroupBox* Frame8 = nullptr;
    QGroupBox* Frame9 = nullptr;
    std::array<QRadioButton*, 4> Option2Button{}; // 0/1 step sound, 2/3 pre-announcement sound
    std::array<QRadioButton*, 2> Option6Button{};
    std::array<QRadioButton*, 2> Option7Button{};
    QComboBox* Combo1List = nullptr;

    // Page 5: ticket preview.
    QCheckBox* chkUseSeiriPrevBox = nullptr;
    QGroupBox* Frame10 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtSeiriPlgDirBox = nullptr;
    QPushButton* Command1 = nullptr;  // plug-in chooser
    QPushButton* Command11 = nullptr; // clears the plug-in
    QLabel* Label11 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label13 = nullptr;
    QPlainTextEdit* txtPlginComment = nullptr;
    QGroupBox* Frame7 = nullptr;
    std::array<QRadioButton*, 3> Option4Button{};
    QLabel* Label14 = nullptr;
    QLabel* Label10Label = nullptr;
    QPushButton* Command7 = nullptr; // date chooser

public slots:
    // There is no Cancel: Esc and the window system's close request leave the dialog open.
    void reject() override;

private:
    void buildFrame();
    void buildFolderPage(QGroupBox* page);
    void buildPanelPage(QGroupBox* page);
    QGroupBox* buildPictureFrame(QWidget* parent, const QString& title, int builtIn, int user, int state);
    void buildDigitPage(QGroupBox* page);
    void buildStopNamePage(QGroupBox* page);
    void buildSoundPage(QGroupBox* page);
    void buildStepSoundPage(QGroupBox* page);
    void buildPreSoundPage(QGroupBox* page);
    void buildTicketPage(QGroupBox* page);
    void connectReactions();
    void nameControls();
    void load(const Clock& clock);

    void AddComboItem();
    QString GetPathString(const QString& strDefPath);
    void GetBtnColor(ColourButton& objBtn);
    void updatePictureFrames();
    void showPreviewColours();
    void openFolder(int index);
    void chooseSound(int index);
    void choosePanelPicture(int index);
    void pressOk();
    void chkUseSeiriPrev_Click();
    void choosePlugin();
    void clearPlugin();
    void chooseFixedDate();

    Companion& companion_;
    std::function<void()> okHandler_;
    std::function<void()> gtfsImportHandler_;
    MessageBox* messages_ = nullptr;
    SeirikenPicture* seirikenPrev_ = nullptr;
    QComboBox* companies_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QStackedWidget* soundPages_ = nullptr;
};
