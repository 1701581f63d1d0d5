/*
 * Checks a table of byte lengths and modes against the computed layout of a name: the y of the
 * cells it draws, the height of the strip and whether it scrolls. Two bytes make a whole cell, and
 * seven whole cells are the point where the strip outgrows 192 and scrolling begins.
 */
#include "controls/ChimeiLayout.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ChimeiLayout, PlacesTheCellsByWholeCellsAndMode) {
    struct Case {
        int bytes;
        qint16 mode;
        std::vector<int> ys; // y of every cell that draws
        int stripHeight;
        bool scrolls;
    };
    // An odd last byte follows at the spacing of the whole cells but adds no height: 15 bytes put
    // it at y 224 in a strip 224 high, just past the last row.
    const Case cases[] = {
        {0, 2, {}, 192, false},
        {1, 2, {0}, 192, false}, // b = 0: a lone byte at the top
        {2, 2, {80}, 192, false},
        {3, 2, {80, 80}, 192, false}, // "ABC": "C" over "AB"
        {4, 2, {48, 112}, 192, false},
        {4, 0, {32, 128}, 192, false},
        {4, -1, {32, 128}, 192, false},
        {5, 2, {48, 112, 176}, 192, false},
        {5, 1, {32, 128, 224}, 192, false},
        {6, 2, {16, 80, 144}, 192, false},
        {6, 0, {16, 80, 144}, 192, false}, // the mode matters for two cells only
        {7, 2, {16, 80, 144, 208}, 192, false},
        {8, 2, {8, 56, 104, 152}, 192, false},
        {10, 2, {4, 42, 80, 118, 156}, 192, false},
        {11, 0, {4, 42, 80, 118, 156, 194}, 192, false},
        {12, 2, {0, 32, 64, 96, 128, 160}, 192, false},
        {13, 2, {0, 32, 64, 96, 128, 160, 192}, 192, false},
        {14, 2, {0, 32, 64, 96, 128, 160, 192}, 224, true},
        {14, 0, {0, 32, 64, 96, 128, 160, 192}, 224, true},
        {15, 2, {0, 32, 64, 96, 128, 160, 192, 224}, 224, true},
        {40,
         2,
         {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 480, 512, 544, 576, 608},
         640,
         true},
    };
    for (const Case& c : cases) {
        const ChimeiLayout l = ChimeiLayout::forName(c.bytes, c.mode);
        std::vector<int> ys;
        // Cells count from 1. Comparing the collected list also checks how many are drawn.
        for (int i = 1; i <= l.drawnCells(); ++i)
            ys.push_back(l.cellY(i));
        EXPECT_EQ(ys, c.ys) << c.bytes << " bytes, mode " << c.mode;
        EXPECT_EQ(l.stripHeight, c.stripHeight) << c.bytes << " bytes";
        EXPECT_EQ(l.scrolls(), c.scrolls) << c.bytes << " bytes";
        EXPECT_EQ(l.wholeCells(), c.bytes / 2);
    }
}

} // namespace
