#pragma once

#include "ChimeiLayout.h"
#include "Dot16Glyph.h"
#include "GlyphCache.h"
#include "StopNameBytes.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <vector>

// The drawing strip of the stop-name display, kept as what was drawn on it rather than as
// pixels: its background, one name laid out in cells, and single cells added after it. Any part
// of it is drawn on demand from the glyph cache, so that neither the time nor the memory of a
// name grows with its length beyond the text itself. The picture is the one a persistent image
// would hold: dots keep the colour they were drawn in, later dots cover earlier ones, and what
// falls off the strip is lost.
class ChimeiStrip {
public:
    static constexpr int kWidth = 37;
    // x of every name cell's left dot column
    static constexpr int kCellX = 2;

    explicit ChimeiStrip(int height);

    QRgb background() const { return background_; }
    // Fills the strip with the colour: the drawing is gone, the height stays.
    void clear(QRgb background);
    void setHeight(int height);

    // Draws the name's cells: up to six whole cells centred as the mode places them, more
    // packed from the top on a strip as tall as its whole cells, which is found out only as far
    // as anyone looks.
    void drawName(StopNameBytes name, qint16 mode, qint16 fontMode, bool bold, QRgb colour);
    // Whether the name drawn last is one that scrolls.
    bool namePacked() const { return packed_; }
    // Adds one cell's dots with its top-left dot at (x, y).
    void drawCell(int x, int y, const Dot16Glyph& glyph, QRgb colour);

    // The height when it is below limit, otherwise limit.
    int heightUpTo(int limit) const;
    int height() const;

    // Draws the strip's area (strip coordinates, inside the strip) into the image at the point.
    void render(QImage& target, QPoint at, const QRect& area) const;
    // The whole strip as one image.
    QImage toImage() const;
    // Changes with every change of the picture: a copy of a part of it is good while this stays.
    quint64 revision() const { return revision_; }
    // The glyphs the strip draws from, for cells drawn one at a time too.
    GlyphCache& glyphs() const { return glyphs_; }

private:
    struct Cell {
        QPoint topLeft;
        Dot16Glyph glyph;
        QRgb colour;
    };

    // Where the strip's area lands in a 32-bit image.
    struct Canvas {
        uchar* bits;
        qsizetype stride;
        QPoint shift; // from strip to image coordinates
        QRect area;
        QRgb* pixel(int x, int y) const {
            return reinterpret_cast<QRgb*>(bits + (y + shift.y()) * stride) + x + shift.x();
        }
    };

    void renderName(const Canvas& canvas) const;
    static void plot(const Dot16Glyph& glyph, QPoint topLeft, QRgb colour, const Canvas& canvas);

    quint64 revision_ = 0;
    QRgb background_ = 0;
    int fixedHeight_;
    // A scrolling name gives the height, even after a clear has erased its cells.
    bool heightFromName_ = false;
    bool nameDrawn_ = false;
    StopNameBytes name_;
    bool packed_ = false;
    ChimeiLayout layout_; // of a still name
    qint16 fontMode_ = 0;
    bool bold_ = false;
    QRgb colour_ = 0;
    std::vector<Cell> cells_;
    mutable GlyphCache glyphs_; // filled as the name's cells are drawn
};
