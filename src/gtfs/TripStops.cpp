/*
 * Puts the stop times of one trip in travel order and reports each row whose place cannot be told.
 * Such rows are kept, after the others, so no stop is lost. The result points to the caller's
 * rows, which must outlive it.
 */
#include "TripStops.h"

#include <QSet>
#include <algorithm>

TripStops orderTripStops(std::vector<const GtfsStopTime*> rows) {
    TripStops result;
    struct Keyed {
        qlonglong sequence;
        bool known;
        const GtfsStopTime* row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    QSet<qlonglong> seen;
    for (const GtfsStopTime* row : rows) {
        bool ok = false;
        const qlonglong sequence = row->stopSequence.trimmed().toLongLong(&ok);
        if (!ok || sequence < 0) {
            // A negative number parses well, so ok is cleared here to make the row sort as
            // unknown.
            ok = false;
            result.faults.push_back(
                QStringLiteral("stop_times.txt line %1: stop_sequence \"%2\" is not a whole number "
                               "from 0 up: the stop's place on the trip is unknown")
                    .arg(row->line)
                    .arg(row->stopSequence));
        } else if (seen.contains(sequence)) {
            result.faults.push_back(
                QStringLiteral("stop_times.txt line %1: stop_sequence %2 is given twice for trip "
                               "\"%3\": the order of those stops is unknown")
                    .arg(row->line)
                    .arg(sequence)
                    .arg(row->tripId));
            ok = false;
        } else {
            seen.insert(sequence);
        }
        keyed.push_back({sequence, ok, row});
    }
    // Stable, because unknown rows compare equal and must stay in input order: 4, x, 1, 4 becomes
    // 1, 4, x, 4.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.known != b.known)
            return a.known;
        return a.known && a.sequence < b.sequence;
    });
    for (const Keyed& k : keyed)
        result.stops.push_back(k.row);
    return result;
}
