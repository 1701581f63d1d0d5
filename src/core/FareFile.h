#pragma once

#include "FareTable.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The binary fare file "*.hy3": a 16-bit count, then count stop records of
// (16-bit name length L, L bytes of code page 932 name, 16-bit ticket number, 150 16-bit fares),
// all little-endian, without padding. Bytes after the last record are ignored.
namespace FareFile {

inline constexpr int kRecordFixedBytes = 304; // a record without its name

enum class ParseStatus {
    Ok,
    ZeroCount,       // count is 0
    SectionTooLarge, // count - 1 < section (also for a negative count)
    TooManyStops,    // more stops than the table holds
    Truncated,       // the bytes end before the count's records do
};

struct ParseResult {
    ParseStatus status = ParseStatus::Truncated;
    std::vector<FareRow> rows; // only when Ok
};

// Checks and reads the file's bytes in the load order: count, zero count, section, stop limit, records.
ParseResult parse(QByteArrayView bytes, int sectionNo);

// The most bytes a readable file needs: anything after this can only be ignored.
qint64 maxUsefulBytes();

struct WriteResult {
    bool ok = false;
    QByteArray bytes;
    QString error; // which row and why, when not ok
};

// The file's bytes for the rows (row 1 first). Fails for more than 301 rows, a name that code page 932
// cannot hold, or a name longer than 65535 bytes.
WriteResult write(const std::vector<FareRow>& rows);

} // namespace FareFile
