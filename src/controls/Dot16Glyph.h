#pragma once

#include "GlyphFaces.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <vector>

// How one character cell is adapted to vertical writing before it is drawn.
struct VerticalForm {
    QString text;            // the text to draw: "ー" becomes the vertical stroke "丨"
    QPoint offset;           // top-left corner of the character cell on the 16 x 16 scratch surface
    bool transposed = false; // columns and rows swap when the dots are placed
};

// The dots of one 16 x 16 character cell of the stop-name display: the cell's text drawn in a
// Japanese face into a 16 x 16 scratch image without anti-aliasing, then every exactly-black
// pixel taken as a lit dot. Pure apart from the font machinery: the same text, font mode and
// bold flag always give the same glyph.
class Dot16Glyph {
public:
    static constexpr int kSize = 16;
    // Strip pixels from one dot to the next.
    static constexpr int kPitch = 2;
    // A 16-dot font's cell: 14 pixels above the baseline and 2 below, so that full-width
    // characters fill the cell without losing their top or bottom.
    static constexpr int kBaseline = 14;
    // Bit c of rows[r] is set when glyph pixel (column c, row r) is lit.
    using Mask = std::array<quint16, kSize>;

    // The vertical-writing adjustments, by exact comparison of the whole text.
    static VerticalForm verticalForm(const QString& text, qint16 fontMode);
    // The face chosen by the font mode from the code page 932 code of the text's first character.
    static GlyphFace faceFor(const QString& text, qint16 fontMode);
    // The face at 16 pixels (12 points at 96 dots per inch), without anti-aliasing.
    static QFont fontFor(GlyphFace face, bool bold);
    // The text drawn in black on white with the character cell's top-left corner at offset;
    // what falls outside the 16 x 16 image is lost.
    static QImage renderScratch(const QString& text, GlyphFace face, bool bold, QPoint offset);
    // Exactly-black pixels of a scratch image; grey ones stay unlit.
    static Mask sampleBlack(const QImage& scratch);

    // The whole step: an empty text gives no dots and a clear scratch image.
    static Dot16Glyph render(const QString& text, qint16 fontMode, bool bold);

    bool lit(int column, int row) const { return (mask[row] >> column) & 1u; }
    bool isBlank() const;
    // Strip pixels of the lit dots for a cell whose top-left dot is at (x, y): glyph pixel (c, r)
    // goes to (x + 2c, y + 2r), or to (x + 2r, y + 2c) when transposed.
    std::vector<QPoint> dots(int x, int y) const;

    VerticalForm form;
    GlyphFace face = GlyphFace::Gothic;
    QImage scratch; // the 16 x 16 surface as drawn
    Mask mask{};
};
