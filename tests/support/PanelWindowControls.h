#pragma once

#include "windows/Form1.h"

// The panel window's own controls by their names, for tests that look at them and drive them as
// the user does. The program itself goes through Form1's operations.
struct PanelWindowControls {
    explicit PanelWindowControls(Form1& w)
        : imgRes(w.imgRes), lblSeiriNum(w.lblSeiriNum), ChimeiCtl(w.ChimeiCtl), Degit(w.Degit),
          TimeDegit(w.TimeDegit), Timer1(w.Timer1) {}

    std::array<QImage, 3>& imgRes;
    const std::array<QLabel*, kFareDigitCount + 1>& lblSeiriNum;
    ChimeiCtl_B* const ChimeiCtl;
    const std::array<Q_Degit*, kFareDigitCount + 1>& Degit;
    const std::array<Q_Degit*, 2>& TimeDegit;
    QTimer& Timer1;
};

inline PanelWindowControls controls(Form1& w) {
    return PanelWindowControls(w);
}
