#pragma once

#include "core/CsvReader.h"

#include <QString>
#include <QStringList>
#include <functional>

// A CSV file whose first record names its columns: fields are found by those names, in any order,
// and columns nobody asks for are ignored. Fields are decoded as UTF-8 (GTFS text is UTF-8).
class CsvTable {
public:
    // Called for every record after the header; return false to stop.
    using RowHandler = std::function<bool(const CsvTable& table, const CsvRecord& record)>;
    // Told now and then how many bytes have been read; return false to stop (read then fails with
    // "stopped").
    using Progress = std::function<bool(qsizetype bytesRead)>;

    // Reads the header, checks that every required column is there, then streams the rows.
    // False with an error ("line N: ...", or the missing columns) when the data cannot be read.
    static bool read(QByteArrayView data, const QStringList& requiredColumns, const RowHandler& handler,
                     QString* error, const Progress& progress = {});

    // Index of the named column, -1 when the header has none.
    int column(QStringView name) const;
    bool hasColumn(QStringView name) const { return column(name) >= 0; }
    // The field of the column in the record; empty for a column that is absent or a short record.
    static QString field(const CsvRecord& record, int column);

private:
    QStringList names_;
};
