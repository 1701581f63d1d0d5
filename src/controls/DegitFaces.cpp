#include "DegitFaces.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QtMath>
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
    // The installed face the name stands for, asked for by its own name: a name no font has
    // sends the font database through the whole list of faces first.
    QFont font(QFont::substitute(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Without anti-aliasing and hinting, a lit figure covers exactly the pixels of the same
    // segments of the unlit "8", so no unlit edge shows through in the other colour.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The pixels set in an image, as one rectangle.
QRect inkIn(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

// A square image large enough for a figure of that height and advance, and the pen position
// inside it.
QImage figureCanvas(qreal height, qreal advance, QPoint& pen) {
    const int side = 3 * (qCeil(height) + qCeil(advance)) + 8;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    pen = QPoint(side / 3, 2 * side / 3);
    return image;
}

} // namespace

QRect inkOfEight(const QFont& font) {
    const QFontMetrics metrics(font);
    QPoint pen;
    QImage image = figureCanvas(metrics.height(), metrics.horizontalAdvance(QLatin1Char('8')), pen);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(pen, QStringLiteral("8"));
    }
    return inkIn(image).translated(-pen);
}

EightInk::EightInk(const QFont& font) : font_(font), raw_(QRawFont::fromFont(font)) {
    if (raw_.isValid() && raw_.supportsCharacter(QLatin1Char('8')))
        glyph_ = raw_.glyphIndexesForString(QStringLiteral("8")).value(0);
}

QRect EightInk::at(int pixelSize) {
    if (glyph_ == 0) { // drawn from a fallback face: only the font machinery knows which
        QFont sized = font_;
        sized.setPixelSize(pixelSize);
        return inkOfEight(sized);
    }
    raw_.setPixelSize(pixelSize);
    const quint32 glyph = glyph_;
    QPoint pen;
    QImage image = figureCanvas(raw_.ascent() + raw_.descent(),
                                raw_.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x(), pen);
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(0, 0)});
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(pen, run);
    }
    return inkIn(image).translated(-pen);
}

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
    // The face is looked up once and only sized anew for each size tried.
    EightInk eight(font);
    QRect ink = eight.at(nominal);
    for (int pixels = nominal - 1; pixels >= 4; --pixels) {
        if (ink.width() <= size.positionWidth - 1 && ink.height() <= size.height - 2)
            break;
        font = digitFont(family, pixels, bold);
        ink = eight.at(pixels);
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
