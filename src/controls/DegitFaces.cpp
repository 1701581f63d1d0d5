#include "DegitFaces.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <array>

namespace {

constexpr std::array<DegitSizeClass, 4> kSizeClasses{{
    {13, 20, 18}, // 0 and any other value
    {17, 26, 24},
    {19, 29, 27},
    {11, 15, 14},
}};

constexpr std::array<const char*, 3> kFamilies{"Q_DegitA", "Q_DegitB", "Q_DegitC"};

// A and C differ visibly from B, the face of the fare digits: square segments and segments with
// gaps between them against the classic bevelled ones.
constexpr std::array<const char*, 3> kSegmentFaces{"DSEG7 Modern", "DSEG7 Classic", "DSEG7 Classic Mini"};

QFont digitFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Without anti-aliasing and hinting, a lit figure covers exactly the pixels of the same
    // segments of the unlit "8", so no unlit edge shows through in the other colour.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The pixels an "8" inks, relative to its pen position on the baseline.
QRect inkOfEight(const QFont& font) {
    const QFontMetrics metrics(font);
    const int side = 3 * (metrics.height() + metrics.horizontalAdvance(QLatin1Char('8'))) + 8;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPoint pen(side / 3, 2 * side / 3);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(pen, QStringLiteral("8"));
    }
    QRect ink;
    for (int y = 0; y < side; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < side; ++x)
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(-pen);
}

} // namespace

DegitSizeClass degitSizeClass(int degitSize) {
    return degitSize >= 1 && degitSize <= 3 ? kSizeClasses[static_cast<std::size_t>(degitSize)]
                                            : kSizeClasses[0];
}

QString degitFamily(int degitStyle) {
    const std::size_t index = degitStyle == 1 || degitStyle == 2 ? static_cast<std::size_t>(degitStyle) : 0;
    return QString::fromLatin1(kFamilies[index]);
}

void installDegitFaces() {
    for (std::size_t i = 0; i < kFamilies.size(); ++i)
        QFont::insertSubstitutions(QString::fromLatin1(kFamilies[i]),
                                   {QString::fromLatin1(kSegmentFaces[i]), QStringLiteral("DejaVu Sans Mono"),
                                    QStringLiteral("monospace")});
}

DegitFace fitDegitFace(const QString& family, int degitSize, bool bold) {
    const DegitSizeClass size = degitSizeClass(degitSize);
    const int nominal = (size.points * 96 + 36) / 72; // points to pixels at 96 dpi, rounded
    QFont font = digitFont(family, nominal, bold);
    QRect ink = inkOfEight(font);
    for (int pixels = nominal - 1; pixels >= 4; --pixels) {
        if (ink.width() <= size.positionWidth - 1 && ink.height() <= size.height - 2)
            break;
        font = digitFont(family, pixels, bold);
        ink = inkOfEight(font);
    }
    const QFontMetrics metrics(font);
    if (ink.isEmpty()) // a face without an "8": its cell, from the metrics
        ink = QRect(0, -metrics.ascent(), metrics.horizontalAdvance(QLatin1Char('8')), metrics.ascent());

    DegitFace face;
    face.font = font;
    face.position = QSize(size.positionWidth, size.height);
    face.pen = QPoint((size.positionWidth - ink.width()) / 2 - ink.left(),
                      (size.height - ink.height()) / 2 - ink.top());
    face.segmented = QFontInfo(font).family().startsWith(QLatin1String("DSEG"));
    return face;
}
