#pragma once

#include <QImage>
#include <QRect>
#include <vector>

// Writes the dots of a 1x picture as squares of whole pixels into a window's surface (an image
// in device pixels), a row widened once and then written as many times as the dots are tall.
// It remembers what it gave the surface, so that a frame of an animation writes only the dots
// that changed since: most of a scrolling name's dots are the same one frame later.
class DotCopy {
public:
    // What the surface shows is not known any more (a new scale or place, or a drawing of others):
    // the next write gives every dot of its area.
    void forget() { known_ = false; }

    enum class Dots {
        Changed,  // a frame on the window's surface: the dots that differ from what it was given
        All,      // a repaint of the window's surface
        Elsewhere // all of them to another picture (a grab of the window): nothing remembered
    };
    // Writes the source's area with its top-left at the point of the target (the scaled area lies
    // within it).
    void write(const QImage& source, const QRect& area, int scale, QImage& target, QPoint at, Dots dots);

private:
    // A write of at least this many bytes is shared out, in at most kMaxBands bands.
    static constexpr qsizetype kBandBytes = 1 << 20;
    static constexpr int kMaxBands = 4;

    void writeAll(const QImage& source, const QRect& area, int scale, QImage& target, QPoint at,
                  QImage* seen);
    void writeChanged(const QImage& source, const QRect& area, int scale, QImage& target, QPoint at);
    static void writeSpan(const QRgb* from, int count, int scale, uchar* line, qsizetype stride,
                          std::vector<QRgb>& wide);

    QImage shown_;       // the source as given to the surface
    bool known_ = false; // shown_ holds what the whole surface shows
    std::vector<QRgb> wide_;
};
