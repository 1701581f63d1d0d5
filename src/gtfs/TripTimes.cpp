/*
 * Turns a trip's clock times into seconds since its departure, and formats such a list as text.
 * fromStopTimes reads a time for each stop and fills the gaps between known times in a straight
 * line. It refuses the whole trip with a problem when a time cannot be read, when the first or
 * last stop has none, or when time runs backwards. Its stops must already be in travel order.
 */
#include "TripTimes.h"

#include <QStringList>

namespace TripTimes {

// Hours take one to three digits, so the largest result, 3599999 for "999:59:59", fits an int;
// "25:10:00" gives 90600. Signs and spaces inside the text are refused.
std::optional<int> parseTime(QStringView text) {
    const QList<QStringView> parts = text.trimmed().split(u':');
    if (parts.size() != 3 || parts[1].size() != 2 || parts[2].size() != 2 || parts[0].isEmpty() ||
        parts[0].size() > 3)
        return std::nullopt;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        for (QChar c : parts[i])
            if (c < u'0' || c > u'9')
                return std::nullopt;
        values[i] = parts[i].toInt();
    }
    if (values[1] > 59 || values[2] > 59)
        return std::nullopt;
    return values[0] * 3600 + values[1] * 60 + values[2];
}

namespace {

// The time a stop is reached (its arrival, else its departure) or left (the other way round);
// none when both are empty. A time that does not read sets the problem.
std::optional<int> timeAt(const GtfsStopTime& stop, bool leaving, QString& problem) {
    const QString& first = leaving ? stop.departureTime : stop.arrivalTime;
    const QString& text = first.isEmpty() ? (leaving ? stop.arrivalTime : stop.departureTime) : first;
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<int> seconds = parseTime(text);
    // The first unreadable time is the one reported; later ones leave the problem as it is.
    if (!seconds && problem.isEmpty())
        problem =
            QStringLiteral("stop_times.txt line %1: \"%2\" is not a time H:MM:SS").arg(stop.line).arg(text);
    return seconds;
}

} // namespace

Times fromStopTimes(const std::vector<const GtfsStopTime*>& stops) {
    Times result;
    const std::size_t n = stops.size();
    if (n == 0)
        return result;
    std::vector<std::optional<int>> reached(n);
    QString problem;
    const std::optional<int> departure = timeAt(*stops.front(), true, problem);
    reached[0] = departure;
    for (std::size_t i = 1; i < n; ++i)
        reached[i] = timeAt(*stops[i], false, problem);
    // Both ends need a time: the first is the zero of the scale, and the last closes the final gap
    // in the loop below.
    if (problem.isEmpty() && (!departure || !reached[n - 1]))
        problem = QStringLiteral("stop_times.txt line %1: the trip's %2 stop has no time")
                      .arg((departure ? stops.back() : stops.front())->line)
                      .arg(departure ? QStringLiteral("last") : QStringLiteral("first"));
    if (!problem.isEmpty()) {
        result.problem = problem;
        return result;
    }
    result.seconds.assign(n, 0);
    std::size_t known = 0; // the last stop with a time of its own
    for (std::size_t i = 1; i < n; ++i) {
        if (!reached[i])
            continue;
        const int from = reached[known].value();
        const int to = reached[i].value();
        if (to < from) {
            result.seconds.clear();
            result.problem = QStringLiteral("stop_times.txt line %1: the time goes back from the stop before")
                                 .arg(stops[i]->line);
            return result;
        }
        // Rounded down to whole seconds: with 36000 at stop 0 and 36100 at stop 3, the two stops
        // between get 33 and 66. At k = i the division is exact, so a known time is kept. The
        // product is taken in 64 bits because it can exceed an int.
        for (std::size_t k = known + 1; k <= i; ++k)
            result.seconds[k] =
                from - *departure +
                static_cast<int>((static_cast<qint64>(to - from) * static_cast<qint64>(k - known)) /
                                 static_cast<qint64>(i - known));
        known = i;
    }
    return result;
}

QByteArray write(const std::vector<int>& seconds) {
    QByteArray out;
    for (int s : seconds)
        out += QByteArray::number(s) + "\r\n";
    return out;
}

} // namespace TripTimes
