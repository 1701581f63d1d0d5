#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The route tool's inputs, read the same way by the route tool and the route editor: the same
// limits and the same messages, each naming the file.
namespace RouteInput {

// A route CSV or a fare file: far beyond any real one, small enough to read at once.
inline constexpr qint64 kLargestRouteFile = qint64(64) << 20;
// An announcements CSV or a broadcast file; the simulator reads no more than 16 MiB.
inline constexpr qint64 kLargestBroadcastFile = qint64(16) << 20;

// The whole file if it is a regular file of at most largest bytes, else nothing with the reason
// ("FILE: ..."). Never waits on a FIFO.
std::optional<QByteArray> read(const QString& path, qint64 largest, QString& error);

} // namespace RouteInput
