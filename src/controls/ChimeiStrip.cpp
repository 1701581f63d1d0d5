#include "ChimeiStrip.h"

#include <algorithm>
#include <bit>

namespace {

// Rounds up a / b for b > 0.
int ceilDiv(int a, int b) {
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

} // namespace

ChimeiStrip::ChimeiStrip(int height) : fixedHeight_(height) {}

void ChimeiStrip::clear(QRgb background) {
    ++revision_;
    background_ = background;
    nameDrawn_ = false;
    cells_.clear();
    if (!heightFromName_)
        name_ = {};
}

void ChimeiStrip::setHeight(int height) {
    ++revision_;
    fixedHeight_ = height;
    heightFromName_ = false;
    if (!nameDrawn_)
        name_ = {};
}

void ChimeiStrip::drawName(StopNameBytes name, qint16 mode, qint16 fontMode, bool bold, QRgb colour) {
    ++revision_;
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
    ++revision_;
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
    const Canvas canvas{target.bits(), target.bytesPerLine(), at - area.topLeft(), area};
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(canvas.pixel(area.left(), y), area.width(), background_);
    if (nameDrawn_)
        renderName(canvas);
    for (const Cell& cell : cells_)
        plot(cell.glyph, cell.topLeft, cell.colour, canvas);
}

QImage ChimeiStrip::toImage() const {
    QImage image(kWidth, height(), QImage::Format_RGB32);
    render(image, {0, 0}, image.rect());
    return image;
}

// Only the cells that reach into the area are looked at.
void ChimeiStrip::renderName(const Canvas& canvas) const {
    const QRect& area = canvas.area;
    const auto drawCellAt = [&](int i, int y) {
        const QByteArrayView cell = name_.mid(2 * static_cast<qsizetype>(i) - 1, 2);
        if (!cell.isEmpty())
            plot(glyphs_.glyph(cell, fontMode_, bold_), {kCellX, y}, colour_, canvas);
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

// Glyph pixel (c, r) goes to the strip pixel (x + 2c, y + 2r), or (x + 2r, y + 2c) transposed.
void ChimeiStrip::plot(const Dot16Glyph& glyph, QPoint topLeft, QRgb colour, const Canvas& canvas) {
    const QRect& area = canvas.area;
    for (int r = 0; r < Dot16Glyph::kSize; ++r) {
        for (quint32 row = glyph.mask[r]; row != 0; row &= row - 1) {
            const int c = std::countr_zero(row);
            const int x = topLeft.x() + Dot16Glyph::kPitch * (glyph.form.transposed ? r : c);
            const int y = topLeft.y() + Dot16Glyph::kPitch * (glyph.form.transposed ? c : r);
            if (x >= area.left() && x <= area.right() && y >= area.top() && y <= area.bottom())
                *canvas.pixel(x, y) = colour;
        }
    }
}
