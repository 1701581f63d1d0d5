#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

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
    // Opens the route list; none: the editor has no Open.
    std::function<void()> openRouteList;
    // The guide to the editor (a Markdown file); empty: no Help entry.
    QString guide;
    // The route and its stop (1-based row) the panel shows now; {0, 0} when none is set.
    std::function<std::pair<int, int>()> panelStop;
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
// And under kTypeText: text typed on the widget that has the focus.
using TypeText = bool (*)(const QString& text);
inline constexpr char kTypeText[] = "mz70TypeText";

// What the route list gets from the program.
struct RouteListServices {
    MessageBox* messages = nullptr;
    QString fareFolder;
    QString tapeFolder;
    // The bundled sample routes; empty when they cannot be found.
    QString samplesFolder;
    // Sets route N on the panel as 系統 N 区間 1 リセット does.
    std::function<void(int routeNo)> setRoute;
    // Opens the route editor on route N.
    std::function<void(int routeNo)> openEditor;
    // The route and its stop (1-based row) the panel shows now; {0, 0} when none is set.
    std::function<std::pair<int, int>()> panelStop;
    QSettings* preferences = nullptr;
};

// The route list window ("路線一覧"), exported under kMakeRouteList, owned by the caller.
using MakeRouteList = QWidget* (*)(const RouteListServices& services, QWidget* parent);
inline constexpr char kMakeRouteList[] = "mz70MakeRouteList";
