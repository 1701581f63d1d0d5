#include "CompanionLibrary.h"

#include "ByteString.h"

#include <QSysInfo>

qint32 CompanionLibrary::Call_dlg100(QWidget*, qint16, qint16&, qint16&, qint16&) {
    return 0;
}

void CompanionLibrary::Call_dlg110(QWidget*, qint32, const QString&) {}

qint32 CompanionLibrary::Call_dlg111(QWidget*, DateRecord&) {
    return 0;
}

qint32 CompanionLibrary::ZlqChooseColor(QWidget*, quint32&, std::array<quint32, 17>&) {
    return 0;
}

QString CompanionLibrary::ZlqFileDlg(QWidget*, qint32, const QString&, const QString&, const QString&) {
    return {};
}

QString CompanionLibrary::ZlqFolderDlg(QWidget*, const QString&) {
    return {};
}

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

qint32 CompanionLibrary::Zlk_GetPlgInfo(const QString&, PlgInfo&) {
    return 0;
}

void CompanionLibrary::Zlk_SetPlgComment(const QString&, QWidget*) {}

void CompanionLibrary::Zlk_SetCorpAddList(const QString&, QComboBox*) {}

void CompanionLibrary::Zlk_DrawSeiriken(const QString&, QPainter&, const QString&, const QString&,
                                        const QString&, qint32, qint16, qint16, qint16) {}
