/*
 * Converts between a button's tick and the stored number, keeping the greyed state as a third
 * check state on a check box and as a dynamic property on other buttons.
 */
#include "StoredCheck.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace {

constexpr const char* kGreyed = "greyedCheck";

} // namespace

qint16 storedCheck(const QAbstractButton& box) {
    if (const auto* checkBox = qobject_cast<const QCheckBox*>(&box);
        checkBox && checkBox->checkState() == Qt::PartiallyChecked)
        return 2;
    if (box.property(kGreyed).toBool())
        return 2;
    return box.isChecked() ? 1 : 0;
}

void setStoredCheck(QAbstractButton& box, qint16 value) {
    if (auto* checkBox = qobject_cast<QCheckBox*>(&box)) {
        checkBox->setCheckState(value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
        if (value == 2)
            QObject::connect(checkBox, &QCheckBox::stateChanged, checkBox, [checkBox](int state) {
                if (state != Qt::PartiallyChecked)
                    checkBox->setTristate(false); // the user's clicks tick and clear again
            });
        return;
    }
    // Set before the mark: a handler left by an earlier call may clear the mark on this toggle,
    // and the next line then writes it afresh.
    box.setChecked(value != 0);
    box.setProperty(kGreyed, value == 2);
    if (value == 2)
        QObject::connect(&box, &QAbstractButton::toggled, &box,
                         [b = &box] { b->setProperty(kGreyed, false); });
}
