#pragma once

#include "OptionStore.h"

#include <QDialog>
#include <array>

class Clock;
class QLabel;
class QLineEdit;
class QRadioButton;

// The options dialog (frmOption). Its controls are the live store of every option: the rest of the
// program reads them through OptionStore at the moment it acts. Created hidden at start-up.
class frmOption final : public QDialog, public OptionStore {
    Q_OBJECT
public:
    explicit frmOption(const Clock& clock, QWidget* parent = nullptr);

    QString Text2(int index) const override;
    QString txtSelectSound(int index) const override;
    bool Option4(int index) const override;
    QString Label10() const override;

    std::array<QLineEdit*, 2> Text2Box{};
    std::array<QLineEdit*, 11> txtSelectSoundBox{};
    std::array<QRadioButton*, 3> Option4Button{};
    QLabel* Label10Label = nullptr;
};
