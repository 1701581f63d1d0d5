/*
 * Groups a feed's trips by route and by the exact run of stops they serve, so that one entry
 * stands for the trips that call at the same stops in the same order. A pass over the routes fixes
 * their order, a pass over the trips fills in patterns and departures, and a last pass sorts the
 * departures. The two hash indexes hold positions rather than pointers, because the vectors they
 * refer to grow while the indexes are in use.
 */
#include "RouteCatalog.h"

#include "StopDirectory.h"
#include "TripTimes.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <climits>

namespace RouteCatalog {

std::vector<Route> list(const GtfsFeed& feed, StopNaming naming) {
    const StopDirectory directory(feed.stops, feed.translations);

    std::vector<Route> routes;
    QHash<QString, std::size_t> routeIndex;
    for (const GtfsRoute& r : feed.routes) {
        // A repeated route_id keeps its first row; a second entry would get no trips, since the
        // index leads to one position.
        if (routeIndex.contains(r.routeId))
            continue;
        routeIndex.insert(r.routeId, routes.size());
        routes.push_back({r.routeId, r.shortName, r.longName, {}});
    }

    auto nameOf = [&](int stop) {
        const QString& id = feed.patterns.stopId(stop);
        const GtfsStop* found = directory.find(id);
        return found ? directory.namedBy(*found, naming).stopName : id;
    };

    QHash<QString, QHash<QByteArray, std::size_t>> patternIndex; // route → stops → pattern
    for (const GtfsTrip& trip : feed.trips) {
        const TripPatterns::Stops stops = feed.patterns.trip(trip.tripId);
        if (!stops.stops || stops.stops->empty())
            continue; // a trip without stops cannot be imported
        if (!routeIndex.contains(trip.routeId)) {
            routeIndex.insert(trip.routeId, routes.size());
            routes.push_back({trip.routeId, {}, {}, {}});
        }
        Route& route = routes[routeIndex.value(trip.routeId)];
        // The raw bytes of the stop numbers make the key, so stops 3, 7, 9 and 3, 9, 7 are
        // different patterns.
        const QByteArray key(reinterpret_cast<const char*>(stops.stops->data()),
                             static_cast<qsizetype>(stops.stops->size() * sizeof(int)));
        auto& patterns = patternIndex[trip.routeId];
        const Departure departure{trip.tripId, stops.firstTime,
                                  TripTimes::parseTime(stops.firstTime).value_or(-1)};
        if (const auto found = patterns.constFind(key); found != patterns.constEnd()) {
            StopPattern& pattern = route.patterns[found.value()];
            ++pattern.tripCount;
            pattern.departures.push_back(departure);
            continue;
        }
        patterns.insert(key, route.patterns.size());
        std::vector<QString> names;
        names.reserve(stops.stops->size());
        for (const int stop : *stops.stops)
            names.push_back(nameOf(stop));
        // Braced initialisers run left to right, so front, back and size are read before the last
        // one moves the names away.
        route.patterns.push_back({names.front(),
                                  names.back(),
                                  trip.headsign,
                                  static_cast<int>(names.size()),
                                  trip.tripId,
                                  1,
                                  {departure},
                                  std::move(names)});
    }
    for (Route& route : routes)
        for (StopPattern& pattern : route.patterns)
            std::stable_sort(pattern.departures.begin(), pattern.departures.end(),
                             [](const Departure& a, const Departure& b) {
                                 // A time of -1 compares as INT_MAX and goes last; equal times
                                 // keep the order of trips.txt.
                                 return (a.seconds < 0 ? INT_MAX : a.seconds) <
                                        (b.seconds < 0 ? INT_MAX : b.seconds);
                             });
    return routes;
}

} // namespace RouteCatalog
