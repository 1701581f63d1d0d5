#pragma once

#include <QByteArray>
#include <QString>

// The companion library's byte-string helpers: the text crosses as code page 932 bytes.
// Byte count of the text.
int LenB_ASCII(const QString& text);
// The bytes first .. first + count - 1 (1-based) of the text; fewer at the end, empty past it.
QByteArray MidB_ASCII(const QString& text, int first, int count);
