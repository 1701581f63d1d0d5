#include "ScreenFrame.h"

#include "FrameScene.h"

#include <QBackingStore>
#include <QGraphicsScene>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace {

// Whether any visible widget stacked above the widget, at its own level or at any of its
// ancestors', covers part of the area (in the widget's coordinates).
bool coveredFromAbove(const QWidget& widget, const QRect& area) {
    const QWidget* child = &widget;
    QRect rect = area.translated(widget.pos());
    for (const QWidget* parent = widget.parentWidget(); parent && !child->isWindow();
         child = parent, parent = parent->parentWidget()) {
        const QObjectList& siblings = parent->children();
        // Children are stacked in their order: those after the child lie above it.
        for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
            if (sibling && !sibling->isWindow() && sibling->isVisible() &&
                sibling->geometry().intersects(rect))
                return true;
        }
        rect.translate(parent->pos());
    }
    return false;
}

} // namespace

ScreenFrame::ScreenFrame(QWidget& widget, const QRect& wanted, QGraphicsScene* host) {
    QWidget* top = widget.window();
    FrameScene* scene = nullptr;
    if (host) {
        // A window inside a scene has no screen of its own: the scene shows it, if it can.
        scene = dynamic_cast<FrameScene*>(host);
        if (!scene || !widget.isVisible())
            return;
    } else if (!top->backingStore() || !top->windowHandle() || !top->windowHandle()->isExposed() ||
               !widget.isVisible()) {
        return;
    }
    // What the widget shows of the area, clipped by no ancestor and covered by no sibling.
    const QRect area = wanted & widget.rect();
    if (area.isEmpty() || !(QRegion(area) - widget.visibleRegion()).isEmpty() ||
        coveredFromAbove(widget, area))
        return;
    onWindow_ = QRect(widget.mapTo(top, area.topLeft()), area.size());
    if (scene) {
        QImage& picture = scene->framePicture();
        if (!picture.rect().contains(onWindow_))
            return;
        scene_ = scene;
        device_ = &picture;
    } else {
        QBackingStore* store = top->backingStore();
        if (!QRect(QPoint(), store->size()).contains(onWindow_))
            return;
        store_ = store;
        window_ = top->windowHandle();
        store_->beginPaint(onWindow_);
        device_ = store_->paintDevice();
    }
    area_ = area;
}

QPainter& ScreenFrame::painter() {
    if (!painter_) {
        painter_.emplace(device_);
        painter_->translate(onWindow_.topLeft() - area_.topLeft());
        painter_->setClipRect(area_);
    }
    return *painter_;
}

ScreenFrame::~ScreenFrame() {
    if (!device_)
        return;
    painter_.reset();
    if (scene_) {
        scene_->frameDrawn(onWindow_);
        return;
    }
    store_->endPaint();
    store_->flush(onWindow_, window_);
}
