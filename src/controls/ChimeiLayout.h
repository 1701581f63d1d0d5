#pragma once

#include <QtGlobal>

// Where the character cells of a stop name go on the display's strip. A name is cut into cells
// of two code page 932 bytes; names of up to six cells are centred in the 192-pixel window,
// longer ones are packed 32 pixels apart on a strip of their own length that scrolls.
struct ChimeiLayout {
    static constexpr int kWindowHeight = 192;
    static constexpr int kCellPitch = 32;
    static constexpr int kMaxStillCells = 6;

    int byteCount = 0; // n
    int first = 0;     // c, y of the first cell
    int step = 0;      // d, from one cell to the next
    int stripHeight = kWindowHeight;

    // n bytes; mode 2 sets two-cell names close together, any other mode wide apart.
    static ChimeiLayout forName(int byteCount, qint16 mode);

    // b = n / 2, the whole two-byte cells.
    int wholeCells() const { return byteCount / 2; }
    // The cells that draw: an odd last byte is a cell of its own, at c + d * b.
    int drawnCells() const { return (byteCount + 1) / 2; }
    bool scrolls() const { return wholeCells() > kMaxStillCells; }
    // y of cell i, 1-based.
    int cellY(int i) const { return first + step * (i - 1); }
};
