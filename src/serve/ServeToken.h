#pragma once

#include <QByteArray>

// The secret that control needs: 32 hexadecimal digits from the system's random source, new at
// every start unless the user fixes one.
namespace serve {

QByteArray randomToken();
// Whether the given text is the token, in a time that does not depend on where they differ.
bool sameToken(const QByteArray& given, const QByteArray& token);

} // namespace serve
