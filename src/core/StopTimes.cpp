/*
 * Reads a trip's times strictly: one bad line rejects the whole list, so a caller gets complete,
 * non-decreasing times or nothing. looksLike() puts the start of a file through the same parser.
 */
#include "StopTimes.h"

#include "FareTable.h"
#include "platform/FileReplace.h"

#include <QByteArray>
#include <QList>
#include <cctype>

namespace StopTimes {

// A day and more: no trip is longer, and anything else is a damaged file.
constexpr int kLongestTripSeconds = 48 * 60 * 60;
constexpr auto kMostStops = static_cast<qsizetype>(kFareRowCount);

std::optional<std::vector<int>> parse(QByteArrayView bytes) {
    std::vector<int> seconds;
    const QList<QByteArray> lines = QByteArray(bytes.data(), bytes.size()).split('\n');
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        bool ok = false;
        const int value = line.toInt(&ok);
        // toInt() would accept a leading plus sign; the digit test refuses it.
        if (!ok || value < 0 || value > kLongestTripSeconds ||
            !std::isdigit(static_cast<unsigned char>(line[0])))
            return std::nullopt;
        // Equal times pass: 60, 60, 120 is accepted, 60, 50 is not.
        if (!seconds.empty() && value < seconds.back())
            return std::nullopt; // a trip does not run backwards
        seconds.push_back(value);
        if (static_cast<qsizetype>(seconds.size()) > kMostStops)
            return std::nullopt;
    }
    if (seconds.empty())
        return std::nullopt;
    return seconds;
}

bool looksLike(QByteArrayView head) {
    // A cut last line could mislead the parser: 600 cut to 6 would seem to run backwards.
    return parse(FileReplace::wholeLinesOf(head)).has_value();
}

} // namespace StopTimes
