#include "RouteInput.h"

#include "platform/FileReplace.h"

#include <QFileInfo>

namespace RouteInput {

std::optional<QByteArray> read(const QString& path, qint64 largest, const char* what, QString& error) {
    QString reason;
    std::optional<QByteArray> bytes = FileReplace::readRegular(path, largest + 1, &reason);
    if (!bytes) {
        error = path + QStringLiteral(": ") + reason;
        return std::nullopt;
    }
    if (bytes->size() > largest) {
        error = QStringLiteral("%1: %2 bytes: larger than the %3 bytes %4 may have")
                    .arg(path)
                    .arg(QFileInfo(path).size())
                    .arg(largest)
                    .arg(QLatin1String(what));
        return std::nullopt;
    }
    return bytes;
}

} // namespace RouteInput
