/*
 * Runs each import step on a feed loaded afresh for that call: a failed load returns at once with
 * its error and whether it was stopped, otherwise the feed goes to the route catalogue or the trip
 * importer.
 */
#include "GtfsImport.h"

namespace GtfsImport {

Listing listRoutes(const QString& feedPath, const GtfsFeed::Progress& progress) {
    Listing listing;
    GtfsFeed feed;
    if (!feed.loadForListing(feedPath, &listing.error, progress)) {
        listing.stopped = feed.stopped();
        return listing;
    }
    listing.hasFares = feed.hasFares();
    // One load serves both namings, so a caller can switch between them without reading the feed
    // again.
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
    import.result.warnings.insert(import.result.warnings.begin(), feed.sourceWarnings.begin(),
                                  feed.sourceWarnings.end());
    import.ok = import.result.ok;
    // Faults alone do not clear ok, so a caller must look at them too.
    if (!import.ok)
        import.error = import.result.error;
    return import;
}

} // namespace GtfsImport
