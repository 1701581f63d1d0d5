#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

// Where a window's outer rectangle goes so that it stays within an area: moved back by as much as
// it runs past the right or bottom edge, then past the left or top one (a window larger than the
// area keeps its top-left corner on it).
inline QPoint keptWithin(const QRect& frame, const QRect& area) {
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}
