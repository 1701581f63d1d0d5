#include "DialogCompanion.h"

#include "DegitSettingsDialog.h"

qint32 DialogCompanion::Call_dlg100(QWidget* owner, qint16 keta, qint16& zeroMode, qint16& shift,
                                    qint16& fillZero) {
    DegitSettingsDialog dialog(owner, keta, zeroMode, shift, fillZero);
    if (execDialog(dialog) != QDialog::Accepted)
        return 0;
    zeroMode = dialog.zeroMode();
    shift = dialog.shift();
    fillZero = dialog.fillZero();
    return 1;
}

int DialogCompanion::execDialog(QDialog& dialog) {
    return dialog.exec();
}
