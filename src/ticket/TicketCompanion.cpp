#include "TicketCompanion.h"

#include "SeirikenPainter.h"
#include "SeirikenPlugin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

qint32 TicketCompanion::Call_dlg100(QWidget* owner, qint16 keta, qint16& zeroMode, qint16& shift,
                                    qint16& fillZero) {
    return library_.Call_dlg100(owner, keta, zeroMode, shift, fillZero);
}

void TicketCompanion::Call_dlg110(QWidget* owner, qint32 kind, const QString& text) {
    library_.Call_dlg110(owner, kind, text);
}

qint32 TicketCompanion::Call_dlg111(QWidget* owner, DateRecord& date) {
    return library_.Call_dlg111(owner, date);
}

qint32 TicketCompanion::ZlqChooseColor(QWidget* owner, quint32& colour,
                                       std::array<quint32, 17>& customColours) {
    return library_.ZlqChooseColor(owner, colour, customColours);
}

QString TicketCompanion::ZlqFileDlg(QWidget* owner, qint32 mode, const QString& filter,
                                    const QString& initialName, const QString& title) {
    return library_.ZlqFileDlg(owner, mode, filter, initialName, title);
}

QString TicketCompanion::ZlqFolderDlg(QWidget* owner, const QString& title) {
    return library_.ZlqFolderDlg(owner, title);
}

QString TicketCompanion::GetOsInfo() {
    return library_.GetOsInfo();
}

qint32 TicketCompanion::LenB_ASCII(const QString& text) {
    return library_.LenB_ASCII(text);
}

QByteArray TicketCompanion::MidB_ASCII(const QString& text, qint32 first, qint32 count) {
    return library_.MidB_ASCII(text, first, count);
}

qint32 TicketCompanion::Zlk_GetPlgInfo(const QString& pluginPath, PlgInfo& info) {
    const auto plugin = SeirikenPlugin::read(pluginPath);
    if (!plugin)
        return 0;
    info = plugin->info();
    return 1;
}

void TicketCompanion::Zlk_SetPlgComment(const QString& pluginPath, QWidget* textBox) {
    const auto plugin = SeirikenPlugin::read(pluginPath);
    if (!plugin || !textBox)
        return;
    const QString remarks = plugin->remarks.join(QLatin1Char('\n'));
    if (auto* plain = qobject_cast<QPlainTextEdit*>(textBox))
        plain->setPlainText(remarks);
    else if (auto* rich = qobject_cast<QTextEdit*>(textBox))
        rich->setPlainText(remarks);
    else if (auto* line = qobject_cast<QLineEdit*>(textBox))
        line->setText(plugin->remarks.join(QLatin1Char(' ')));
}

void TicketCompanion::Zlk_SetCorpAddList(const QString& pluginPath, QComboBox* list) {
    const auto plugin = SeirikenPlugin::read(pluginPath);
    if (!plugin || !list)
        return;
    // Adding names selects none, as a list box does: nothing is chosen until the user picks.
    const int chosen = list->currentIndex();
    list->addItems(plugin->companies);
    list->setCurrentIndex(chosen);
}

void TicketCompanion::Zlk_DrawSeiriken(const QString& pluginPath, QPainter& painter, const QString& stopName,
                                       const QString& date, const QString& time, qint32 routeNo,
                                       qint16 ticketNo, qint16 stopRow, qint16 companyIndex) {
    const auto plugin = SeirikenPlugin::read(pluginPath);
    if (!plugin)
        return;
    SeirikenPainter::draw(*plugin, painter, {stopName, date, time, routeNo, ticketNo, stopRow, companyIndex});
}
