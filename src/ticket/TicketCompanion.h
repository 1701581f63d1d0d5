#pragma once

#include "companion/Companion.h"

// The companion library with its ticket plug-in host: the plug-in operations read "*.4SP" files
// and draw their tickets; every other operation goes to the library it wraps (the dialogs).
// Each call reads the plug-in anew, so a changed file shows at the next use.
class TicketCompanion final : public Companion {
public:
    explicit TicketCompanion(Companion& library) : library_(library) {}

    qint32 Call_dlg100(QWidget* owner, qint16 keta, qint16& zeroMode, qint16& shift,
                       qint16& fillZero) override;
    void Call_dlg110(QWidget* owner, qint32 kind, const QString& text) override;
    qint32 Call_dlg111(QWidget* owner, DateRecord& date) override;
    qint32 ZlqChooseColor(QWidget* owner, quint32& colour, std::array<quint32, 17>& customColours) override;
    QString ZlqFileDlg(QWidget* owner, qint32 mode, const QString& filter, const QString& initialName,
                       const QString& title) override;
    QString ZlqFolderDlg(QWidget* owner, const QString& title) override;
    QString GetOsInfo() override;
    qint32 LenB_ASCII(const QString& text) override;
    QByteArray MidB_ASCII(const QString& text, qint32 first, qint32 count) override;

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

private:
    Companion& library_;
};
