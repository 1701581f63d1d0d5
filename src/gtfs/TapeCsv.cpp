#include "TapeCsv.h"

#include "platform/Cp932.h"

namespace TapeCsv {

QByteArray write(const std::vector<TapeLine>& lines) {
    QByteArray out;
    for (const TapeLine& line : lines) {
        QByteArray text = Cp932::encodeLossy(line.announcement);
        if (text.contains(',') || text.contains('"') || text.contains('\n') || text.contains('\r')) {
            text.replace("\"", "\"\"");
            text = '"' + text + '"';
        }
        out += text + ',' + QByteArray::number(line.stepFlag) + ',' + QByteArray::number(line.soundFlag) +
               "\r\n";
    }
    return out;
}

} // namespace TapeCsv
