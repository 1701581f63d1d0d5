#include "RouteCatalog.h"

#include "StopDirectory.h"
#include "TripStops.h"
#include "TripTimes.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <climits>

namespace RouteCatalog {

namespace {

Departure departureOf(const QString& tripId, const GtfsStopTime* first) {
    const QString time = first->departureTime.isEmpty() ? first->arrivalTime : first->departureTime;
    return {tripId, time, TripTimes::parseTime(time).value_or(-1)};
}

} // namespace

std::vector<Route> list(const GtfsFeed& feed, StopNaming naming) {
    const StopDirectory directory(feed.stops, feed.translations);

    QHash<QString, std::vector<const GtfsStopTime*>> timesByTrip;
    for (const GtfsStopTime& time : feed.stopTimes)
        timesByTrip[time.tripId].push_back(&time);

    std::vector<Route> routes;
    QHash<QString, std::size_t> routeIndex;
    for (const GtfsRoute& r : feed.routes) {
        if (routeIndex.contains(r.routeId))
            continue;
        routeIndex.insert(r.routeId, routes.size());
        routes.push_back({r.routeId, r.shortName, r.longName, {}});
    }

    auto nameOf = [&directory, naming](const GtfsStopTime* time) {
        const GtfsStop* stop = directory.find(time->stopId);
        return stop ? directory.namedBy(*stop, naming).stopName : time->stopId;
    };

    QHash<QString, QHash<QString, std::size_t>> patternIndex; // route → stop id list → pattern
    for (const GtfsTrip& trip : feed.trips) {
        const auto times = timesByTrip.constFind(trip.tripId);
        if (times == timesByTrip.constEnd())
            continue; // a trip without stops cannot be imported
        if (!routeIndex.contains(trip.routeId)) {
            routeIndex.insert(trip.routeId, routes.size());
            routes.push_back({trip.routeId, {}, {}, {}});
        }
        Route& route = routes[routeIndex.value(trip.routeId)];
        const TripStops ordered = orderTripStops(*times);
        QStringList ids;
        for (const GtfsStopTime* time : ordered.stops)
            ids.push_back(time->stopId);
        const QString key = ids.join(QChar(0x1F));
        auto& patterns = patternIndex[trip.routeId];
        const Departure departure = departureOf(trip.tripId, ordered.stops.front());
        if (const auto found = patterns.constFind(key); found != patterns.constEnd()) {
            StopPattern& pattern = route.patterns[found.value()];
            ++pattern.tripCount;
            pattern.departures.push_back(departure);
            continue;
        }
        patterns.insert(key, route.patterns.size());
        std::vector<QString> names;
        names.reserve(ordered.stops.size());
        for (const GtfsStopTime* time : ordered.stops)
            names.push_back(nameOf(time));
        route.patterns.push_back({names.front(),
                                  names.back(),
                                  trip.headsign,
                                  static_cast<int>(ordered.stops.size()),
                                  trip.tripId,
                                  1,
                                  {departure},
                                  std::move(names)});
    }
    for (Route& route : routes)
        for (StopPattern& pattern : route.patterns)
            std::stable_sort(pattern.departures.begin(), pattern.departures.end(),
                             [](const Departure& a, const Departure& b) {
                                 return (a.seconds < 0 ? INT_MAX : a.seconds) <
                                        (b.seconds < 0 ? INT_MAX : b.seconds);
                             });
    return routes;
}

} // namespace RouteCatalog
