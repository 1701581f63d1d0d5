/*
 * Places a name's cells: up to six whole cells take a centred start and step from a table, more
 * are packed on a strip lengthened to hold them.
 */
#include "ChimeiLayout.h"

#include <algorithm>
#include <array>

namespace {

struct Spacing {
    int first;
    int step;
};

// By whole cells b = 0 .. 6; two cells depend on the mode.
constexpr std::array<Spacing, 7> kStill{{
    {0, 0},
    {80, 0},
    {48, 64}, // mode 2; other modes use kTwoWide
    {16, 64},
    {8, 48},
    {4, 38},
    {0, 32},
}};
constexpr Spacing kTwoWide{32, 96};

} // namespace

ChimeiLayout ChimeiLayout::forName(int byteCount, qint16 mode) {
    ChimeiLayout layout;
    layout.byteCount = byteCount;
    const int b = byteCount / 2;
    if (b > kMaxStillCells) {
        layout.first = 0;
        layout.step = kCellPitch;
        layout.stripHeight = kCellPitch * b;
        return layout;
    }
    // An odd last byte does not count in b: 5 bytes in mode 2 use {48, 64}, putting the third cell
    // at 176.
    const Spacing s = (b == 2 && mode != 2) ? kTwoWide : kStill[static_cast<std::size_t>(std::max(b, 0))];
    layout.first = s.first;
    layout.step = s.step;
    return layout;
}
