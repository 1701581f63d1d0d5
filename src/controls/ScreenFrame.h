#pragma once

#include <QPainter>
#include <QRect>
#include <optional>

class FrameScene;
class QGraphicsScene;
class QBackingStore;
class QPaintDevice;
class QWidget;
class QWindow;

// One frame of an animation drawn straight into the surface of the widget's window and put on
// the screen when the frame ends, without the widget repaint machinery, which is most of the
// cost of a small frame. A frame opens only where the area is wholly the widget's own on screen:
// the window is shown and has a surface of its own, and no widget above covers any of the area.
// Otherwise nothing is drawn and the caller repaints as usual. The caller paints every pixel of
// the area: nothing beneath the widget is painted first.
// A window held in a scene has no surface of its own; its host says which scene. A FrameScene keeps
// a picture of the window: the frame is drawn into it and the scene then shows it. Another scene
// takes no frames.
class ScreenFrame {
public:
    // area: in the widget's coordinates; the frame covers what the widget shows of it. scene: the
    // scene that holds the widget's window, null when the window is on the screen.
    ScreenFrame(QWidget& widget, const QRect& area, QGraphicsScene* scene = nullptr);
    ~ScreenFrame();
    ScreenFrame(const ScreenFrame&) = delete;
    ScreenFrame& operator=(const ScreenFrame&) = delete;

    explicit operator bool() const { return device_ != nullptr; }
    // Paints in the widget's coordinates, clipped to the area; made when first asked for.
    QPainter& painter();
    // What the frame is drawn on, for a caller that writes its pixels itself: the window's
    // surface (its top-left at the window's) or the scene's picture.
    QPaintDevice* device() const { return device_; }

private:
    QBackingStore* store_ = nullptr;
    FrameScene* scene_ = nullptr;
    QWindow* window_ = nullptr;
    QRect onWindow_;
    QRect area_;
    QPaintDevice* device_ = nullptr;
    std::optional<QPainter> painter_;
};
