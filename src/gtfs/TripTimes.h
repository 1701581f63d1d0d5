#pragma once

#include "GtfsRecords.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The times of one trip as the simulator's timetable run takes them: for each stop, the seconds from
// the departure at the first stop to the arrival at that stop (0 for the first). Stops without times
// (GTFS leaves them empty between timepoints) are spread evenly between their neighbours.
namespace TripTimes {

struct Times {
    std::vector<int> seconds; // one per stop; empty when the trip's times cannot be used
    QString problem;          // why, naming the file and line
};

// "H:MM:SS" with hours from 0 up (past 24 after midnight) as seconds; none for anything else.
std::optional<int> parseTime(QStringView text);

Times fromStopTimes(const std::vector<const GtfsStopTime*>& stops);

// The file "Ntimes.csv": one whole number per line, lines ended by CR LF.
QByteArray write(const std::vector<int>& seconds);

} // namespace TripTimes
