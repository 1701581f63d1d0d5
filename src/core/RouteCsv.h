#pragma once

#include "FareTable.h"

#include <QByteArray>
#include <QString>
#include <vector>

// A fare table as CSV, one line per stop: name, ticket number, fares 1..n (n <= 150; missing cells
// are 0). Read as UTF-8 (with or without byte-order mark) or, when the bytes are not UTF-8, as code
// page 932. Written as UTF-8 with a byte-order mark and CR LF line ends.
namespace RouteCsv {

struct LineError {
    int line = 0;
    QString message;
};

struct ParseResult {
    std::vector<FareRow> rows;
    std::vector<LineError> errors; // rows are only meaningful when this is empty
};

ParseResult parse(QByteArrayView bytes);
QByteArray write(const std::vector<FareRow>& rows);

} // namespace RouteCsv
