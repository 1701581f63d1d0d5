/*
 * Reads an input file whole within a size limit, and puts the path in front of either failure
 * message.
 */
#include "RouteInput.h"

#include "platform/FileReplace.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace RouteInput {

std::optional<QByteArray> read(const QString& path, qint64 largest, QString& error) {
    QString reason;
    // Asking for one byte more than allowed tells a file of exactly largest bytes from a longer
    // one.
    std::optional<QByteArray> bytes = FileReplace::readRegular(path, largest + 1, &reason);
    if (!bytes) {
        error = path + QStringLiteral(": ") + reason;
        return std::nullopt;
    }
    if (bytes->size() > largest) {
        // The size comes from the file system because bytes may hold only the beginning.
        error =
            path + QStringLiteral(": ") +
            QCoreApplication::translate("RouteTool", "%1 bytes: larger than the %2 bytes an input may have")
                .arg(QFileInfo(path).size())
                .arg(largest);
        return std::nullopt;
    }
    return bytes;
}

} // namespace RouteInput
