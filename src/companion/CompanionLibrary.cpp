#include "CompanionLibrary.h"

#include "ByteString.h"

#include <QSysInfo>

// The distribution's name ("Debian GNU/Linux 12 (bookworm)"), or the kernel when it has none.
// Either way never "Windows Vista", so the speech engine is always tried.
QString CompanionLibrary::GetOsInfo() {
    const QString product = QSysInfo::prettyProductName();
    if (!product.isEmpty() && product != QLatin1String("unknown"))
        return product;
    return QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
}

qint32 CompanionLibrary::LenB_ASCII(const QString& text) {
    return ::LenB_ASCII(text);
}

QByteArray CompanionLibrary::MidB_ASCII(const QString& text, qint32 first, qint32 count) {
    return ::MidB_ASCII(text, first, count);
}
