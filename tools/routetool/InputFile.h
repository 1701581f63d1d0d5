#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>

namespace RouteTool {

// Reads a whole input file of at most largest bytes; a failure is reported on err, naming the
// file.
bool readInput(const QString& path, qint64 largest, QByteArray& bytes, QTextStream& err);

} // namespace RouteTool
