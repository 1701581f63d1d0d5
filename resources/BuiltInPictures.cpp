#include "BuiltInPictures.h"

#include <QImageReader>
#include <QPixmap>

namespace {

// Read as what they are: a reader left to guess loads every image plug-in to ask them.
QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

// The picture has a handful of colours: the file keeps them as a palette (tools/panelart writes
// it so), and read as it is, it takes a quarter of the memory of full colour.
QImage BuiltInPictures::panel() {
    return readPng(panelPath());
}

QList<QImage> BuiltInPictures::windowIconSizes() {
    return {readPng(QStringLiteral(":/icons/icon-32.png")), readPng(QStringLiteral(":/icons/icon.png"))};
}

QIcon BuiltInPictures::windowIcon(const QList<QImage>& sizes) {
    QIcon icon;
    for (const QImage& size : sizes)
        icon.addPixmap(QPixmap::fromImage(size));
    return icon;
}
