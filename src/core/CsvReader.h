#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct CsvRecord {
    int line = 0;         // 1-based line where the record starts
    qsizetype offset = 0; // bytes of the data read when the record ended (for progress)
    std::vector<QByteArray> fields;
};

// Comma-separated records on libcsv: quoted fields with commas, doubled quotes and line breaks,
// CR LF or LF endings (or CR alone, in a file whose first line ends so); a lone CR elsewhere is
// data, as RFC 4180 has it. A leading UTF-8 byte-order mark is dropped. Blank lines give no record.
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

// The same reading fed in chunks as they arrive (a file read block by block), so that a file is
// never held whole: a record or a line split between chunks comes whole, with the same lines and
// errors as CsvReader::read gives for the whole data.
class CsvParser {
public:
    explicit CsvParser(CsvReader::RecordHandler handler, qsizetype maxFieldBytes = 1 << 20);
    ~CsvParser();
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    // Parses the chunk; false once the data failed or the handler said stop, after which further
    // chunks are ignored.
    bool feed(QByteArrayView chunk);
    // Ends the data: the last record without a line break comes now. False when the data failed.
    bool finish();

    bool failed() const;
    // The handler said stop.
    bool stopped() const;
    // Why the data failed ("line N: ...").
    QString error() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
