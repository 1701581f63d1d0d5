/*
 * Gathers stop_times rows into one open trip at a time and, when another trip id arrives or finish
 * is called, sorts that trip and stores it as indexes into shared lists. Trips with equal lists
 * share one index, and stop ids are replaced by numbers given in order of first appearance.
 * Lookups see packed trips only, so finish comes before reading.
 */
#include "TripPatterns.h"

#include <algorithm>

namespace {

// The key is the items' raw memory, so T must have no padding or pointers, else equal lists could
// get different keys.
template <typename T> QByteArray keyOf(const std::vector<T>& items) {
    return QByteArray(reinterpret_cast<const char*>(items.data()),
                      static_cast<qsizetype>(items.size() * sizeof(T)));
}

template <typename T>
int intern(std::vector<std::vector<T>>& lists, QHash<QByteArray, int>& index, std::vector<T>&& items) {
    // Taken before the move below, which empties items.
    const QByteArray key = keyOf(items);
    if (const auto found = index.constFind(key); found != index.constEnd())
        return found.value();
    lists.push_back(std::move(items));
    const int n = static_cast<int>(lists.size()) - 1;
    index.insert(key, n);
    return n;
}

} // namespace

int TripPatterns::stopNumber(const QString& stopId) {
    if (const auto found = stopNumbers_.constFind(stopId); found != stopNumbers_.constEnd())
        return found.value();
    const int n = static_cast<int>(stopIds_.size());
    stopIds_.push_back(stopId);
    stopNumbers_.insert(stopId, n);
    return n;
}

void TripPatterns::open(const QString& tripId) {
    close();
    isOpen_ = true;
    openTrip_ = tripId;
    openRows_.clear();
    openSeen_.clear();
    openFirst_ = {};
    const auto packed = trips_.constFind(tripId);
    if (packed == trips_.constEnd())
        return;
    // Rows that come back after another trip's: the trip is taken up again where it was.
    openRows_ = rowLists_[static_cast<std::size_t>(packed->rows)];
    for (const Row& row : openRows_)
        if (row.known)
            openSeen_.insert(row.sequence);
    openFirst_ = packed->first;
}

void TripPatterns::close() {
    if (!isOpen_)
        return;
    isOpen_ = false;
    // Known rows go first by sequence; unknown ones compare equal, so the stable sort keeps their
    // file order. Sequences 5, 2, 5 give 2, 5, then the second 5.
    std::stable_sort(openRows_.begin(), openRows_.end(), [](const Row& a, const Row& b) {
        if (a.known != b.known)
            return a.known > b.known;
        return a.known && a.sequence < b.sequence;
    });
    std::vector<int> stops;
    stops.reserve(openRows_.size());
    for (const Row& row : openRows_)
        stops.push_back(row.stop);
    Packed packed;
    packed.rows = intern(rowLists_, rowListIndex_, std::move(openRows_));
    packed.stops = intern(stopLists_, stopListIndex_, std::move(stops));
    packed.first = openFirst_;
    trips_.insert(openTrip_, packed);
    // intern moves the rows out only when the list is new, so they are cleared here for both
    // cases.
    openRows_ = {};
    openSeen_.clear();
}

void TripPatterns::add(const QString& tripId, const QString& stopId, const QString& sequence,
                       const QString& time) {
    if (!isOpen_ || tripId != openTrip_)
        open(tripId);
    bool ok = false;
    const qint64 number = sequence.trimmed().toLongLong(&ok);
    const bool known = ok && number >= 0 && !openSeen_.contains(number);
    if (known)
        openSeen_.insert(number);
    // An unknown number is stored as 0, so that trips differing only in unusable text still share
    // a list.
    openRows_.push_back({known ? number : 0, stopNumber(stopId), known ? 1 : 0});
    // The first stop in order: the lowest known number, else the first row without one.
    if (!openFirst_.any || (known && (!openFirst_.known || number < openFirst_.sequence)))
        openFirst_ = {time, known ? number : 0, known, true};
}

void TripPatterns::finish() {
    close();
}

// The pointer leads into stopLists_, so packing another trip may invalidate it.
TripPatterns::Stops TripPatterns::trip(const QString& tripId) const {
    const auto packed = trips_.constFind(tripId);
    if (packed == trips_.constEnd())
        return {};
    return {&stopLists_[static_cast<std::size_t>(packed->stops)], packed->first.time};
}
