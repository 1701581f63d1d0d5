#pragma once

#include "companion/Companion.h"

// The companion library's ticket plug-in host: it reads "*.4SP" files and draws their tickets.
// Each call reads the plug-in anew, so a changed file shows at the next use.
class TicketCompanion final : public TicketPluginHost {
public:
    // 1 with the record filled for a valid plug-in; 0 with the record untouched otherwise.
    qint32 Zlk_GetPlgInfo(const QString& pluginPath, PlgInfo& info) override;
    // The remarks, one per line, into a QPlainTextEdit, QTextEdit or QLineEdit; nothing for an
    // invalid plug-in.
    void Zlk_SetPlgComment(const QString& pluginPath, QWidget* textBox) override;
    // Adds the company names to the list (it is not emptied first).
    void Zlk_SetCorpAddList(const QString& pluginPath, QComboBox* list) override;
    // Draws nothing for an invalid plug-in.
    void Zlk_DrawSeiriken(const QString& pluginPath, QPainter& painter, const QString& stopName,
                          const QString& date, const QString& time, qint32 routeNo, qint16 ticketNo,
                          qint16 stopRow, qint16 companyIndex) override;
};
