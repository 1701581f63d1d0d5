#pragma once

#include "GtfsRecords.h"

#include <QString>
#include <vector>

// A GTFS / GTFS-JP feed folder, read in the parts one command needs. Files are mapped, not copied,
// and streamed row by row; rows that the command cannot use are not kept.
class GtfsFeed {
public:
    // A larger feed file is refused: its rows would not fit the memory of a desktop.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 30;

    // stops, routes, trips and every stop time: enough to list the routes and their stop patterns.
    bool loadForListing(const QString& folder, QString* error);
    // stops, trips, the stop times of the trip, the fares of its route, and translations and routes
    // where the feed has them.
    bool loadForTrip(const QString& folder, const QString& tripId, QString* error);

    std::vector<GtfsStop> stops;
    std::vector<GtfsRoute> routes;
    std::vector<GtfsTrip> trips;
    std::vector<GtfsStopTime> stopTimes;
    std::vector<GtfsFareAttribute> fareAttributes;
    std::vector<GtfsFareRule> fareRules;
    std::vector<GtfsTranslation> translations;
};
