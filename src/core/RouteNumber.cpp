#include "RouteNumber.h"

#include <QRegularExpression>

namespace RouteNumber {

std::optional<int> parse(const QString& digits) {
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,5}$"));
    if (!number.match(digits).hasMatch())
        return std::nullopt;
    const int value = digits.toInt();
    return value == 0 ? std::nullopt : std::optional<int>(value);
}

QString fileNo(int routeNo) {
    return QString::number(routeNo);
}

QString fileNo(const QString& entered) {
    // Leading digits only, as the decimal value of a text is read; overlong digit strings cannot
    // come from the entry frames, which hold at most five digits.
    qint64 value = 0;
    for (const QChar c : entered) {
        if (!c.isDigit() || value > 1'000'000'000)
            break;
        value = value * 10 + c.digitValue();
    }
    return QString::number(value);
}

} // namespace RouteNumber
