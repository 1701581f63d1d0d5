#include "PanelSurface.h"

#include "PanelLayout.h"
#include "WidgetStyle.h"

#include <QPainter>

PanelSurface::PanelSurface(QWidget* parent) : QWidget(parent, Qt::Widget | Qt::BypassGraphicsProxyWidget) {
    // While a PanelScaler holds the panel, the dialogs its digits open (the digit settings) are
    // windows of their own on the screen, not taken into the scaler's scene.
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
