/*
 * Splits one input into seven feed files, reads them into a feed, and checks the route list and
 * the import of the first trip. Input that a reader or the import refuses ends the run quietly; a
 * result that breaks the table's rules traps.
 */
#include "core/FareFile.h"
#include "gtfs/GtfsFiles.h"
#include "gtfs/RouteCatalog.h"
#include "gtfs/TripImport.h"

#include <cstddef>
#include <cstdint>

// A whole feed in one input: the files stops, trips, stop_times, fare_attributes, fare_rules,
// translations and routes, separated by NUL bytes. Imports the first trip and lists the routes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<QByteArrayView> files;
    qsizetype start = 0;
    while (files.size() < 7) {
        const qsizetype end = bytes.indexOf('\0', start);
        // A NUL ends a piece, and without one the piece runs to the end: A, NUL, B gives "A" and
        // "B". Bytes after a seventh NUL are ignored.
        files.push_back(bytes.sliced(start, (end < 0 ? bytes.size() : end) - start));
        if (end < 0)
            break;
        start = end + 1;
    }
    // Files the input did not reach become empty views, so the indexes below stay valid.
    files.resize(7);

    GtfsFeed feed;
    QString error;
    if (!GtfsFiles::readStops(files[0], feed.stops, &error) ||
        !GtfsFiles::readTrips(files[1], feed.trips, &error) ||
        !GtfsFiles::readStopTimes(files[2], feed.stopTimes, &error) ||
        !GtfsFiles::readFareAttributes(files[3], feed.fareAttributes, &error) ||
        !GtfsFiles::readFareRules(files[4], feed.fareRules, &error) ||
        !GtfsFiles::readTranslations(files[5], feed.translations, &error) ||
        !GtfsFiles::readRoutes(files[6], feed.routes, &error))
        return 0;

    for (const RouteCatalog::Route& route : RouteCatalog::list(feed))
        for (const RouteCatalog::StopPattern& p : route.patterns)
            if (p.stopCount < 1 || p.tripCount < 1)
                __builtin_trap();

    if (feed.trips.empty())
        return 0;
    const TripImport::Result result = TripImport::importTrip(feed, feed.trips.front().tripId);
    if (!result.ok)
        return 0;
    const std::size_t n = result.rows.size();
    // The tape has one row fewer than the table: 3 stops need 3 fare rows and 2 tape rows.
    if (n < 2 || n > static_cast<std::size_t>(TripImport::kMaxTripStops) || result.tape.size() != n - 1)
        __builtin_trap();
    for (std::size_t r = 0; r < n; ++r) {
        if (result.rows[r].TicketNo != static_cast<int>(r + 1))
            __builtin_trap();
        // Row r may hold fares only in columns below r, so the first row must be all zero.
        for (std::size_t i = r; i < result.rows[r].Fare.size(); ++i)
            if (result.rows[r].Fare[i] != 0)
                __builtin_trap();
    }
    // Whatever the feed held, the table is one a fare file can hold.
    if (!FareFile::write(result.rows).ok)
        __builtin_trap();
    return 0;
}
