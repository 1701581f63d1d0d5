#include "ChimeiStrip.h"

#include <algorithm>

namespace {

// Rounds up a / b for b > 0.
int ceilDiv(int a, int b) {
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

} // namespace

ChimeiStrip::ChimeiStrip(int height) : fixedHeight_(height) {}

void ChimeiStrip::clear(QRgb background) {
    background_ = background;
    nameDrawn_ = false;
    cells_.clear();
    if (!heightFromName_)
        name_ = {};
}

void ChimeiStrip::setHeight(int height) {
    fixedHeight_ = height;
    heightFromName_ = false;
    if (!nameDrawn_)
        name_ = {};
}

void ChimeiStrip::drawName(StopNameBytes name, qint16 mode, qint16 fontMode, bool bold, QRgb colour) {
    name_ = std::move(name);
    // Seven whole cells or more scroll, whatever the length.
    packed_ = name_.hasAtLeast(2 * (ChimeiLayout::kMaxStillCells + 1));
    layout_ = packed_ ? ChimeiLayout{} : ChimeiLayout::forName(static_cast<int>(name_.size()), mode);
    fontMode_ = fontMode;
    bold_ = bold;
    colour_ = colour;
    nameDrawn_ = true;
    heightFromName_ = packed_;
}

void ChimeiStrip::drawCell(int x, int y, const Dot16Glyph& glyph, QRgb colour) {
    Dot16Glyph kept = glyph;
    kept.scratch = QImage();
    cells_.push_back({{x, y}, std::move(kept), colour});
}

int ChimeiStrip::heightUpTo(int limit) const {
    if (!heightFromName_)
        return std::min(fixedHeight_, limit);
    // The strip holds one cell pitch for every whole cell.
    const int cells = std::max(ceilDiv(limit, ChimeiLayout::kCellPitch), 0);
    if (name_.hasAtLeast(2 * static_cast<qsizetype>(cells)))
        return limit;
    return std::min(ChimeiLayout::kCellPitch * static_cast<int>(name_.known() / 2), limit);
}

int ChimeiStrip::height() const {
    if (!heightFromName_)
        return fixedHeight_;
    return ChimeiLayout::kCellPitch * static_cast<int>(name_.size() / 2);
}

void ChimeiStrip::render(QImage& target, QPoint at, const QRect& area) const {
    if (area.isEmpty())
        return;
    for (int y = 0; y < area.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(target.scanLine(at.y() + y)) + at.x(), area.width(), background_);
    if (nameDrawn_)
        renderName(target, at, area);
    for (const Cell& cell : cells_)
        plot(cell.glyph, cell.topLeft, cell.colour, target, at, area);
}

QImage ChimeiStrip::toImage() const {
    QImage image(kWidth, height(), QImage::Format_RGB32);
    render(image, {0, 0}, image.rect());
    return image;
}

// Only the cells that reach into the area are looked at.
void ChimeiStrip::renderName(QImage& target, QPoint at, const QRect& area) const {
    const auto drawCellAt = [&](int i, int y) {
        const QByteArrayView cell = name_.mid(2 * static_cast<qsizetype>(i) - 1, 2);
        if (!cell.isEmpty())
            plot(glyphs_.glyph(cell, fontMode_, bold_), {kCellX, y}, colour_, target, at, area);
    };
    if (!packed_) {
        for (int i = 1; i <= layout_.drawnCells(); ++i)
            drawCellAt(i, layout_.cellY(i));
        return;
    }
    // Packed cells: cell i spans rows 32 (i - 1) .. 32 (i - 1) + 30. A lone last byte would
    // stand below the strip's end, so only whole cells draw.
    const int span = Dot16Glyph::kPitch * (Dot16Glyph::kSize - 1);
    const int firstCell = std::max(ceilDiv(area.top() - span, ChimeiLayout::kCellPitch), 0) + 1;
    const int lastCell = area.bottom() / ChimeiLayout::kCellPitch + 1;
    for (int i = firstCell; i <= lastCell; ++i) {
        if (!name_.hasAtLeast(2 * static_cast<qsizetype>(i)))
            break;
        drawCellAt(i, ChimeiLayout::kCellPitch * (i - 1));
    }
}

void ChimeiStrip::plot(const Dot16Glyph& glyph, QPoint topLeft, QRgb colour, QImage& target, QPoint at,
                       const QRect& area) {
    for (int r = 0; r < Dot16Glyph::kSize; ++r) {
        const quint16 row = glyph.mask[r];
        if (row == 0)
            continue;
        for (int c = 0; c < Dot16Glyph::kSize; ++c) {
            if (!((row >> c) & 1u))
                continue;
            const QPoint p = glyph.form.transposed
                                 ? topLeft + QPoint(Dot16Glyph::kPitch * r, Dot16Glyph::kPitch * c)
                                 : topLeft + QPoint(Dot16Glyph::kPitch * c, Dot16Glyph::kPitch * r);
            if (!area.contains(p))
                continue;
            const QPoint t = p - area.topLeft() + at;
            reinterpret_cast<QRgb*>(target.scanLine(t.y()))[t.x()] = colour;
        }
    }
}
