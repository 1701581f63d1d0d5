/*
 * Exposes the widgets of a frmCtl under the names they have there. It owns nothing: arrays are
 * references into the window and single controls are copied pointers, so an object of this type
 * must not be used after its window is gone.
 */
#pragma once

#include "windows/frmCtl.h"

// The control panel's own controls by their names, for tests that click, read and look at them
// as the user does. The program itself goes through frmCtl's operations.
struct ControlPanelControls {
    explicit ControlPanelControls(frmCtl& w)
        : Frame1(w.Frame1), CommandButton1(w.CommandButton1), Command1(w.Command1), Label2(w.Label2),
          Label9(w.Label9), List2(w.List2), List3(w.List3), Check1(w.Check1), Command2(w.Command2),
          grpQ_Tape(w.grpQ_Tape), cmdTapeBack(w.cmdTapeBack), cmdTapeNext(w.cmdTapeNext),
          cmdTapeStop(w.cmdTapeStop), cmdTapeSet(w.cmdTapeSet), Frame2(w.Frame2), Option4(w.Option4),
          Frame6(w.Frame6), Label3(w.Label3), Label1(w.Label1), HScroll1(w.HScroll1), Check2(w.Check2),
          Command4(w.Command4), Command8(w.Command8), Check4(w.Check4), Label4(w.Label4),
          picSeirikenPrev(w.picSeirikenPrev), Combo1(w.Combo1), MnuHide(w.MnuHide),
          MnuHideCopy(w.MnuHideCopy) {
        // Runs after the members are set. The array members refer to the window's own arrays, so
        // pointers filled in by this call show through them; a single pointer copied above would
        // keep its earlier value.
        w.buildDigitLists(); // made late by the program
    }

    const std::array<EntryFrame*, 2>& Frame1;
    const std::array<QPushButton*, 12>& CommandButton1;
    const std::array<QPushButton*, 2>& Command1;
    const std::array<QLabel*, 3>& Label2;
    // The pointer is fixed but the widget is not, so tests can still click and change it.
    QLabel* const Label9;
    const std::array<DigitList*, 5>& List2;
    const std::array<DigitList*, 3>& List3;
    QPushButton* const Check1;
    const std::array<QPushButton*, 2>& Command2;
    QGroupBox* const grpQ_Tape;
    QPushButton* const cmdTapeBack;
    QPushButton* const cmdTapeNext;
    QPushButton* const cmdTapeStop;
    QPushButton* const cmdTapeSet;
    QGroupBox* const Frame2;
    const std::array<QPushButton*, 3>& Option4;
    QFrame* const Frame6;
    const std::array<QLabel*, 2>& Label3;
    const std::array<QLabel*, 2>& Label1;
    const std::array<QScrollBar*, 2>& HScroll1;
    QCheckBox* const Check2;
    QPushButton* const Command4;
    QPushButton* const Command8;
    QPushButton* const Check4;
    QLabel* const Label4;
    SeirikenPicture* const picSeirikenPrev;
    QComboBox* const Combo1;
    QMenu* const MnuHide;
    QAction* const MnuHideCopy;
};

// Each call makes a new object and so runs buildDigitLists again.
inline ControlPanelControls controls(frmCtl& w) {
    return ControlPanelControls(w);
}
