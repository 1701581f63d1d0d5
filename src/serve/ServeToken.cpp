/*
 * Makes the control token and checks a given one against it; an empty token matches nothing.
 */
#include "ServeToken.h"

#include <QRandomGenerator>

namespace serve {

QByteArray randomToken() {
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes.toHex();
}

bool sameToken(const QByteArray& given, const QByteArray& token) {
    if (token.isEmpty())
        return false;
    // Every byte of the token is compared, whatever the given length.
    unsigned char differ = given.size() == token.size() ? 0 : 1;
    // A wrong length starts differ at 1 and OR cannot clear it: "abcde" against "abcd" agrees in
    // all four bytes yet fails.
    for (qsizetype i = 0; i < token.size(); ++i) {
        const char g = i < given.size() ? given[i] : '\0';
        differ |= static_cast<unsigned char>(g ^ token[i]);
    }
    return differ == 0;
}

} // namespace serve
