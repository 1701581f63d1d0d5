#pragma once

#include <QPainter>
#include <QRect>
#include <optional>

class FrameScene;
class QBackingStore;
class QWidget;
class QWindow;

// One frame of an animation drawn straight into the surface of the widget's window and put on
// the screen when the frame ends, without the widget repaint machinery, which is most of the
// cost of a small frame. A frame opens only where the area is wholly the widget's own on screen:
// the window is shown and has a surface of its own, and no widget above covers any of the area.
// Otherwise nothing is drawn and the caller repaints as usual. The caller paints every pixel of
// the area: nothing beneath the widget is painted first.
// A window held in a FrameScene has no surface of its own: the frame is drawn into the scene's
// picture of the window, which the scene then shows.
class ScreenFrame {
public:
    // area: in the widget's coordinates; the frame covers what the widget shows of it.
    ScreenFrame(QWidget& widget, const QRect& area);
    ~ScreenFrame();
    ScreenFrame(const ScreenFrame&) = delete;
    ScreenFrame& operator=(const ScreenFrame&) = delete;

    explicit operator bool() const { return painter_.has_value(); }
    // Paints in the widget's coordinates, clipped to the area.
    QPainter& painter() { return *painter_; }

private:
    QBackingStore* store_ = nullptr;
    FrameScene* scene_ = nullptr;
    QWindow* window_ = nullptr;
    QRect onWindow_;
    std::optional<QPainter> painter_;
};
