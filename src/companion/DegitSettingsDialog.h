#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QSpinBox;

// The digit settings dialog: the number of figures for reference, the zero display as four
// choices, the shift (0 .. Keta - 1) and the zero fill (0 .. Keta). Values outside those ranges
// come in from restored settings: the spin boxes clamp them, and a zero mode that matches no
// choice leaves every choice clear and comes back as it was.
class DegitSettingsDialog : public QDialog {
    Q_OBJECT
public:
    DegitSettingsDialog(QWidget* owner, qint16 keta, qint16 zeroMode, qint16 shift, qint16 fillZero);

    qint16 zeroMode() const;
    qint16 shift() const;
    qint16 fillZero() const;

private:
    qint16 initialZeroMode_;
    QButtonGroup* zeroModes_;
    QSpinBox* shift_;
    QSpinBox* fillZero_;
};
