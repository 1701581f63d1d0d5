#pragma once

#include "core/FareFile.h"
#include "core/FareTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

// A route of n stops named "停留所1".., ticket number = row, cell i of row r = 100 * r + i for i < r.
inline std::vector<FareRow> makeRoute(int n, const QString& prefix = QStringLiteral("停留所")) {
    std::vector<FareRow> rows(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        FareRow& row = rows[static_cast<std::size_t>(r - 1)];
        row.StopName = prefix + QString::number(r);
        row.TicketNo = static_cast<std::int16_t>(r);
        for (int i = 1; i < r && i <= kFareCellCount; ++i)
            row.Fare[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(100 * r + i);
    }
    return rows;
}

inline QByteArray fareFileBytes(const std::vector<FareRow>& rows) {
    const auto written = FareFile::write(rows);
    EXPECT_TRUE(written.ok) << written.error.toStdString();
    return written.bytes;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file's bytes, or "(none)" where there is no file, so that an absent file reads apart from an
// empty one.
inline QByteArray fileBytesOrNone(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}
