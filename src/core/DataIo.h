#pragma once

#include "FareTable.h"

#include <QVariant>

struct Platform;

enum class FareCellError { None, RowOutOfRange, ColumnOutOfRange, NotANumber, Overflow };

// The fare table of the route last set and the reading of its fare file (module DataIo).
// Owned by the application object; read by the stepping and the panel, written only here.
class DataIo {
public:
    explicit DataIo(Platform& platform) : platform_(platform) {}

    const FareTable& fareTable() const { return FareTable_; }
    int StopCount() const { return StopCount_; }

    // Column 1 = StopName, 2 = TicketNo, 3..152 = Fare cells 1..150; rows 1..301.
    FareCellError SetFareCell(int row, int column, const QVariant& value);
    void ClearFareTable();
    // Reads the fare file into the table, checked against the section. On failure the message has
    // been shown and the table and StopCount are as they were.
    bool LoadFareFile(const QString& path, int sectionNo);

private:
    Platform& platform_;
    FareTable FareTable_;
    int StopCount_ = 0;
};
