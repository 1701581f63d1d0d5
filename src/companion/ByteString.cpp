/*
 * Measures and cuts a text by its code page 932 bytes, both through Cp932.
 */
#include "ByteString.h"

#include "platform/Cp932.h"

int LenB_ASCII(const QString& text) {
    return Cp932::byteLength(text);
}

QByteArray MidB_ASCII(const QString& text, int first, int count) {
    return Cp932::sliceBytes(text, first, count);
}
