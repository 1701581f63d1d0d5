#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class MessageBox;
class QSettings;
class QWidget;

// What the route editor gets from the program.
struct RouteEditorServices {
    MessageBox* messages = nullptr;
    QString fareFolder;
    QString tapeFolder;
    int routeNo = 1;
    // Sets the route on the panel from copies of its files in these folders, as 系統 N 区間 1
    // リセット and the steps would, at the stop of that row (1-based).
    std::function<void(const QString& fareFolder, const QString& tapeFolder, int routeNo, int row)> preview;
    // Speaks the text through the program's voice, returning at once.
    std::function<void(const QString& text)> speak;
    // The voice's pronunciation of a text, in katakana; blocks, called on a worker.
    std::function<QString(const QString& text)> pronounce;
    // Where the window keeps its size; none: not kept.
    QSettings* preferences = nullptr;
};

// The route editor module's one entry point, exported under kMakeRouteEditor: the editor window,
// owned by the caller (it deletes itself when closed only if the caller sets it so). C++ types
// cross it, safe only because the module is built with the program.
using MakeRouteEditor = QWidget* (*)(const RouteEditorServices& services, QWidget* parent);
inline constexpr char kMakeRouteEditor[] = "mz70MakeRouteEditor";

// The module's other entry point, under kSendKeys: keys ("Down", "9", "Ctrl+S") pressed one after
// another on the widget that has the focus, as a keyboard would; false when one cannot be.
using SendKeys = bool (*)(const QStringList& keys);
inline constexpr char kSendKeys[] = "mz70SendKeys";
