/*
 * Builds a form over the digit settings: the figure count as a plain label, the zero mode as radio
 * buttons, the shift and the zero fill as spin boxes. The constructor loads the passed values into
 * the widgets, which hold the state from then on. The getters read the widgets whatever the
 * dialog's result, so a caller that honours a cancel must check the result before using them.
 */
#include "DegitSettingsDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Zero modes 0 .. 3 in order.
constexpr std::array<const char*, 4> kZeroModeTexts{
    QT_TRANSLATE_NOOP("DegitSettingsDialog", "0と空欄は表示しない"),
    QT_TRANSLATE_NOOP("DegitSettingsDialog", "0と空欄を「0」で表示する"),
    QT_TRANSLATE_NOOP("DegitSettingsDialog", "-1を「0」で表示し、0は表示しない"),
    QT_TRANSLATE_NOOP("DegitSettingsDialog", "-1、0と空欄を「0」で表示する"),
};

} // namespace

DegitSettingsDialog::DegitSettingsDialog(QWidget* owner, qint16 keta, qint16 zeroMode, qint16 shift,
                                         qint16 fillZero)
    : QDialog(owner), initialZeroMode_(zeroMode), zeroModes_(new QButtonGroup(this)),
      shift_(new QSpinBox(this)), fillZero_(new QSpinBox(this)) {
    setWindowTitle(tr("桁の設定"));
    setModal(true);

    auto* ketaLabel = new QLabel(QString::number(keta), this);
    ketaLabel->setObjectName(QStringLiteral("keta"));

    auto* zeroBox = new QGroupBox(tr("ゼロの表示"), this);
    auto* zeroLayout = new QVBoxLayout(zeroBox);
    for (int mode = 0; mode < static_cast<int>(kZeroModeTexts.size()); ++mode) {
        auto* button = new QRadioButton(tr(kZeroModeTexts[static_cast<std::size_t>(mode)]), zeroBox);
        button->setObjectName(QStringLiteral("zeroMode%1").arg(mode));
        // The button's id is the zero mode itself, so checkedId() gives the mode back without a
        // table.
        zeroModes_->addButton(button, mode);
        zeroLayout->addWidget(button);
    }
    if (QAbstractButton* current = zeroModes_->button(zeroMode))
        current->setChecked(true);

    shift_->setObjectName(QStringLiteral("shift"));
    // The range comes before the value, because setValue clamps to the range in force. With keta 4
    // the range is 0 .. 3 and a shift of 9 becomes 3; with keta 0 it is 0 .. 0.
    shift_->setRange(0, std::max(0, keta - 1));
    shift_->setValue(shift);
    fillZero_->setObjectName(QStringLiteral("fillZero"));
    fillZero_->setRange(0, std::max<int>(0, keta));
    fillZero_->setValue(fillZero);

    auto* form = new QFormLayout;
    form->addRow(tr("桁数："), ketaLabel);
    form->addRow(tr("左へずらす桁数："), shift_);
    form->addRow(tr("ゼロで埋める桁数："), fillZero_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(zeroBox);
    layout->addWidget(buttons);
}

qint16 DegitSettingsDialog::zeroMode() const {
    // checkedId() is -1 while no choice is checked; a passed mode of 7 then comes back as 7 until
    // the user picks one.
    const int checked = zeroModes_->checkedId();
    return checked < 0 ? initialZeroMode_ : static_cast<qint16>(checked);
}

qint16 DegitSettingsDialog::shift() const {
    return static_cast<qint16>(shift_->value());
}

qint16 DegitSettingsDialog::fillZero() const {
    return static_cast<qint16>(fillZero_->value());
}
