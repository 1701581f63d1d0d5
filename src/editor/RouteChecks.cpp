/*
 * Walks the stops and then the announcements, collecting problems instead of stopping at the
 * first, so one run can list faults from both tables. It tests the editor's wide integers, before
 * toFareRows narrows them to 16 bits. An empty result is what lets a save or a preview go on.
 */
#include "RouteChecks.h"

#include "StopTableModel.h"
#include "TapeTableModel.h"
#include "platform/Cp932.h"

#include <QCoreApplication>

namespace RouteChecks {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("RouteChecks", text);
}

bool fits16(int value) {
    return value >= -32768 && value <= 32767;
}

// Names only the first character that cannot be encoded, so a text with several gives one problem
// and the next shows up after that one is mended.
void checkText(std::vector<Problem>& problems, Table table, int row, int column, const QString& text) {
    if (const QString c = Cp932::firstUnencodable(text); !c.isEmpty())
        problems.push_back(
            {table, row, column, tr("「%1」はシフトJIS（コードページ932）で書けません").arg(c)});
}

} // namespace

std::vector<Problem> check(const std::vector<EditorStop>& stops, const std::vector<TapeLine>& tape) {
    std::vector<Problem> problems;
    // The panel sets a route from section 1, which needs a stop after it.
    if (stops.size() < 2)
        problems.push_back({Table::Stops, -1, -1, tr("停留所が二つ以上要ります")});
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const int row = static_cast<int>(i);
        const EditorStop& stop = stops[i];
        if (stop.name.trimmed().isEmpty())
            problems.push_back({Table::Stops, row, StopTableModel::kNameColumn, tr("停留所名がありません")});
        checkText(problems, Table::Stops, row, StopTableModel::kNameColumn, stop.name);
        if (!fits16(stop.ticketNo))
            problems.push_back({Table::Stops, row, StopTableModel::kTicketColumn,
                                tr("整理券番号 %1 は -32768〜32767 にありません").arg(stop.ticketNo)});
        // Tickets count from 1 and the array from 0, so the fare from ticket 1 is fares[0]. A fare
        // may not be negative, unlike a ticket number: -10 fits 16 bits but is still reported
        // here.
        for (int cell = 1; cell <= kFareCellCount; ++cell) {
            const int yen = stop.fares[static_cast<std::size_t>(cell - 1)];
            if (yen < 0 || yen > 32767)
                problems.push_back(
                    {Table::Stops, row, StopTableModel::columnOfFare(cell),
                     tr("整理券 %1 からの運賃 %2 は 0〜32767 の整数ではありません").arg(cell).arg(yen)});
        }
    }
    for (std::size_t i = 0; i < tape.size(); ++i) {
        const int row = static_cast<int>(i);
        checkText(problems, Table::Tape, row, TapeTableModel::TextColumn, tape[i].announcement);
        if (tape[i].announcement.contains(u'\n') || tape[i].announcement.contains(u'\r'))
            problems.push_back({Table::Tape, row, TapeTableModel::TextColumn, tr("放送文に改行があります")});
    }
    return problems;
}

} // namespace RouteChecks
