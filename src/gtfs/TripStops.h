#pragma once

#include "GtfsRecords.h"

#include <QString>
#include <vector>

// The stop times of one trip in stop order. A stop_sequence that is not a whole number, or a number
// that two rows share, makes the order unknown: such rows are listed as faults ("stop_times.txt line
// N: ...") and kept in file order after the others.
struct TripStops {
    std::vector<const GtfsStopTime*> stops;
    std::vector<QString> faults;
};

TripStops orderTripStops(std::vector<const GtfsStopTime*> rows);
