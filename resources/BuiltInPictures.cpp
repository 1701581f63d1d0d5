#include "BuiltInPictures.h"

QImage BuiltInPictures::panel() {
    return QImage(panelPath());
}

QIcon BuiltInPictures::windowIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/icon-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/icon.png"), QSize(64, 64));
    return icon;
}
