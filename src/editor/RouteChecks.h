#pragma once

#include "EditorStop.h"
#include "gtfs/TapeCsv.h"

#include <QString>
#include <vector>

// What keeps a route from being saved: each problem with its table, row and column (0-based; a row
// of -1 is the table as a whole), in table order.
namespace RouteChecks {

enum class Table { Stops, Tape };

struct Problem {
    Table table = Table::Stops;
    int row = -1;
    int column = -1;
    QString message;
};

// columns: as the tables' models number them.
std::vector<Problem> check(const std::vector<EditorStop>& stops, const std::vector<TapeLine>& tape);

} // namespace RouteChecks
