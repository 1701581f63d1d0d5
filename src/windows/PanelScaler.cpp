#include "PanelScaler.h"

#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QWidget>

PanelScaler::PanelScaler(QWidget& surface) : surface_(surface), image_(surface.size(), QImage::Format_RGB32) {
    surface_.setParent(nullptr);
    proxy_ = scene_.addWidget(&surface_);
    connect(&scene_, &QGraphicsScene::changed, this, [this](const QList<QRectF>& areas) {
        for (const QRectF& area : areas)
            redraw(area.toAlignedRect());
    });
    redraw(surface_.rect());
}

PanelScaler::~PanelScaler() {
    // The scene would delete an embedded widget with its proxy.
    proxy_->setWidget(nullptr);
    surface_.setAttribute(Qt::WA_DontShowOnScreen, false);
}

void PanelScaler::redraw(const QRect& area) {
    const QRect clipped = area & image_.rect();
    if (clipped.isEmpty())
        return;
    {
        QPainter painter(&image_);
        surface_.render(&painter, clipped.topLeft(), QRegion(clipped));
    }
    emit changed(clipped);
}
