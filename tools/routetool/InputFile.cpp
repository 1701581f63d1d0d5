/*
 * Moves whole files and standard output as bytes for the tool's commands. The reader and the
 * writer report their own failure on err and return false, so a caller only has to choose the exit
 * code.
 */
#include "InputFile.h"

#include "core/RouteInput.h"

#include <QCoreApplication>
#include <QFile>

namespace RouteTool {

bool isStandardOutput(const QString& path) {
    // /dev/stdout is a link to a pipe or terminal, never a file to replace.
    return path == QLatin1String("-") || path == QLatin1String("/dev/stdout");
}

bool writeStandardOutput(const QByteArray& bytes, QTextStream& err) {
    QFile out;
    // The flush brings a late failure, such as a full disk, into this check instead of losing it
    // when out is destroyed.
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        err << QCoreApplication::translate("RouteTool", "routetool: standard output: %1")
                   .arg(out.errorString())
            << Qt::endl;
        return false;
    }
    return true;
}

bool readInput(const QString& path, qint64 largest, QByteArray& bytes, QTextStream& err) {
    QString error;
    std::optional<QByteArray> read = RouteInput::read(path, largest, error);
    if (!read) {
        err << error << Qt::endl;
        return false;
    }
    bytes = std::move(*read);
    return true;
}

} // namespace RouteTool
