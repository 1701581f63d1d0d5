/*
 * Runs each import step as one call: load the feed into a local GtfsFeed, derive the result, and
 * return it by value with any error inside. Nothing is shared between calls, and the feed is gone
 * when they return.
 */
#include "GtfsImport.h"

#include "FeedCredit.h"

#include <QDate>

namespace GtfsImport {

Listing listRoutes(const QString& feedPath, const GtfsFeed::Progress& progress) {
    Listing listing;
    GtfsFeed feed;
    if (!feed.loadForListing(feedPath, &listing.error, progress)) {
        listing.stopped = feed.stopped();
        return listing;
    }
    listing.hasFares = feed.hasFares();
    // Both namings come from the one load, so changing between them needs no second read.
    for (StopNaming naming : {StopNaming::Station, StopNaming::Pole})
        listing.routes[static_cast<std::size_t>(naming)] = RouteCatalog::list(feed, naming);
    listing.ok = true;
    return listing;
}

Import importTrip(const QString& feedPath, const QString& tripId, const TripImport::Options& options,
                  const GtfsFeed::Progress& progress) {
    Import import;
    GtfsFeed feed;
    if (!feed.loadForTrip(feedPath, tripId, &import.error, progress)) {
        import.stopped = feed.stopped();
        return import;
    }
    import.result = TripImport::importTrip(feed, tripId, options);
    // Stays empty if no loaded trip has this id.
    QString routeId;
    for (const GtfsTrip& trip : feed.trips)
        if (trip.tripId == tripId)
            routeId = trip.routeId;
    // The day of the import as the user's calendar has it: a record, not a time the program waits on.
    import.result.source = FeedCredit::sourceOf(feed, feedPath, routeId, QDate::currentDate());
    import.result.warnings.insert(import.result.warnings.begin(), feed.sourceWarnings.begin(),
                                  feed.sourceWarnings.end());
    import.ok = import.result.ok;
    // The feed was read but the trip gave no route; its reason is copied up, so callers find
    // either kind of failure in one place.
    if (!import.ok)
        import.error = import.result.error;
    return import;
}

} // namespace GtfsImport
