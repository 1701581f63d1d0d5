#include "DialogCompanion.h"

#include "DegitSettingsDialog.h"
#include "TextBoxDialog.h"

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

void DialogCompanion::Call_dlg110(QWidget* owner, qint32, const QString& text) {
    TextBoxDialog dialog(owner, text);
    execDialog(dialog);
}

int DialogCompanion::execDialog(QDialog& dialog) {
    return dialog.exec();
}
