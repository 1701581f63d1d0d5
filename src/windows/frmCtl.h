#pragma once

#include <QFrame>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class SeirikenPicture;
class DigitList;
class QPushButton;
class QScrollBar;
class RouteEntry;
class StopDisplay;
struct RouteEntryText;

// An entry frame of the control panel; a double-click on its surface swaps the two frames.
class EntryFrame final : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The control panel 集中操作盤 (frmCtl): the operator's console beside the fare display.
// Route entry goes to RouteEntry and stepping to StopDisplay; the window keeps only what is its own
// (HiddenEntryFrame, layout). Its controls are its own too: the rest of the program presses and
// reads them through the operations below, by the names of Control. The settings file's record of
// the panel names what it keeps: the scroll bars and check controls by their legacy names, which
// they carry as object names ("HScroll1(0)", "Check4"), and HiddenEntryFrame as a property.
class frmCtl final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int HiddenEntryFrame READ HiddenEntryFrame WRITE setHiddenEntryFrame)
public:
    frmCtl(RouteEntry& routeEntry, StopDisplay& stops, QWidget* parent = nullptr);

    // Double-click reaction of Frame1(index): that frame goes to the back, uncovering the other.
    void Frame1_DblClick(int index);
    // The digit lists List2 and List3 of the frame that starts behind, made when it first comes
    // to the front or earlier through this (once the first picture is up); none until then.
    void buildDigitLists();
    int HiddenEntryFrame() const { return HiddenEntryFrame_; }
    // The stored index as read, also one that names no frame.
    void setHiddenEntryFrame(int index) { HiddenEntryFrame_ = index; }

    // The backlight state selected on Option4: 0 = OFF, else 1 = ON1, else 2 = ON2.
    int selectedBacklight() const;
    // 送り, 戻し and 表示消去 usable, once a route is set; the first route also ends the hint.
    void enableStepControls();

    // What the title says after "集中操作盤": the title is composed here alone, from these.
    enum class TitleMark {
        AutoRun,        // " - 自動運行" while the auto run runs
        Recording,      // " ●" while the display is recorded
        FirstRouteHint, // how to set a route, on a first start until the first route is set
    };
    void setTitleMark(TitleMark mark, bool shown);
    bool titleMark(TitleMark mark) const;
    // A note at the end of the title (where the last recording went); empty for none.
    void setTitleNote(const QString& note);
    // While 表示消去 holds: the entry frames, 送り and 戻し and the backlight frame locked.
    void lockForDisplayClear(bool locked);
    // 深夜 ticked.
    bool lateNight() const;
    // The company chosen for the ticket preview, -1 for none.
    int ticketCompanyIndex() const;
    SeirikenPicture& ticketPreview() { return *picSeirikenPrev; }
    // The tape frame: usable or not, its caption and tip, and its four buttons usable.
    void setTapeFrameEnabled(bool enabled);
    void setTapeFrameCaption(const QString& caption);
    void setTapeFrameToolTip(const QString& text);
    void enableTapeButtons();

    // The entry as リセット reads it: index 1 = keypad readouts, 0 = the digit lists.
    RouteEntryText entryText(int index) const;

    // The controls the program presses itself (keys, hands-free runs): each press is the control's
    // click(), so sounds, locks and a disabled control behave as a click with the mouse.
    enum class Control {
        // CommandButton1(0..9), in the order of their indexes
        Key0,
        Key1,
        Key2,
        Key3,
        Key4,
        Key5,
        Key6,
        Key7,
        Key8,
        Key9,
        KeyRoute,     // CommandButton1(10) 系統
        KeySection,   // CommandButton1(11) 区間
        ResetLists,   // Command1(0), the digit-list frame's リセット
        ResetKeys,    // Command1(1), the keypad frame's リセット
        DataBack,     // Command2(0)
        DataNext,     // Command2(1)
        DisplayClear, // Check1 表示消去
        TapeBack,     // cmdTapeBack
        TapeNext,     // cmdTapeNext
        TapeStop,     // cmdTapeStop
        TapeSet,      // cmdTapeSet
        BacklightOff, // Option4(0)
        BacklightOn1, // Option4(1)
        BacklightOn2, // Option4(2)
        LateNight,    // Check2 深夜料金
        Options,      // Command4
        Version,      // Command8
        Preview,      // Check4
    };
    // CommandButton1(index), Command1(frame), Command2(index), Option4(state).
    static Control keypadKey(int index);
    static Control reset(int frame);
    static Control dataStep(int index);
    static Control backlight(int state);

    void press(Control control);
    bool isControlEnabled(Control control) const;
    bool isControlChecked(Control control) const;
    // A line added to the control's tool tip, below what it already says.
    void addToolTipLine(Control control, const QString& line);

    // The tape frame usable (its buttons may still be disabled).
    bool tapeFrameEnabled() const;
    // The ticket company list, filled by the options dialog's ticket page.
    QComboBox& ticketCompanies() { return *Combo1; }

    // Decides whether a close request ends the program (it asks and shuts down); refuses without one.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

    // Check4: opens (checked) or closes the ticket preview half.
    void Check4_Click();
    // MnuHideCopy: the preview's image onto the emptied clipboard.
    void MnuHideCopy_Click();
    // Outer widths of the window with the preview half closed and open.
    static constexpr int kClosedOuterWidth = 359;
    static constexpr int kOpenOuterWidth = 600;

