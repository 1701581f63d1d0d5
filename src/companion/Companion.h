#pragma once

#include "CompanionLibrary.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>

class QComboBox;
class QPainter;
class QWidget;

// The record the date chooser fills: the layout of a Windows SYSTEMTIME. Only year, month and
// day are read back.
struct DateRecord {
    qint16 year = 0;
    qint16 month = 0;
    qint16 dayOfWeek = 0;
    qint16 day = 0;
    qint16 hour = 0;
    qint16 minute = 0;
    qint16 second = 0;
    qint16 millisecond = 0;
};

// What a ticket plug-in tells about itself.
struct PlgInfo {
    qint32 first = 0; // passed as 0, never read
    qint32 PrevWidth = 0;
    qint32 PrevHeight = 0;
    qint32 CanDate = 0;
    qint32 CanTime = 0;
    qint32 CanRouteNo = 0;
    qint32 CanStopName = 0;
    qint32 CanBarcode = 0;
    qint32 BarcodeCount = 0;
    qint32 RouteMax = 0;
    qint32 BarcodeScheme = 0;
    qint32 StopFrom = 0;
    qint32 StopTo = 0;
    qint32 CorpCount = 0;
};

// The companion library's dialogs, modal over the owner widget. Texts cross as QString. A dialog
// that cannot be shown answers "cancelled" (0, empty), never success.
class CompanionDialogs {
public:
    virtual ~CompanionDialogs() = default;

    // Digit settings, modal over the owner. Returns 1 when accepted. The three values come back
    // whatever the result: the edited ones on acceptance, the ones passed in on cancellation.
    virtual qint32 Call_dlg100(QWidget* owner, qint16 keta, qint16& zeroMode, qint16& shift,
                               qint16& fillZero) = 0;
    // Version box of the control panel: modal, shows the text. kind is always 1.
    virtual void Call_dlg110(QWidget* owner, qint32 kind, const QString& text) = 0;
    // Date chooser for the fixed ticket date: nonzero when a date was chosen, with year, month
    // and day filled.
    virtual qint32 Call_dlg111(QWidget* owner, DateRecord& date) = 0;
    // Colour chooser: nonzero when chosen, the colour (0xBBGGRR) written back; the chooser reads
    // and may update the custom colours.
    virtual qint32 ZlqChooseColor(QWidget* owner, quint32& colour,
                                  std::array<quint32, 17>& customColours) = 0;
    // File chooser: the full path of the chosen file, empty when cancelled. mode is always 0 and
    // initialName always empty; filter is description NUL pattern NUL pairs closed by one more NUL.
    virtual QString ZlqFileDlg(QWidget* owner, qint32 mode, const QString& filter, const QString& initialName,
                               const QString& title) = 0;
    // Folder chooser: the chosen folder, empty when cancelled.
    virtual QString ZlqFolderDlg(QWidget* owner, const QString& title) = 0;
};

// The companion library's ticket plug-in host. A file that is not a valid plug-in answers "not
// valid" (0) and changes nothing.
class TicketPluginHost {
public:
    virtual ~TicketPluginHost() = default;

    // 0 when the file is not a valid ticket plug-in; otherwise nonzero with the record filled.
    virtual qint32 Zlk_GetPlgInfo(const QString& pluginPath, PlgInfo& info) = 0;
    // Writes the plug-in's remarks into the text box.
    virtual void Zlk_SetPlgComment(const QString& pluginPath, QWidget* textBox) = 0;
    // Fills the drop-down list with the plug-in's company names.
    virtual void Zlk_SetCorpAddList(const QString& pluginPath, QComboBox* list) = 0;
    // Draws the numbered ticket through the painter.
    virtual void Zlk_DrawSeiriken(const QString& pluginPath, QPainter& painter, const QString& stopName,
                                  const QString& date, const QString& time, qint32 routeNo, qint16 ticketNo,
                                  qint16 stopRow, qint16 companyIndex) = 0;
};

// The companion library as its callers hold it: the windowless operations (the operating-system
// query and the byte-string helpers), the dialogs and the ticket plug-in host, each a part of its
// own with one implementation (CompanionLibrary, DialogCompanion, TicketCompanion). Whoever makes
// it keeps the parts alive as long as it.
class Companion {
public:
    Companion(CompanionLibrary& library, CompanionDialogs& dialogs, TicketPluginHost& plugins)
        : library_(library), dialogs_(dialogs), plugins_(plugins) {}
    Companion(const Companion&) = delete;
    Companion& operator=(const Companion&) = delete;

    CompanionLibrary& library() const { return library_; }
    CompanionDialogs& dialogs() const { return dialogs_; }
    TicketPluginHost& plugins() const { return plugins_; }

private:
    CompanionLibrary& library_;
    CompanionDialogs& dialogs_;
    TicketPluginHost& plugins_;
};
