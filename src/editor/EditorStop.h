#pragma once

#include "core/FareTable.h"

#include <QString>
#include <array>
#include <vector>

// One stop as the editor holds it: the values as typed, wider than the file's 16 bits, so that the
// checks can name a value that does not fit before anything is written.
struct EditorStop {
    QString name;
    int ticketNo = 0;
    std::array<int, kFareCellCount> fares{}; // fares[i - 1]: the fare from ticket i

    bool operator==(const EditorStop&) const = default;
};

std::vector<EditorStop> fromFareRows(const std::vector<FareRow>& rows);
// For stops that passed the checks: every value fits 16 bits.
std::vector<FareRow> toFareRows(const std::vector<EditorStop>& stops);
