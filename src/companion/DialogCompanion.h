#pragma once

#include "CompanionLibrary.h"

class QDialog;

// The companion library with its dialogs on Qt Widgets; the application owns one and hands it to
// every window and control that calls the library.
class DialogCompanion : public CompanionLibrary {
public:
    qint32 Call_dlg100(QWidget* owner, qint16 keta, qint16& zeroMode, qint16& shift,
                       qint16& fillZero) override;
    void Call_dlg110(QWidget* owner, qint32 kind, const QString& text) override;

protected:
    // Runs a dialog modally and returns its result code; tests answer in its place.
    virtual int execDialog(QDialog& dialog);
};
