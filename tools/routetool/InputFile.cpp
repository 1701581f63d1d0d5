#include "InputFile.h"

#include "core/RouteInput.h"

namespace RouteTool {

bool readInput(const QString& path, qint64 largest, const char* what, QByteArray& bytes, QTextStream& err) {
    QString error;
    std::optional<QByteArray> read = RouteInput::read(path, largest, what, error);
    if (!read) {
        err << error << Qt::endl;
        return false;
    }
    bytes = std::move(*read);
    return true;
}

} // namespace RouteTool
