#include "DotCopy.h"

#include <algorithm>

namespace {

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
    const qsizetype stride = target.bytesPerLine();
    uchar* const bits = target.bits(); // once: every scanLine() of a writable image checks for sharing
    const auto sourceRow = [&](int sy) {
        return reinterpret_cast<const QRgb*>(source.constScanLine(sy)) + area.left();
    };
    const auto targetLine = [&](int sy) {
        return bits + (at.y() + (sy - area.top()) * scale) * stride + at.x() * qsizetype(sizeof(QRgb));
    };
    const int width = area.width();
    if (dots == Dots::Elsewhere) {
        for (int sy = area.top(); sy <= area.bottom(); ++sy)
            writeSpan(sourceRow(sy), width, scale, targetLine(sy), stride);
        return;
    }
    if (shown_.size() != source.size() || shown_.format() != source.format()) {
        shown_ = QImage(source.size(), source.format());
        known_ = false;
    }
    const bool skipSame = dots == Dots::Changed && known_;
    uchar* const was = shown_.bits();
    for (int sy = area.top(); sy <= area.bottom(); ++sy) {
        const QRgb* from = sourceRow(sy);
        auto* seen = reinterpret_cast<QRgb*>(was + sy * shown_.bytesPerLine()) + area.left();
        uchar* const line = targetLine(sy);
        if (!skipSame) {
            writeSpan(from, width, scale, line, stride);
            std::copy_n(from, width, seen);
            continue;
        }
        // One span from the first changed dot of the row to its last: a scrolling name changes
        // whole rows or none, and a write for each short run costs more than the dots it skips.
        int first = 0;
        while (first < width && from[first] == seen[first])
            ++first;
        if (first == width)
            continue;
        int end = width;
        while (from[end - 1] == seen[end - 1])
            --end;
        writeSpan(from + first, end - first, scale, line + first * scale * qsizetype(sizeof(QRgb)), stride);
        std::copy(from + first, from + end, seen + first);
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
