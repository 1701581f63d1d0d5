/*
 * Loads one file whole into memory under a size cap, printing a line to err before each false
 * return.
 */
#include "InputFile.h"

#include <QFile>

namespace RouteTool {

bool readInput(const QString& path, qint64 largest, const char* what, QByteArray& bytes, QTextStream& err) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    if (file.size() > largest) {
        err << path << ": " << file.size() << " bytes: larger than the " << largest << " bytes " << what
            << " may have" << Qt::endl;
        return false;
    }
    bytes = file.read(largest + 1);
    // read() returns only the bytes it got, so without this check a failed read would pass for a
    // short file.
    if (file.error() != QFileDevice::NoError) {
        err << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace RouteTool
