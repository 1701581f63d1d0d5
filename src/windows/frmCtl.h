#pragma once

#include <QFrame>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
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
// (HiddenEntryFrame, layout).
class frmCtl final : public QWidget {
    Q_OBJECT
public:
    frmCtl(RouteEntry& routeEntry, StopDisplay& stops, QWidget* parent = nullptr);

    // Double-click reaction of Frame1(index): that frame goes to the back, uncovering the other.
    void Frame1_DblClick(int index);
    int HiddenEntryFrame() const { return HiddenEntryFrame_; }
    // The stored index as read, also one that names no frame.
    void setHiddenEntryFrame(int index) { HiddenEntryFrame_ = index; }

    // The entry as リセット reads it: index 1 = keypad readouts, 0 = the digit lists.
    RouteEntryText entryText(int index) const;

    // Decides whether a close request ends the program (it asks and shuts down); refuses without one.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

    // Controls, indexed as on the panel (public for the application object and tests).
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

    // Check4: opens (checked) or closes the ticket preview half.
    void Check4_Click();
    // MnuHideCopy: the preview's image onto the emptied clipboard.
    void MnuHideCopy_Click();
    // Outer widths of the window with the preview half closed and open.
    static constexpr int kClosedOuterWidth = 359;
    static constexpr int kOpenOuterWidth = 600;

signals:
    // HScroll1 change: both values are sent whichever bar moved.
    void scrollSettingsChanged(qint16 speed, qint32 startWait);
    // Frame1_DblClick has sent a frame to the back.
    void entryFrameChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildDigitListFrame();
    void buildKeypadFrame();
    void buildStepControls();
    void buildTapeFrame();
    void buildBacklightFrame();
    void buildScrollFrame();
    void buildButtonsAndPreview();
    void shapeKeys();
    void nameControls();
    void onScrollBarChanged(int index);
    void onKeypadKey(int index);
    void onReset(int index);
    void showReadouts();

    RouteEntry& routeEntry_;
    StopDisplay& stops_;
    std::function<bool()> closeHandler_;
    int HiddenEntryFrame_ = 0;
};
