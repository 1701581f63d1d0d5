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

// The picture has a handful of colours: kept as indices into them, it takes a quarter of the
// memory, with every pixel as it was. The file holds it so and is read as it is kept.
QImage BuiltInPictures::panel() {
    const QImage picture = readPng(panelPath());
    return picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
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
