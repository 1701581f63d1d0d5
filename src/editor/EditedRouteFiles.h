#pragma once

#include "EditorStop.h"
#include "gtfs/TapeCsv.h"

#include <QString>
#include <QStringList>
#include <vector>

class RouteFiles;

// The files of the route being edited: read, saved (a copy ".bak" of each file replaced, then every
// file replaced together or none), and the route tool's CSV formats in and out. Every failure
// leaves what the caller holds as it was and says why.
namespace EditedRouteFiles {

struct Route {
    std::vector<EditorStop> stops;
    std::vector<TapeLine> tape;
};

struct Read {
    bool ok = false;
    Route route;
    QString error;
};

// A route without files reads as an empty one.
Read load(const RouteFiles& files);
// Whether the route has a fare file or a broadcast file.
bool exists(const RouteFiles& files);
bool save(const RouteFiles& files, const Route& route, QString* error);

enum class Encoding { Utf8, Cp932 };

struct Imported {
    bool ok = false;
    std::vector<EditorStop> stops;
    std::vector<TapeLine> tape;
    QStringList messages; // as the route tool prints them: "FILE:LINE: message"
};

// The fare table CSV (UTF-8 or code page 932, found from its bytes).
Imported importFareCsv(const QString& path);
// The announcements CSV (UTF-8 or code page 932).
Imported importTapeCsv(const QString& path);
bool exportFareCsv(const QString& path, const std::vector<EditorStop>& stops, Encoding encoding,
                   QString* error);
bool exportTapeCsv(const QString& path, const std::vector<TapeLine>& tape, Encoding encoding, QString* error);

} // namespace EditedRouteFiles
