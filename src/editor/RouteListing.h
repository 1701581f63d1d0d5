#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// The routes a user has: every route number with a fare file "N.hy3" or a broadcast file
// "Ntp.csv" in the fare and broadcast folders, each read for what the route list shows and
// searches. Reading is plain file work, safe on a worker.
namespace RouteListing {

struct Route {
    int number = 0;
    QStringList stops;         // the stop names in order
    QStringList announcements; // the broadcast texts, which carry the stops' readings
    bool hasFare = false;
    bool hasTape = false;
    bool hasTimes = false;
    QString origin; // where it came from, as one line for people; empty: not known
    QDateTime changed;
    QString problem; // why the fare file could not be read; empty when it could

    QString firstStop() const { return stops.isEmpty() ? QString() : stops.first(); }
    QString lastStop() const { return stops.isEmpty() ? QString() : stops.last(); }
};

// samplesFolder: the bundled samples; a route without a source file that is byte for byte one of
// them counts as a sample. Empty: none.
std::vector<Route> scan(const QString& fareFolder, const QString& tapeFolder, const QString& samplesFolder);
Route read(int number, const QString& fareFolder, const QString& tapeFolder, const QString& samplesFolder);

// Whether a stop name or an announcement holds the text, kana of either kind and letters of
// either case alike; an empty text matches every route.
bool matches(const Route& route, const QString& text);

// The lowest route number with no fare file and no broadcast file.
int firstFreeNumber(const QString& fareFolder, const QString& tapeFolder);

// Every file of route N that exists, fare folder first: fare, times, source, broadcast.
QStringList filesOf(int number, const QString& fareFolder, const QString& tapeFolder);

} // namespace RouteListing
