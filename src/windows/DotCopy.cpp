#include "DotCopy.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <utility>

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
    if (dots == Dots::Elsewhere) {
        writeAll(source, area, scale, target, at, nullptr);
        return;
    }
    if (shown_.size() != source.size() || shown_.format() != source.format()) {
        shown_ = QImage(source.size(), source.format());
        known_ = false;
    }
    if (dots == Dots::Changed && known_)
        writeChanged(source, area, scale, target, at);
    else
        writeAll(source, area, scale, target, at, &shown_);
    if (dots == Dots::All && area == source.rect())
        known_ = true;
}

// Every dot of the area, and what the surface was given noted in seen when there is one. A large
// area goes in bands of rows to Qt's threads as well: most of its cost is the first write into a
// window surface just made larger, which the system hands out page by page.
void DotCopy::writeAll(const QImage& source, const QRect& area, int scale, QImage& target, QPoint at,
                       QImage* seen) {
    const qsizetype stride = target.bytesPerLine();
    uchar* const bits = target.bits(); // once: every scanLine() of a writable image checks for sharing
    uchar* const seenBits = seen ? seen->bits() : nullptr;
    const qsizetype seenStride = seen ? seen->bytesPerLine() : 0;
    const int width = area.width();
    const auto writeRows = [&](int top, int end) {
        std::vector<QRgb> wide(static_cast<std::size_t>(width * scale));
        for (int sy = top; sy < end; ++sy) {
            const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy)) + area.left();
            uchar* const line =
                bits + (at.y() + (sy - area.top()) * scale) * stride + at.x() * qsizetype(sizeof(QRgb));
            writeSpan(from, width, scale, line, stride, wide);
            if (seenBits)
                std::copy_n(from, width, reinterpret_cast<QRgb*>(seenBits + sy * seenStride) + area.left());
        }
    };
    const qsizetype bytes = qsizetype(width) * area.height() * scale * scale * qsizetype(sizeof(QRgb));
    const int bands =
        bytes < kBandBytes ? 1 : std::clamp(QThreadPool::globalInstance()->maxThreadCount(), 1, kMaxBands);
    if (bands == 1) {
        writeRows(area.top(), area.bottom() + 1);
        return;
    }
    std::vector<std::pair<int, int>> rows;
    for (int band = 0; band < bands; ++band)
        rows.emplace_back(area.top() + area.height() * band / bands,
                          area.top() + area.height() * (band + 1) / bands);
    // The calling thread takes bands too, so a busy pool does not hold the repaint up.
    QtConcurrent::blockingMap(rows,
                              [&](const std::pair<int, int>& band) { writeRows(band.first, band.second); });
}

void DotCopy::writeChanged(const QImage& source, const QRect& area, int scale, QImage& target, QPoint at) {
    const qsizetype stride = target.bytesPerLine();
    uchar* const bits = target.bits();
    uchar* const was = shown_.bits();
    const int width = area.width();
    for (int sy = area.top(); sy <= area.bottom(); ++sy) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy)) + area.left();
        auto* seen = reinterpret_cast<QRgb*>(was + sy * shown_.bytesPerLine()) + area.left();
        uchar* const line =
            bits + (at.y() + (sy - area.top()) * scale) * stride + at.x() * qsizetype(sizeof(QRgb));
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
        writeSpan(from + first, end - first, scale, line + first * scale * qsizetype(sizeof(QRgb)), stride,
                  wide_);
        std::copy(from + first, from + end, seen + first);
    }
}

// The pixels widened once, then copied to the rows below.
void DotCopy::writeSpan(const QRgb* from, int count, int scale, uchar* line, qsizetype stride,
                        std::vector<QRgb>& wide) {
    wide.resize(static_cast<std::size_t>(count * scale));
    widen(from, count, scale, wide.data());
    for (int row = 0; row < scale; ++row)
        std::copy_n(wide.data(), wide.size(), reinterpret_cast<QRgb*>(line + row * stride));
}
