#include "InputFile.h"

#include <QCoreApplication>
#include <QFile>

namespace RouteTool {

bool isStandardOutput(const QString& path) {
    // /dev/stdout is a link to a pipe or terminal, never a file to replace.
    return path == QLatin1String("-") || path == QLatin1String("/dev/stdout");
}

bool writeStandardOutput(const QByteArray& bytes, QTextStream& err) {
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        err << QCoreApplication::translate("RouteTool", "routetool: standard output: %1")
                   .arg(out.errorString())
            << Qt::endl;
        return false;
    }
    return true;
}

bool readInput(const QString& path, qint64 largest, QByteArray& bytes, QTextStream& err) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    if (file.size() > largest) {
        err << path << ": "
            << QCoreApplication::translate("RouteTool",
                                           "%1 bytes: larger than the %2 bytes an input may have")
                   .arg(file.size())
                   .arg(largest)
            << Qt::endl;
        return false;
    }
    bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError) {
        err << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace RouteTool
