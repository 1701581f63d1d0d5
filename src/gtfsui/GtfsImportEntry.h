#pragma once

#include <QString>
#include <functional>

class Companion;
class MessageBox;
class QDialog;
class QWidget;

// What the dialog offers for a route it has written (route N); each may be missing.
struct ImportedRouteActions {
    std::function<void(int)> setRoute;     // as 系統 N 区間 1 リセット
    std::function<void(int)> openInEditor; // the route editor on it
    std::function<void(int)> showInList;   // the route list, that route chosen
};

// The GTFS-JP import module's one entry point, exported under kMakeGtfsImportDialog: the import
// dialog (GtfsImportDialog), owned by the caller. The module holds the feed reader and its zip
// library, which the program loads only when the import is opened.
using MakeGtfsImportDialog = QDialog* (*)(MessageBox& messages, Companion& companion,
                                          const QString& fareFolder, const QString& tapeFolder,
                                          ImportedRouteActions actions, QWidget* parent);
inline constexpr char kMakeGtfsImportDialog[] = "mz70MakeGtfsImportDialog";
