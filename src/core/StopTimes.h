#pragma once

#include <QByteArrayView>
#include <optional>
#include <vector>

// The times of an imported trip ("Ntimes.csv" beside the fare file): one whole number of seconds
// from departure per stop row, in row order. A file that is not that reads as no times at all, and
// the auto run keeps its fixed interval.
namespace StopTimes {

std::optional<std::vector<int>> parse(QByteArrayView bytes);
// Whether the first bytes of a file read as such times (a line cut at their end aside).
bool looksLike(QByteArrayView head);

} // namespace StopTimes
