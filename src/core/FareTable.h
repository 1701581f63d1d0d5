#pragma once

#include "PanelFacts.h"

#include <QString>
#include <array>
#include <cstdint>

// One stop of the route. Fare[i - 1] is cell i: the fare for a passenger holding ticket number i.
struct FareRow {
    QString StopName;
    std::int16_t TicketNo = 0;
    std::array<std::int16_t, kFareCellCount> Fare{};

    bool operator==(const FareRow&) const = default;
};

// The fixed block of 301 stop rows, addressed 1..301.
class FareTable {
public:
    FareRow& row(int r) { return rows_.at(static_cast<std::size_t>(r - 1)); }
    const FareRow& row(int r) const { return rows_.at(static_cast<std::size_t>(r - 1)); }
    // Fare cell 1..150 of row 1..301.
    std::int16_t fare(int r, int cell) const { return row(r).Fare.at(static_cast<std::size_t>(cell - 1)); }

    bool operator==(const FareTable&) const = default;

private:
    std::array<FareRow, kFareRowCount> rows_{};
};
