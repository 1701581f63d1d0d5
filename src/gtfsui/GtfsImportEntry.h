#pragma once

#include <QString>
#include <functional>

class Companion;
class MessageBox;
class QDialog;
class QWidget;

// The GTFS-JP import module's one entry point, exported under kMakeGtfsImportDialog: the import
// dialog (GtfsImportDialog), owned by the caller. The module holds the feed reader and its zip
// library, which the program loads only when the import is opened.
using MakeGtfsImportDialog = QDialog* (*)(MessageBox& messages, Companion& companion,
                                          const QString& fareFolder, const QString& tapeFolder,
                                          std::function<void(int)> setRoute, QWidget* parent);
inline constexpr char kMakeGtfsImportDialog[] = "mz70MakeGtfsImportDialog";
