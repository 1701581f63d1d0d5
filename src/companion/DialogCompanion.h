#pragma once

#include "Companion.h"

#include <QStringList>

class QDialog;

// The companion library's dialogs on Qt Widgets.
class DialogCompanion : public CompanionDialogs {
public:
    qint32 Call_dlg100(QWidget* owner, qint16 keta, qint16& zeroMode, qint16& shift,
                       qint16& fillZero) override;
    void Call_dlg110(QWidget* owner, qint32 kind, const QString& text) override;
    // A calendar, today chosen at first; year, month and day come back on OK.
    qint32 Call_dlg111(QWidget* owner, DateRecord& date) override;
    // Qt's colour dialog. It keeps 16 custom colours, as the Windows chooser does: the first 16 of
    // the table go in and come back, whether or not a colour is chosen; the 17th is never touched.
    qint32 ZlqChooseColor(QWidget* owner, quint32& colour, std::array<quint32, 17>& customColours) override;
    // Qt's file dialog, opening an existing file (mode 0, the only one callers pass).
    QString ZlqFileDlg(QWidget* owner, qint32 mode, const QString& filter, const QString& initialName,
                       const QString& title) override;
    // Qt's file dialog choosing a folder.
    QString ZlqFolderDlg(QWidget* owner, const QString& title) override;

    // The library's filter (description NUL pattern NUL ..., closed by one more NUL; patterns
    // separated by ";") as Qt name filters "description (patterns)". Reading stops at an empty
    // description; a description without its pattern is dropped.
    static QStringList nameFilters(const QString& filter);

protected:
    // Runs a dialog modally and returns its result code; tests answer in its place.
    virtual int execDialog(QDialog& dialog);
};
