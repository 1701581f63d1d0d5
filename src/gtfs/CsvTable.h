#pragma once

#include "core/CsvReader.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

// The bytes of a CSV file: all in memory, or handed over chunk by chunk as they are read, so that a
// large file is parsed without being held whole.
class CsvInput {
public:
    // Takes one chunk; false when it wants no more (the data failed or its reader is done).
    using Chunk = std::function<bool(QByteArrayView chunk)>;
    // Hands every chunk to the consumer, in order; false when the bytes could not be read.
    using Producer = std::function<bool(const Chunk& consume)>;

    template <typename Bytes>
    requires std::is_constructible_v<QByteArrayView, const Bytes&> CsvInput(const Bytes& data)
        : data_(data) {}
    explicit CsvInput(Producer producer) : producer_(std::move(producer)) {}

    bool produce(const Chunk& consume) const {
        if (producer_)
            return producer_(consume);
        consume(data_);
        return true;
    }

private:
    QByteArrayView data_;
    Producer producer_;
};

// A CSV file whose first record names its columns: fields are found by those names, in any order,
// and columns nobody asks for are ignored; every row has as many fields as the header names. Fields
// are decoded as UTF-8 (GTFS text is UTF-8).
class CsvTable {
public:
    // Called for every record after the header; return false to stop.
    using RowHandler = std::function<bool(const CsvTable& table, const CsvRecord& record)>;
    // Told now and then how many bytes have been read; return false to stop (read then fails with
    // "stopped").
    using Progress = std::function<bool(qsizetype bytesRead)>;

    // Reads the header, checks that every required column is there, then streams the rows.
    // False with an error ("line N: ...", or the missing columns) when the data cannot be read; false
    // too when the input could not give its bytes (the input then knows why).
    static bool read(const CsvInput& input, const QStringList& requiredColumns, const RowHandler& handler,
                     QString* error, const Progress& progress = {});

    // Index of the named column, -1 when the header has none.
    int column(QStringView name) const;
    bool hasColumn(QStringView name) const { return column(name) >= 0; }
    // The field of the column in the record; empty for a column that is absent or a short record.
    static QString field(const CsvRecord& record, int column);

private:
    QStringList names_;
};
