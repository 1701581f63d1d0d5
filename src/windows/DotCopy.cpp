#include "DotCopy.h"

#include <algorithm>

namespace {

// Changed dots this close together are written as one span: a short write costs more than
// the few equal dots it would skip.
constexpr int kJoinGap = 4;

template <int Scale> void widenBy(const QRgb* from, int count, QRgb* to) {
    for (int x = 0; x < count; ++x, to += Scale)
        for (int i = 0; i < Scale; ++i)
            to[i] = from[x];
}

// Each pixel made scale pixels wide; the usual zooms unrolled.
void widen(const QRgb* from, int count, int scale, QRgb* to) {
    switch (scale) {
    case 1:
        std::copy_n(from, count, to);
        return;
    case 2:
        return widenBy<2>(from, count, to);
    case 3:
        return widenBy<3>(from, count, to);
    case 4:
        return widenBy<4>(from, count, to);
    default:
        for (int x = 0; x < count; ++x)
            std::fill_n(to + x * scale, scale, from[x]);
    }
}

} // namespace

void DotCopy::write(const QImage& source, const QRect& area, int scale, QImage& target, QPoint at,
                    Dots dots) {
    if (dots == Dots::Elsewhere) {
        for (int sy = area.top(); sy <= area.bottom(); ++sy)
            writeSpan(reinterpret_cast<const QRgb*>(source.constScanLine(sy)) + area.left(), area.width(),
                      scale,
                      target.bits() + (at.y() + (sy - area.top()) * scale) * target.bytesPerLine() +
                          at.x() * qsizetype(sizeof(QRgb)),
                      target.bytesPerLine());
        return;
    }
    if (shown_.size() != source.size() || shown_.format() != source.format()) {
        shown_ = QImage(source.size(), source.format());
        known_ = false;
    }
    const bool skipSame = dots == Dots::Changed && known_;
    const qsizetype stride = target.bytesPerLine();
    uchar* const bits = target.bits(); // once: every scanLine() of a writable image checks for sharing
    uchar* const was = shown_.bits();
    const int width = area.width();
    for (int sy = area.top(); sy <= area.bottom(); ++sy) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy)) + area.left();
        auto* seen = reinterpret_cast<QRgb*>(was + sy * shown_.bytesPerLine()) + area.left();
        uchar* const line =
            bits + (at.y() + (sy - area.top()) * scale) * stride + at.x() * qsizetype(sizeof(QRgb));
        if (!skipSame) {
            writeSpan(from, width, scale, line, stride);
            std::copy_n(from, width, seen);
            continue;
        }
        for (int x = 0; x < width;) {
            if (from[x] == seen[x]) {
                ++x;
                continue;
            }
            int end = x + 1;
            for (int look = end; look < width && look < end + kJoinGap; ++look)
                if (from[look] != seen[look])
                    end = look + 1;
            writeSpan(from + x, end - x, scale, line + x * scale * qsizetype(sizeof(QRgb)), stride);
            std::copy(from + x, from + end, seen + x);
            x = end;
        }
    }
    if (dots == Dots::All && area == source.rect())
        known_ = true;
}

// The pixels widened once, then copied to the rows below.
void DotCopy::writeSpan(const QRgb* from, int count, int scale, uchar* line, qsizetype stride) {
    wide_.resize(static_cast<std::size_t>(count * scale));
    widen(from, count, scale, wide_.data());
    for (int row = 0; row < scale; ++row)
        std::copy_n(wide_.data(), wide_.size(), reinterpret_cast<QRgb*>(line + row * stride));
}
