#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

struct CsvRecord {
    int line = 0;         // 1-based line where the record starts
    qsizetype offset = 0; // bytes of the data read when the record ended (for progress)
    std::vector<QByteArray> fields;
};

// Comma-separated records on libcsv: quoted fields with commas, doubled quotes and line breaks,
// CR LF or LF endings. A leading UTF-8 byte-order mark is dropped. Blank lines give no record.
// Fields keep their bytes; decoding is the caller's.
class CsvReader {
public:
    // Called for every record; return false to stop reading.
    using RecordHandler = std::function<bool(const CsvRecord&)>;

    // Reads all records; false with an error text when the data is not well-formed CSV (an unclosed
    // quote) or a field is longer than maxFieldBytes.
    static bool read(QByteArrayView data, const RecordHandler& handler, QString* error = nullptr,
                     qsizetype maxFieldBytes = 1 << 20);
    static std::vector<CsvRecord> readAll(QByteArrayView data, QString* error = nullptr);
};
