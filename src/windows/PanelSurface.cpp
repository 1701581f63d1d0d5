#include "PanelSurface.h"

#include "PanelLayout.h"
#include "WidgetStyle.h"

#include <QPainter>

PanelSurface::PanelSurface(QWidget* parent) : QWidget(parent) {
    setFixedSize(PanelLayout::kWidth, PanelLayout::kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelSurface::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PanelSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colorFromBgr(0x808080)); // what a smaller picture leaves uncovered
    painter.drawImage(0, 0, picture_);
}
