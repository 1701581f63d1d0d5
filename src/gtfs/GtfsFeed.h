#pragma once

#include "FeedSource.h"
#include "GtfsRecords.h"
#include "TripPatterns.h"

#include <QString>
#include <functional>
#include <vector>

// A GTFS / GTFS-JP feed, from a folder or a zip, read in the parts one command needs. Files are read
// or unpacked once, block by block, and parsed as the blocks come; rows that the command cannot use
// are not kept, so no file is ever held whole.
class GtfsFeed {
public:
    // A larger feed file is refused: its rows would not fit the memory of a desktop.
    static constexpr qint64 kMaxFileBytes = FeedSource::kMaxFileBytes;

    // Told the bytes done of the bytes to do; false stops the load, which then fails with stopped().
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // stops, routes, trips, and the stops of every trip in patterns (not stopTimes): enough to list the
    // routes and their stop patterns.
    bool loadForListing(const QString& feedPath, QString* error, const Progress& progress = {});
    // stops, the trip, its stop times, the fares of its route, and translations and routes where the
    // feed has them.
    bool loadForTrip(const QString& feedPath, const QString& tripId, QString* error,
                     const Progress& progress = {});
    // Whether the feed has fare_attributes.txt or fare_rules.txt: a feed without either has no fares.
    bool hasFares() const { return hasFares_; }
    // Whether the last load ended because its progress said stop.
    bool stopped() const { return stopped_; }

    std::vector<GtfsStop> stops;
    std::vector<GtfsRoute> routes;
    std::vector<GtfsTrip> trips;
    std::vector<GtfsStopTime> stopTimes;
    TripPatterns patterns;
    std::vector<GtfsFareAttribute> fareAttributes;
    std::vector<GtfsFareRule> fareRules;
    std::vector<GtfsTranslation> translations;
    // Who made the feed and under what terms (read for a trip): agency.txt, feed_info.txt and the
    // text of a licence file the feed carries (LICENSE and the like), where it has them.
    std::vector<GtfsAgency> agencies;
    GtfsFeedInfo feedInfo;
    QString licenceText;
    // What the feed's folder or zip gave notice of as it was opened.
    std::vector<QString> sourceWarnings;

private:
    bool stopped_ = false;
    bool hasFares_ = true;
};
