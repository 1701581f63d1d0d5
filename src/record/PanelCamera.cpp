#include "PanelCamera.h"

#include "controls/ChimeiCtlB.h"
#include "windows/Form1.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <algorithm>

bool PanelCamera::PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !camera_.shooting_ && watched->isWidgetType() &&
        camera_.recorded(*static_cast<QWidget*>(watched)->window()))
        camera_.dirty_ = true;
    return false;
}

PanelCamera::~PanelCamera() {
    if (installed_)
        qApp->removeEventFilter(&watch_);
}

bool PanelCamera::recorded(const QWidget& window) const {
    return &window == &panel_ || &window == controlPanel_ || &window == panel_.panelSurface().window();
}

// Nothing painted since the last shot: the same picture again, without drawing the panel anew.
bool PanelCamera::takeShot() {
    if (!installed_) {
        installed_ = true;
        qApp->installEventFilter(&watch_);
        // A frame of the scroll may go to the screen without a paint event of its own.
        QObject::connect(&panel_.stopNameDisplay(), &ChimeiCtl_B::frameShown, &watch_,
                         [this] { dirty_ = true; });
    }
    // The windows' pending repaints run now, not on the window system's next frame: what they
    // paint is what changed. The window system's own events (exposure) go first, so that they
    // paint at all; Qt's timers that run meanwhile read the take's clock too.
    if (syncing_)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (QWidget* window : {static_cast<QWidget*>(&panel_), controlPanel_}) {
        if (!window || !syncing_)
            continue;
        QEvent sync(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &sync);
    }
    changed_ = dirty_ || panel_.zoom() != lastZoom_;
    if (!changed_)
        return false;
    dirty_ = false;
    lastZoom_ = panel_.zoom();
    shooting_ = true;
    QWidget& surface = panel_.panelSurface();
    if (scale_ == 0) {
        scale_ = std::max(panel_.zoom(), leastScale_);
        frameSize_ = surface.size() * scale_;
        if (controlPanel_)
            frameSize_ = QSize(frameSize_.width() + controlPanel_->width(),
                               std::max(frameSize_.height(), controlPanel_->height()));
        panelPicture_ = QImage(surface.size(), QImage::Format_RGB32);
    }
    surface.render(&panelPicture_, {}, {}, QWidget::DrawChildren);
    shooting_ = false;
    return true;
}

const QImage& PanelCamera::shoot() {
    if (!takeShot())
        return frame_;
    if (frame_.isNull()) {
        frame_ = QImage(frameSize_, QImage::Format_RGB32);
        frame_.fill(Qt::black);
    }
    compose({panelPicture_, outsideShape(), frameSize_, scale_, true}, frame_);
    if (controlPanel_) {
        shooting_ = true;
        controlPanel_->render(&frame_, QPoint(panel_.panelSurface().width() * scale_, 0), {},
                              QWidget::DrawWindowBackground | QWidget::DrawChildren);
        shooting_ = false;
    }
    return frame_;
}

PanelCamera::Shot PanelCamera::shootPanel() {
    if (!takeShot())
        return {{}, {}, frameSize_, scale_, false};
    return {panelPicture_, outsideShape(), frameSize_, scale_, true};
}

// The window's shape, at whatever zoom it has now, scaled to the take's.
QRegion PanelCamera::outsideShape() const {
    const QRect area(QPoint(0, 0), panelPicture_.size() * scale_);
    const QRegion shape = panel_.mask();
    if (shape.isEmpty())
        return {};
    const qreal toTake = static_cast<qreal>(scale_) / panel_.zoom();
    return QRegion(area).subtracted(QTransform::fromScale(toTake, toTake).map(shape));
}

// The panel at the take's scale, black outside its shape.
void PanelCamera::compose(const Shot& shot, QImage& frame) {
    QPainter painter(&frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (shot.scale == 1)
        painter.drawImage(0, 0, shot.picture);
    else
        painter.drawImage(QRect(QPoint(0, 0), shot.picture.size() * shot.scale), shot.picture);
    for (const QRect& r : shot.outside)
        painter.fillRect(r, Qt::black);
}
