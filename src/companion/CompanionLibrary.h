#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The companion library's operations without windows: the operating-system query and the
// byte-string helpers, which count and cut the code page 932 bytes of a text (where callers
// depend on bytes).
class CompanionLibrary {
public:
    virtual ~CompanionLibrary() = default;

    // Names the operating system; callers only compare it with "Windows Vista".
    virtual QString GetOsInfo();
    // Byte count of the text in code page 932.
    qint32 LenB_ASCII(const QString& text);
    // Code page 932 bytes first .. first + count - 1 (1-based) of the text; fewer at the end,
    // empty past it.
    QByteArray MidB_ASCII(const QString& text, qint32 first, qint32 count);
};