signals:
    // Option4: the backlight state 0 = OFF, 1 = ON1, 2 = ON2 is selected.
    void backlightChosen(int state);
    // Command4 (the options) and Command8 (the version box) pressed.
    void optionsRequested();
    void versionRequested();
    // HScroll1 change: both values are sent whichever bar moved.
    void scrollSettingsChanged(qint16 speed, qint32 startWait);
    // Frame1_DblClick has sent a frame to the back.
    void entryFrameChanged();
    // A pressable control clicked, and a checkable one toggled; sent after the panel's own reaction.
    void controlClicked(frmCtl::Control control);
    void controlToggled(frmCtl::Control control, bool on);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct ControlPanelControls; // tests reach the controls by their names

    QAbstractButton* button(Control control) const;
    void forwardPresses();
    void buildDigitListFrame();
    void buildKeypadFrame();
    void buildStepControls();
    void buildTapeFrame();
    void buildBacklightFrame();
    void buildScrollFrame();
    void buildButtonsAndPreview();
    void shapeKeys();
    void nameControls();
    void describeControls();
    void composeTitle();
    void onScrollBarChanged(int index);
    void onKeypadKey(int index);
    void onReset(int index);
    void showReadouts();

    RouteEntry& routeEntry_;
    StopDisplay& stops_;
    std::function<bool()> closeHandler_;
    std::array<bool, 3> titleMarks_{};
    QString titleNote_;
    int HiddenEntryFrame_ = 0;

    // Controls, indexed as on the panel.
    std::array<EntryFrame*, 2> Frame1{};
    std::array<QPushButton*, 12> CommandButton1{};
    std::array<QPushButton*, 2> Command1{};
    std::array<QLabel*, 3> Label2{};
    QLabel* Label9 = nullptr;
    std::array<DigitList*, 5> List2{};
    std::array<DigitList*, 3> List3{};
    QPushButton* Check1 = nullptr;
    std::array<QPushButton*, 2> Command2{};
    QGroupBox* grpQ_Tape = nullptr;
    QPushButton* cmdTapeBack = nullptr;
    QPushButton* cmdTapeNext = nullptr;
    QPushButton* cmdTapeStop = nullptr;
    QPushButton* cmdTapeSet = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QPushButton*, 3> Option4{};
    QFrame* Frame6 = nullptr;
    std::array<QLabel*, 2> Label3{};
    std::array<QLabel*, 2> Label1{};
    std::array<QScrollBar*, 2> HScroll1{};
    QCheckBox* Check2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Check4 = nullptr;
    QLabel* Label4 = nullptr;
    SeirikenPicture* picSeirikenPrev = nullptr;
    QComboBox* Combo1 = nullptr;
    QMenu* MnuHide = nullptr;
    QAction* MnuHideCopy = nullptr;
};
