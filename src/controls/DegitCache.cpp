#include "DegitCache.h"

#include "BgrColor.h"

#include <QFontMetrics>
#include <QPainter>
#include <string_view>
#include <utility>

namespace {

// Colours are few (three options per digit); a host cycling through a colour chooser only grows
// the cache by one small image per colour, and it starts afresh past this many.
constexpr std::size_t kMaxFigures = 64;
// Lit characters: the figures, space and minus, and what a host puts in a digit's text.
constexpr std::size_t kMaxLitFigures = 512;

// What degitText lights in a fare: figures and minus.
constexpr char16_t kFareFigures[] = u"0123456789-";

// The character as drawing it at the face's pen point lights it, cut to the glyph's box.
DegitCache::LitFigure drawFigure(const DegitFace& f, QChar c, const QColor& colour) {
    // The glyph's box around the pen point, with room for what hinting adds at its edges.
    const QRect box = QFontMetrics(f.font).boundingRect(c).translated(f.pen).adjusted(-2, -2, 2, 2);
    QImage image(box.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(f.font);
        painter.setPen(colour);
        painter.drawText(f.pen - box.topLeft(), QString(c));
    }
    return {image, box.topLeft()};
}

// A figure drawn in white, in another colour: the faces are never anti-aliased, so every pixel
// is either the colour or transparent, as drawing in that colour makes it.
QImage coloured(const QImage& white, const QColor& colour) {
    QImage image = white.copy();
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

int familyIndex(int degitStyle) {
    return degitStyle == 1 || degitStyle == 2 ? degitStyle : 0;
}

int sizeIndex(int degitSize) {
    return degitSize >= 1 && degitSize <= 3 ? degitSize : 0;
}

} // namespace

DegitCache::DegitCache(std::array<QString, 3> families) : families_(std::move(families)) {}

DegitCache::FaceKey DegitCache::keyOf(int degitStyle, int degitSize, bool bold) const {
    return {familyIndex(degitStyle), sizeIndex(degitSize), bold};
}

DegitCache::FittedFace DegitCache::fit(const QString& family, int degitSize, bool bold) {
    FittedFace fitted{fitDegitFace(family, degitSize, bold), {}};
    for (const char16_t c : std::u16string_view(kFareFigures))
        fitted.figures.emplace(c, drawFigure(fitted.face, QChar(c), Qt::white));
    return fitted;
}

const DegitCache::FittedFace& DegitCache::fitted(int degitStyle, int degitSize, bool bold) {
    const FaceKey key = keyOf(degitStyle, degitSize, bold);
    if (const auto found = faces_.find(key); found != faces_.end())
        return found->second;
    if (aheadKey_ == key) {
        aheadKey_.reset();
        return faces_.emplace(key, ahead_.result()).first->second;
    }
    return faces_
        .emplace(key, fit(families_[static_cast<std::size_t>(std::get<0>(key))], std::get<1>(key),
                          std::get<2>(key)))
        .first->second;
}

const DegitFace& DegitCache::face(int degitStyle, int degitSize, bool bold) {
    return fitted(degitStyle, degitSize, bold).face;
}

void DegitCache::fitAhead(int degitStyle, int degitSize, bool bold) {
    const FaceKey key = keyOf(degitStyle, degitSize, bold);
    if (faces_.contains(key) || aheadKey_)
        return;
    aheadKey_ = key;
    ahead_ = fitter_.start([family = families_[static_cast<std::size_t>(std::get<0>(key))], key] {
        return fit(family, std::get<1>(key), std::get<2>(key));
    });
}

QImage DegitCache::unlitFigure(int degitStyle, int degitSize, bool bold, quint32 baseForeColor) {
    const FigureKey key{familyIndex(degitStyle), sizeIndex(degitSize), bold, baseForeColor};
    if (const auto found = figures_.find(key); found != figures_.end())
        return found->second;
    if (figures_.size() >= kMaxFigures)
        figures_.clear();

    const FittedFace& f = fitted(degitStyle, degitSize, bold);
    QImage image(f.face.position, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        const LitFigure& eight = f.figures.at(u'8');
        QPainter(&image).drawImage(eight.offset, coloured(eight.image, colorFromBgr(baseForeColor)));
    }
    figures_.emplace(key, image);
    return image;
}

const DegitCache::LitFigure& DegitCache::litFigure(int degitStyle, int degitSize, bool bold, quint32 colour,
                                                   QChar c) {
    const LitKey key{familyIndex(degitStyle), sizeIndex(degitSize), bold, colour, c.unicode()};
    if (const auto found = litFigures_.find(key); found != litFigures_.end())
        return found->second;
    if (litFigures_.size() >= kMaxLitFigures)
        litFigures_.clear();

    const FittedFace& f = fitted(degitStyle, degitSize, bold);
    const QColor lit = colorFromBgr(colour);
    const auto white = f.figures.find(c.unicode());
    LitFigure figure = white == f.figures.end()
                           ? drawFigure(f.face, c, lit)
                           : LitFigure{coloured(white->second.image, lit), white->second.offset};
    return litFigures_.emplace(key, std::move(figure)).first->second;
}
