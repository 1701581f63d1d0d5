/*
 * Converts stops between the file's 16-bit rows and the editor's wider integers, copying name,
 * ticket number and fare cells and keeping the row order.
 */
#include "EditorStop.h"

std::vector<EditorStop> fromFareRows(const std::vector<FareRow>& rows) {
    std::vector<EditorStop> stops;
    stops.reserve(rows.size());
    for (const FareRow& row : rows) {
        EditorStop stop{row.StopName, row.TicketNo, {}};
        for (std::size_t i = 0; i < row.Fare.size(); ++i)
            stop.fares[i] = row.Fare[i];
        stops.push_back(std::move(stop));
    }
    return stops;
}

std::vector<FareRow> toFareRows(const std::vector<EditorStop>& stops) {
    std::vector<FareRow> rows;
    rows.reserve(stops.size());
    for (const EditorStop& stop : stops) {
        FareRow row;
        row.StopName = stop.name;
        // The cast narrows without a test: a ticket number of 40000 would be stored as -25536.
        row.TicketNo = static_cast<std::int16_t>(stop.ticketNo);
        for (std::size_t i = 0; i < stop.fares.size(); ++i)
            row.Fare[i] = static_cast<std::int16_t>(stop.fares[i]);
        rows.push_back(std::move(row));
    }
    return rows;
}
