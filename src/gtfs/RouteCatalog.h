#pragma once

#include "GtfsFeed.h"
#include "StopDirectory.h"

#include <QString>
#include <vector>

// The routes of a feed and, for each, the distinct stop patterns of its trips, so that a user can
// pick a trip to import.
namespace RouteCatalog {

// One trip of a pattern by its departure from the first stop.
struct Departure {
    QString tripId;
    QString time;     // the first stop's departure (else arrival) time as the feed gives it; may be empty
    int seconds = -1; // the same as seconds after midnight; -1 when it is not a time
};

struct StopPattern {
    QString firstStop; // names as the fare file would show them
    QString lastStop;
    QString headsign; // of the first trip with this pattern; may be empty
    int stopCount = 0;
    QString tripId; // the first trip in trips.txt with this pattern
    int tripCount = 0;
    std::vector<Departure> departures; // every trip of the pattern, by departure time; untimed last
    std::vector<QString> stops;        // every stop's name, in order, for finding a route by a stop
};

struct Route {
    QString routeId;
    QString shortName;
    QString longName;
    std::vector<StopPattern> patterns; // in the order of their first trip in trips.txt
};

// Routes in the order of routes.txt; a route that trips name but routes.txt lacks comes last.
std::vector<Route> list(const GtfsFeed& feed, StopNaming naming = StopNaming::Station);

} // namespace RouteCatalog
