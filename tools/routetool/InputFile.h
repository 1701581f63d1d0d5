#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>

namespace RouteTool {

// An output named "-" (or /dev/stdout) is standard output: the bytes go there as they are.
bool isStandardOutput(const QString& path);
bool writeStandardOutput(const QByteArray& bytes, QTextStream& err);

// Reads a whole input file of at most largest bytes; a failure is reported on err, naming the
// file.
bool readInput(const QString& path, qint64 largest, QByteArray& bytes, QTextStream& err);

} // namespace RouteTool
