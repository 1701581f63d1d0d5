/*
 * Shows each dialog modally over the owner and turns its result into the library's answers: a
 * number or a path, with values written through references. Each call builds its dialog on the
 * stack, runs it through execDialog and reads the widgets afterwards, while the dialog still
 * exists. Results other than Accepted return 0 or an empty string. The custom colours are the one
 * thing written back even then.
 */
#include "DialogCompanion.h"

#include "DegitSettingsDialog.h"
#include "TextBoxDialog.h"

#include <QCalendarWidget>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Colours cross the library as 0x00BBGGRR, red in the low byte.
QColor fromBgr(quint32 bgr) {
    // 0x00FF8000 gives red 0, green 128 and blue 255; the top byte is ignored.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

quint32 toBgr(const QColor& color) {
    return static_cast<quint32>(color.red()) | static_cast<quint32>(color.green()) << 8 |
           static_cast<quint32>(color.blue()) << 16;
}

QString chosenPath(const QFileDialog& dialog) {
    // value(0) gives an empty string when nothing is selected, where indexing an empty list would
    // be out of range.
    return dialog.selectedFiles().value(0);
}

} // namespace

qint32 DialogCompanion::Call_dlg100(QWidget* owner, qint16 keta, qint16& zeroMode, qint16& shift,
                                    qint16& fillZero) {
    DegitSettingsDialog dialog(owner, keta, zeroMode, shift, fillZero);
    // The references are written only past this check, so a cancel leaves the caller's values
    // alone even if the widgets were edited.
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

qint32 DialogCompanion::Call_dlg111(QWidget* owner, DateRecord& date) {
    QDialog dialog(owner);
    dialog.setWindowTitle(QCoreApplication::translate("DialogCompanion", "日付選択"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName(QStringLiteral("calendar"));
    // Month and day names in the language of the program's words: its translation names the locale.
    calendar->setLocale(
        QLocale(QCoreApplication::translate("DialogCompanion", "ja_JP", "the calendar's locale")));
    layout->addWidget(calendar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Activating a date, as by a double click or Enter, accepts the dialog just as OK does.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    if (execDialog(dialog) != QDialog::Accepted)
        return 0;
    const QDate chosen = calendar->selectedDate();
    // Only the date fields are written; the time fields keep what the caller had in them.
    date.year = static_cast<qint16>(chosen.year());
    date.month = static_cast<qint16>(chosen.month());
    date.dayOfWeek = static_cast<qint16>(chosen.dayOfWeek() % 7); // Sunday is 0
    date.day = static_cast<qint16>(chosen.day());
    return 1;
}

qint32 DialogCompanion::ZlqChooseColor(QWidget* owner, quint32& colour,
                                       std::array<quint32, 17>& customColours) {
    // Qt keeps the custom colours in one table for every colour dialog; ours is loaded into it for
    // each call and read back, so the caller's table stays the one that counts.
    const int shared = std::min(QColorDialog::customCount(), static_cast<int>(customColours.size()));
    for (int i = 0; i < shared; ++i)
        QColorDialog::setCustomColor(i, fromBgr(customColours[static_cast<std::size_t>(i)]));
    QColorDialog dialog(fromBgr(colour), owner);
    // Qt's own dialog, for its custom colours; a desktop's native one may have none.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const int result = execDialog(dialog);
    // Read back before the result is checked: after the early return below, custom colours changed
    // in a cancelled dialog would be lost.
    for (int i = 0; i < shared; ++i)
        customColours[static_cast<std::size_t>(i)] = toBgr(QColorDialog::customColor(i));
    if (result != QDialog::Accepted)
        return 0;
    colour = toBgr(dialog.currentColor());
    return 1;
}

QString DialogCompanion::ZlqFileDlg(QWidget* owner, qint32, const QString& filter, const QString& initialName,
                                    const QString& title) {
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The descriptions already name their patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = nameFilters(filter);
    // Without a usable filter the dialog keeps its default, which shows all files.
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);
    if (execDialog(dialog) != QDialog::Accepted)
        return {};
    return chosenPath(dialog);
}

QString DialogCompanion::ZlqFolderDlg(QWidget* owner, const QString& title) {
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (execDialog(dialog) != QDialog::Accepted)
        return {};
    return chosenPath(dialog);
}

QStringList DialogCompanion::nameFilters(const QString& filter) {
    // "Text NUL *.txt;*.csv NUL NUL" splits into "Text", "*.txt;*.csv" and two empty parts. The
    // first pair becomes "Text (*.txt *.csv)"; the empty description of the second ends the loop.
    const QStringList parts = filter.split(QChar(u'\0'));
    QStringList filters;
    // Testing i + 1 keeps the pattern's index in range and drops a last description that has no
    // pattern.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        if (description.isEmpty())
            break;
        const QString patterns =
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // A pair whose pattern is empty or only semicolons is skipped, and the pairs after it are
        // still read.
        if (patterns.isEmpty())
            continue;
        filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

int DialogCompanion::execDialog(QDialog& dialog) {
    return dialog.exec();
}
