/*
 * Turns a plug-in path into a parsed description and hands on the part each call asks for: the
 * record, the remarks, the company names or the drawing. The methods share no state, so they can
 * be called in any order. A refused plug-in ends the call before any output is touched, and its
 * reason is not passed on.
 */
#include "TicketCompanion.h"

#include "SeirikenPainter.h"
#include "SeirikenPlugin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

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
    // These widgets share no base class with a text setter, hence the casts. A line edit has one
    // line, so its remarks are joined by spaces.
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
    // Qt selects the first item when an empty combo box is filled; restoring the index, -1 in that
    // case, undoes it.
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
