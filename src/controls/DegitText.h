#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

// The text a digit lights: the value after the zero handling of zeroMode, the zero fill and the
// shift, cut to its last keta characters. A space is a position left unlit. The value is empty,
// a number (integer or floating point) or a text; a text made of an optional sign, figures and
// an optional fraction ("0", "-1", "007") counts as that number. A fillZero of 0 or below fills
// nothing; a keta of 0 or below shows nothing.
QString degitText(const QVariant& value, qint16 zeroMode, qint16 fillZero, qint16 shift, qint16 keta);
