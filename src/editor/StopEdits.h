#pragma once

#include "EditorStop.h"

#include <QString>
#include <optional>
#include <vector>

// The edits of the stop list as plain functions. Rows are 0-based here; row r is the stop where
// ticket r + 1 is issued on a route numbered in order, and it holds the fares from tickets 1..r
// (the triangle). A stop inserted, removed or moved takes its ticket's fare column with it, so
// every fare stays between the same two stops.
namespace StopEdits {

// The cells a stop's fares fill: tickets issued at the stops before it.
inline bool inTriangle(int row, int fareCell) {
    return fareCell >= 1 && fareCell <= row;
}

// Every stop carries its own row's ticket number (1, 2, 3, ...).
bool numberedInOrder(const std::vector<EditorStop>& stops);

// An empty stop before row at (at == size appends).
void insertStop(std::vector<EditorStop>& stops, int at);
void removeStop(std::vector<EditorStop>& stops, int at);
void moveStop(std::vector<EditorStop>& stops, int from, int to);

// The fare by the rule: base for one stop travelled, step more for every further stop, rounded up
// to 10 yen.
int ruleFare(int base, int step, int stopsTravelled);

// A block of cells as a spreadsheet copies it: lines of tab-separated fields.
std::vector<QStringList> parseTabSeparated(const QString& text);

} // namespace StopEdits
