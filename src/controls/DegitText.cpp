#include "DegitText.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace {

// The working copy of the value: its text, and its number when it is or reads as one.
struct Shown {
    QString text;
    std::optional<double> number;

    bool equals(double k) const { return number && *number == k; }
    bool isEmptyText() const { return !number && text.isEmpty(); }
};

Shown numberShown(double k) {
    return {QString::number(static_cast<int>(k)), k};
}

// Plain decimal form: no exponent, no trailing zeros.
QString decimalText(double d) {
    if (d == 0)
        return QStringLiteral("0");
    return QString::number(d, 'f', QLocale::FloatingPointShortest);
}

// A sign, then digits with at most one point and at least one digit: "12", "-3.", "+.5". Checked
// by hand: every digit shown passes here, and a pattern engine would be loaded for it at start.
bool readsAsNumber(QStringView text) {
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        text = text.sliced(1);
    int digits = 0;
    bool point = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

std::optional<double> numberInText(const QString& text) {
    if (!readsAsNumber(text))
        return std::nullopt;
    return QLocale::c().toDouble(text);
}

Shown shownOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return {QString::number(value.toLongLong()), value.toDouble()};
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return {QString::number(value.toULongLong()), value.toDouble()};
    case QMetaType::Double:
    case QMetaType::Float:
        return {decimalText(value.toDouble()), value.toDouble()};
    default: {
        const QString text = value.toString();
        return {text, numberInText(text)};
    }
    }
}

void applyZeroMode(Shown& v, qint16 zeroMode) {
    switch (zeroMode) {
    case 0:
        if (v.equals(0) || v.isEmptyText())
            v = {};
        break;
    case 1:
        if (v.equals(0) || v.isEmptyText())
            v = numberShown(0);
        break;
    case 2:
        if (v.equals(-1))
            v = numberShown(0);
        else if (v.equals(0))
            v = {};
        break;
    case 3:
        if (v.equals(-1) || v.equals(0) || v.isEmptyText())
            v = numberShown(0);
        break;
    default:
        break;
    }
}

// Rounded to a whole number, halves away from zero, at least fillZero figures, sign in front.
void applyZeroFill(Shown& v, qint16 fillZero) {
    if (!v.number || fillZero <= 0 || !std::isfinite(*v.number))
        return;
    const double rounded = std::round(*v.number);
    QString figures = QString::number(std::fabs(rounded), 'f', 0).rightJustified(fillZero, QLatin1Char('0'));
    v.text = rounded < 0 ? QLatin1Char('-') + figures : figures;
}

} // namespace

QString degitText(const QVariant& value, qint16 zeroMode, qint16 fillZero, qint16 shift, qint16 keta) {
    if (keta <= 0)
        return {};
    Shown v = shownOf(value);
    applyZeroMode(v, zeroMode);
    applyZeroFill(v, fillZero);
    if (shift >= 1)
        v.text += QString(shift, QLatin1Char(' '));
    return v.text.right(keta);
}
