/*
 * Paints a push button from two stored colours while QPushButton keeps its usual behaviour and
 * state. The setters store a colour and ask for a repaint; paintEvent then derives the edge shades
 * and lays down face, edges, caption and focus mark in that order, each over the last.
 */
#include "FaceButton.h"

#include "controls/BgrColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
constexpr qreal kRadius = 2;
const QColor kDisabledCaption(0x8c, 0x8c, 0x8c);

// One edge of the frame along the pen's centre line: the top and left half of the rounded rectangle
// (from the middle of the bottom-left corner to the middle of the top-right one), or the bottom and
// right half.
QPainterPath halfFrame(const QRectF& r, bool topLeft) {
    const qreal d = 2 * kRadius;
    QPainterPath path;
    if (topLeft) {
        // Qt counts these angles in degrees anticlockwise from three o'clock, so a negative sweep
        // runs clockwise: 225 less 45 ends at 180, on the left side. Each arcTo first draws a
        // straight line to its arc's start, which makes the sides between corners.
        path.arcMoveTo(r.left(), r.bottom() - d, d, d, 225);
        path.arcTo(r.left(), r.bottom() - d, d, d, 225, -45);
        path.arcTo(r.left(), r.top(), d, d, 180, -90);
        path.arcTo(r.right() - d, r.top(), d, d, 90, -45);
    } else {
        path.arcMoveTo(r.right() - d, r.top(), d, d, 45);
        path.arcTo(r.right() - d, r.top(), d, d, 45, -45);
        path.arcTo(r.right() - d, r.bottom() - d, d, d, 0, -90);
        path.arcTo(r.left(), r.bottom() - d, d, d, 270, -45);
    }
    return path;
}

} // namespace

FaceButton::FaceButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void FaceButton::setFace(quint32 bgr) {
    face_ = colorFromBgr(bgr);
    update();
}

void FaceButton::setCaptionColour(const QColor& colour) {
    caption_ = colour;
    update();
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool sunk = isDown() || isChecked();
    // The factors are percentages of brightness: a grey of 192 gives about 250 for light and 77
    // for dark.
    const QColor light = face_.lighter(130);
    const QColor dark = face_.darker(250);

    painter.setPen(Qt::NoPen);
    painter.setBrush(sunk ? face_.darker(120) : face_);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);

    // A pen one pixel wide covers half a pixel either side of its path. On a button 80 wide the
    // path runs from 0.5 to 79.5, so the line fills whole pixels and is not clipped.
    const QRectF edge = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(sunk ? dark : light, 1));
    painter.drawPath(halfFrame(edge, true));
    painter.setPen(QPen(sunk ? light : dark, 1));
    painter.drawPath(halfFrame(edge, false));

    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.setPen(isEnabled() ? caption_ : kDisabledCaption);
    painter.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inside;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
