#pragma once

#include "GtfsFeed.h"
#include "StopDirectory.h"

#include <QString>
#include <vector>

// The routes of a feed and, for each, the distinct stop patterns of its trips, so that a user can
// pick a trip to import.
namespace RouteCatalog {

struct StopPattern {
    QString firstStop; // names as the fare file would show them
    QString lastStop;
    QString headsign; // of the first trip with this pattern; may be empty
    int stopCount = 0;
    QString tripId; // the first trip in trips.txt with this pattern
    int tripCount = 0;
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
