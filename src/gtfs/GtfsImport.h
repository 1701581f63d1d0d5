#pragma once

#include "GtfsFeed.h"
#include "RouteCatalog.h"
#include "TripImport.h"

#include <QString>
#include <array>
#include <vector>

// The two steps of an import as the route tool and the import dialog run them: list a feed's routes,
// then import one trip. Both read a feed folder or zip and may run on a worker thread; the progress
// may stop them.
namespace GtfsImport {

struct Listing {
    bool ok = false;
    bool stopped = false;
    QString error;        // names the feed file where it applies
    bool hasFares = true; // false: the feed has no fare files, and imports with every fare 0
    // The routes with stop names by station and by pole, indexed by StopNaming.
    std::array<std::vector<RouteCatalog::Route>, 2> routes;

    const std::vector<RouteCatalog::Route>& named(StopNaming naming) const {
        return routes[static_cast<std::size_t>(naming)];
    }
};

Listing listRoutes(const QString& feedPath, const GtfsFeed::Progress& progress = {});

struct Import {
    bool ok = false; // false: the feed cannot be read or the trip gives no route (error says why)
    bool stopped = false;
    QString error;
    TripImport::Result result; // its faults decide whether it may be written
};

Import importTrip(const QString& feedPath, const QString& tripId, const TripImport::Options& options,
                  const GtfsFeed::Progress& progress = {});

} // namespace GtfsImport
