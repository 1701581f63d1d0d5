#include "Form1.h"

#include "WidgetStyle.h"

#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWindow>

namespace {
constexpr int kWidth = 755;
constexpr int kHeight = 307;
} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, bgrColor(0x808080));
    setPalette(palette);
}

// A rounded rectangle (0, 0)-(right, bottom) with a 2 x 2 corner ellipse: one pixel is cut at each corner.
void Form1::ShapeWindow() {
    QRegion region(0, 0, width(), height());
    for (const QPoint corner : {QPoint(0, 0), QPoint(width() - 1, 0), QPoint(0, height() - 1),
                                QPoint(width() - 1, height() - 1)})
        region -= QRegion(corner.x(), corner.y(), 1, 1);
    setMask(region);
}

void Form1::mousePressEvent(QMouseEvent* event) {
    // Only the left button drags; the window system moves the window as if by its caption.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}
