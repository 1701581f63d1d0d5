/*
 * Turns each new piece of the panel's picture into the smallest useful message for pages that hold
 * a copy of it. An update is masked with the shape, compared with the stored picture, and the dots
 * that differ go both into the message and into the store. The store therefore equals what a
 * reader has after applying the messages in order, and a message that gets lost leaves that reader
 * wrong. The whole picture is written out from the same store, so it can be sent at any moment and
 * followed by later updates.
 */
#include "FrameSpans.h"

#include <QPainter>
#include <QtEndian>

namespace {

constexpr char kWhole = 1;
constexpr char kRuns = 2;

void put16(QByteArray& out, int value) {
    const quint16 v = qToLittleEndian(static_cast<quint16>(value));
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void put32(QByteArray& out, quint32 value) {
    const quint32 v = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void putDots(QByteArray& out, const QRgb* dots, int count) {
    for (int i = 0; i < count; ++i) {
        out.append(static_cast<char>(qRed(dots[i])));
        out.append(static_cast<char>(qGreen(dots[i])));
        out.append(static_cast<char>(qBlue(dots[i])));
    }
}

} // namespace

QByteArray FrameSpans::update(const QImage& given, const QRect& area) {
    if (area.isEmpty() || given.size() != area.size())
        return {};
    // The store reaches from the origin to the far corner of the area: a first area of 20 x 8 at
    // (10, 4) makes it 30 x 12. Old dots are painted back at the origin and the rest starts black.
    if (picture_.isNull() || !picture_.rect().contains(area)) {
        // The first area, or a larger panel: the picture starts again from this one.
        const QRect grown = picture_.rect().united(area.adjusted(-area.left(), -area.top(), 0, 0));
        QImage larger(grown.size(), QImage::Format_RGB32);
        larger.fill(Qt::black);
        if (!picture_.isNull()) {
            QPainter painter(&larger);
            painter.drawImage(0, 0, picture_);
        }
        picture_ = std::move(larger);
    }
    // May still share its pixels with the given image; painting on it detaches it, so the caller's
    // image stays as it was.
    QImage part = given.convertToFormat(QImage::Format_RGB32);
    if (!shape_.isEmpty()) {
        QPainter painter(&part);
        // The shape is in panel coordinates and the part starts at its own origin, hence the
        // shift.
        for (const QRect& outside : QRegion(area).subtracted(shape_))
            painter.fillRect(outside.translated(-area.topLeft()), Qt::black);
    }
    const std::vector<Run> runs = changedRuns(part, area);
    if (runs.empty())
        return {};
    QByteArray out;
    out.append(kRuns);
    put32(out, static_cast<quint32>(runs.size()));
    for (const Run& run : runs) {
        put16(out, run.row);
        put16(out, run.first);
        put16(out, run.length);
        const auto* from = reinterpret_cast<const QRgb*>(part.constScanLine(run.row - area.top())) +
                           (run.first - area.left());
        putDots(out, from, run.length);
        auto* to = reinterpret_cast<QRgb*>(picture_.scanLine(run.row)) + run.first;
        std::copy(from, from + run.length, to);
    }
    return out;
}

std::vector<FrameSpans::Run> FrameSpans::changedRuns(const QImage& part, const QRect& area) const {
    std::vector<Run> runs;
    for (int y = 0; y < area.height(); ++y) {
        const auto* now = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        const auto* was = reinterpret_cast<const QRgb*>(picture_.constScanLine(area.top() + y)) + area.left();
        int x = 0;
        while (x < area.width()) {
            if (now[x] == was[x]) {
                ++x;
                continue;
            }
            int last = x;
            // The limit counts from the last changed dot, so up to two equal dots are bridged.
            // Changes in columns 5 and 8 make one run of length 4, costing 6 + 12 = 18 bytes, as
            // much as two runs of one dot; columns 5 and 9 stay separate.
            for (int probe = x + 1; probe < area.width() && probe - last <= kJoinGap + 1; ++probe) {
                if (now[probe] != was[probe])
                    last = probe;
            }
            runs.push_back({area.top() + y, area.left() + x, last - x + 1});
            x = last + 1;
        }
    }
    return runs;
}

QByteArray FrameSpans::whole() const {
    if (picture_.isNull())
        return {};
    QByteArray out;
    // Five bytes of header: the kind, then two for the width and two for the height.
    out.reserve(5 + picture_.width() * picture_.height() * 3);
    out.append(kWhole);
    put16(out, picture_.width());
    put16(out, picture_.height());
    for (int y = 0; y < picture_.height(); ++y)
        putDots(out, reinterpret_cast<const QRgb*>(picture_.constScanLine(y)), picture_.width());
    return out;
}
