#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <vector>

// The served copy of the panel's picture and the messages that bring a page's copy up to date:
// the whole picture for a new viewer, then only the runs of dots that changed.
//
// Messages (binary, little-endian): byte 1, width and height (16 bits each), then every dot as
// R, G, B; or byte 2, the number of runs (32 bits), then per run its row, first column and length
// (16 bits each) and its dots as R, G, B.
class FrameSpans {
public:
    // Outside the shape every dot is black.
    void setShape(const QRegion& shape) { shape_ = shape; }
    // Takes the pixels of an area (part holds exactly the area, 32-bit RGB); the runs of dots that
    // differ from the copy, as a message, empty when nothing changed.
    QByteArray update(const QImage& part, const QRect& area);
    // The whole picture as a message; empty before the first area.
    QByteArray whole() const;
    const QImage& picture() const { return picture_; }

    struct Run {
        int row = 0;
        int first = 0;
        int length = 0;
    };
    // Dots this far apart or nearer join one run: a run costs six bytes, a dot three.
    static constexpr int kJoinGap = 2;

private:
    std::vector<Run> changedRuns(const QImage& part, const QRect& area) const;

    QImage picture_;
    QRegion shape_;
};
