#include "gtfs/GtfsFiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// One target per feed file reader; GTFS_READER names the reader this build exercises.
namespace {

enum class Reader { Stops, Routes, Trips, StopTimes, FareAttributes, FareRules, Translations };

constexpr Reader kReader = Reader::GTFS_READER;

// The first line break outside quotes tells how the file ends its lines: a CR that no LF follows
// (and that is not the last byte) makes CR the line end; otherwise lines end at LF.
char lineBreak(QByteArrayView bytes) {
    bool quoted = false;
    const auto first = std::find_if(bytes.begin(), bytes.end(), [&quoted](char c) {
        if (c == '"')
            quoted = !quoted;
        return !quoted && (c == '\r' || c == '\n');
    });
    if (first == bytes.end() || *first == '\n' || first + 1 == bytes.end())
        return '\n';
    return first[1] == '\n' ? '\n' : '\r';
}

template <typename Row> void checkLines(const std::vector<Row>& rows, QByteArrayView bytes) {
    // Rows come in file order and name a line that exists (in a file whose lines end at LF, a
    // lone CR is data, so two rows never share a line but a quoted field may span several).
    const int lines = static_cast<int>(bytes.count(lineBreak(bytes))) + 1;
    int last = 1;
    for (const Row& row : rows) {
        if (row.line < last || row.line > lines)
            __builtin_trap();
        last = row.line;
    }
}

template <typename Row, typename Read> void exercise(QByteArrayView bytes, Read read) {
    std::vector<Row> rows;
    QString error;
    if (read(bytes, rows, &error)) {
        if (!error.isEmpty())
            __builtin_trap();
        checkLines(rows, bytes);
    } else if (error.isEmpty()) {
        __builtin_trap(); // a failure always says why
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    switch (kReader) {
    case Reader::Stops:
        exercise<GtfsStop>(bytes, [](auto b, auto& r, auto* e) { return GtfsFiles::readStops(b, r, e); });
        break;
    case Reader::Routes:
        exercise<GtfsRoute>(bytes, [](auto b, auto& r, auto* e) { return GtfsFiles::readRoutes(b, r, e); });
        break;
    case Reader::Trips:
        exercise<GtfsTrip>(bytes, [](auto b, auto& r, auto* e) { return GtfsFiles::readTrips(b, r, e); });
        break;
    case Reader::StopTimes:
        exercise<GtfsStopTime>(bytes,
                               [](auto b, auto& r, auto* e) { return GtfsFiles::readStopTimes(b, r, e); });
        break;
    case Reader::FareAttributes:
        exercise<GtfsFareAttribute>(
            bytes, [](auto b, auto& r, auto* e) { return GtfsFiles::readFareAttributes(b, r, e); });
        break;
    case Reader::FareRules:
        exercise<GtfsFareRule>(bytes,
                               [](auto b, auto& r, auto* e) { return GtfsFiles::readFareRules(b, r, e); });
        break;
    case Reader::Translations:
        exercise<GtfsTranslation>(
            bytes, [](auto b, auto& r, auto* e) { return GtfsFiles::readTranslations(b, r, e); });
        break;
    }
    return 0;
}
