#pragma once

#include "Companion.h"

// The companion library without windows: the operating-system query and the byte-string helpers.
// The dialogs and the plug-in host are built with the features that use them; until then they
// answer "cancelled" or "not valid". The dialog library derives from this class.
class CompanionLibrary : public Companion {
public:
    // No dialog without windows: cancelled, the three values untouched.
    qint32 Call_dlg100(QWidget* owner, qint16 keta, qint16& zeroMode, qint16& shift,
                       qint16& fillZero) override;
    // Shown by the dialog part of the library.
    void Call_dlg110(QWidget* owner, qint32 kind, const QString& text) override;
    // Built with the fixed ticket date of the ticket preview.
    qint32 Call_dlg111(QWidget* owner, DateRecord& date) override;
    // The choosers need windows: cancelled here, shown by the dialog library.
    qint32 ZlqChooseColor(QWidget* owner, quint32& colour, std::array<quint32, 17>& customColours) override;
    QString ZlqFileDlg(QWidget* owner, qint32 mode, const QString& filter, const QString& initialName,
                       const QString& title) override;
    QString ZlqFolderDlg(QWidget* owner, const QString& title) override;

    QString GetOsInfo() override;
    qint32 LenB_ASCII(const QString& text) override;
    QByteArray MidB_ASCII(const QString& text, qint32 first, qint32 count) override;

    // The plug-in host is built with the ticket preview.
    qint32 Zlk_GetPlgInfo(const QString& pluginPath, PlgInfo& info) override;
    void Zlk_SetPlgComment(const QString& pluginPath, QWidget* textBox) override;
    void Zlk_SetCorpAddList(const QString& pluginPath, QComboBox* list) override;
    void Zlk_DrawSeiriken(const QString& pluginPath, QPainter& painter, const QString& stopName,
                          const QString& date, const QString& time, qint32 routeNo, qint16 ticketNo,
                          qint16 stopRow, qint16 companyIndex) override;
};
