#include "DegitCache.h"

#include "BgrColor.h"

#include <QFontMetrics>
#include <QPainter>
#include <utility>

namespace {

// Colours are few (three options per digit); a host cycling through a colour chooser only grows
// the cache by one small image per colour, and it starts afresh past this many.
constexpr std::size_t kMaxFigures = 64;
// Lit characters: the figures, space and minus, and what a host puts in a digit's text.
constexpr std::size_t kMaxLitFigures = 512;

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

DegitFace DegitCache::fitted(const FaceKey& key) {
    if (aheadKey_ == key) {
        aheadKey_.reset();
        return ahead_.result();
    }
    return fitDegitFace(families_[static_cast<std::size_t>(std::get<0>(key))], std::get<1>(key),
                        std::get<2>(key));
}

const DegitFace& DegitCache::face(int degitStyle, int degitSize, bool bold) {
    const FaceKey key = keyOf(degitStyle, degitSize, bold);
    auto found = faces_.find(key);
    if (found == faces_.end())
        found = faces_.emplace(key, fitted(key)).first;
    return found->second;
}

void DegitCache::fitAhead(int degitStyle, int degitSize, bool bold) {
    const FaceKey key = keyOf(degitStyle, degitSize, bold);
    if (faces_.contains(key) || aheadKey_)
        return;
    aheadKey_ = key;
    ahead_ = fitter_.start([family = families_[static_cast<std::size_t>(std::get<0>(key))], key] {
        return fitDegitFace(family, std::get<1>(key), std::get<2>(key));
    });
}

QImage DegitCache::unlitFigure(int degitStyle, int degitSize, bool bold, quint32 baseForeColor) {
    const FigureKey key{familyIndex(degitStyle), sizeIndex(degitSize), bold, baseForeColor};
    if (const auto found = figures_.find(key); found != figures_.end())
        return found->second;
    if (figures_.size() >= kMaxFigures)
        figures_.clear();

    const DegitFace& f = face(degitStyle, degitSize, bold);
    QImage image(f.position, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(f.font);
        painter.setPen(colorFromBgr(baseForeColor));
        painter.drawText(f.pen, QStringLiteral("8"));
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

    const DegitFace& f = face(degitStyle, degitSize, bold);
    // The glyph's box around the pen point, with room for what hinting adds at its edges.
    const QRect box = QFontMetrics(f.font).boundingRect(c).translated(f.pen).adjusted(-2, -2, 2, 2);
    QImage image(box.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(f.font);
        painter.setPen(colorFromBgr(colour));
        painter.drawText(f.pen - box.topLeft(), QString(c));
    }
    return litFigures_.emplace(key, LitFigure{image, box.topLeft()}).first->second;
}
