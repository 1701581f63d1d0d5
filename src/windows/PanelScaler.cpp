#include "PanelScaler.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QWidget>

PanelScaler::PanelScaler(QWidget& surface, QImage shown) : surface_(surface) {
    const bool drawn = shown.size() == surface.size() && shown.format() == QImage::Format_RGB32;
    image_ = drawn ? std::move(shown) : QImage(surface.size(), QImage::Format_RGB32);
    surface_.setParent(nullptr);
    proxy_ = scene_.addWidget(&surface_);
    takeEmbeddingRepaints();
    connect(&scene_, &QGraphicsScene::changed, this, [this](const QList<QRectF>& areas) {
        for (const QRectF& area : areas)
            redraw(area.toAlignedRect());
    });
    if (!drawn)
        redraw(surface_.rect());
}

PanelScaler::~PanelScaler() {
    // The scene would delete an embedded widget with its proxy.
    proxy_->setWidget(nullptr);
    surface_.setAttribute(Qt::WA_DontShowOnScreen, false);
}

// Moving into the scene repaints the whole widget over the next turns of the event loop (its
// children's deferred updates, then its own repaint, then the scene's report of it). Taken here,
// before the scene is listened to, they cost nothing: the one render below draws it all.
void PanelScaler::takeEmbeddingRepaints() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(&surface_, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(&scene_, QEvent::MetaCall);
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
