/*
 * Changes a list of stops in place, keeping rows and fare columns in step, and works out rule
 * fares and pasted blocks. Each row edit asks whether the tickets run 1, 2, 3 before it touches
 * the list, because the edit itself breaks that run, and renumbers only if they did, so tickets
 * set by hand survive. Row arguments are not checked here and must be valid.
 */
#include "StopEdits.h"

#include <QStringList>
#include <algorithm>

namespace StopEdits {

namespace {

void renumber(std::vector<EditorStop>& stops) {
    for (std::size_t r = 0; r < stops.size(); ++r)
        stops[r].ticketNo = static_cast<int>(r) + 1;
}

} // namespace

bool numberedInOrder(const std::vector<EditorStop>& stops) {
    for (std::size_t r = 0; r < stops.size(); ++r)
        if (stops[r].ticketNo != static_cast<int>(r) + 1)
            return false;
    return true;
}

void insertStop(std::vector<EditorStop>& stops, int at) {
    const bool numbered = numberedInOrder(stops);
    for (EditorStop& stop : stops) {
        // The column of ticket at + 1 opens; the last cell falls off the file's 150.
        std::copy_backward(stop.fares.begin() + at, stop.fares.end() - 1, stop.fares.end());
        stop.fares[static_cast<std::size_t>(at)] = 0;
    }
    EditorStop added;
    added.ticketNo = at + 1;
    stops.insert(stops.begin() + at, added);
    if (numbered)
        renumber(stops);
}

// With at = 2 the third stop goes and ticket 4's fares move into ticket 3's cell; the last cell
// becomes 0.
void removeStop(std::vector<EditorStop>& stops, int at) {
    const bool numbered = numberedInOrder(stops);
    stops.erase(stops.begin() + at);
    for (EditorStop& stop : stops) {
        std::copy(stop.fares.begin() + at + 1, stop.fares.end(), stop.fares.begin() + at);
        stop.fares.back() = 0;
    }
    if (numbered)
        renumber(stops);
}

void moveStop(std::vector<EditorStop>& stops, int from, int to) {
    if (from == to)
        return;
    const bool numbered = numberedInOrder(stops);
    // One rotation serves rows and fare cells alike: from 1 to 3 turns A B C D into A C D B.
    auto move = [from, to](auto first) {
        if (from < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
        else
            std::rotate(first + to, first + from, first + from + 1);
    };
    move(stops.begin());
    for (EditorStop& stop : stops)
        move(stop.fares.begin());
    if (numbered)
        renumber(stops);
}

// Base 150, step 25 and 4 stops give 225, rounded up to 230. The sum is made in long long because
// int could overflow; a result of 0 or less is returned unrounded.
int ruleFare(int base, int step, int stopsTravelled) {
    const long long yen = static_cast<long long>(base) + static_cast<long long>(step) * (stopsTravelled - 1);
    if (yen <= 0)
        return static_cast<int>(std::max(yen, -2147483647LL));
    const long long rounded = (yen + 9) / 10 * 10;
    return static_cast<int>(std::min(rounded, 2147483647LL / 10 * 10));
}

std::vector<QStringList> parseTabSeparated(const QString& text) {
    QString body = text;
    // Only one closing line end is dropped, so a further blank line still counts as a row.
    body.remove(u'\r');
    if (body.endsWith(u'\n'))
        body.chop(1);
    std::vector<QStringList> lines;
    if (body.isEmpty())
        return lines;
    for (const QString& line : body.split(u'\n'))
        lines.push_back(line.split(u'\t'));
    return lines;
}

} // namespace StopEdits
