#pragma once

#include <QGraphicsScene>
#include <QImage>
#include <QRect>

// A scene that keeps a 1x picture of the one window it holds and shows that picture elsewhere
// (scaled, on a screen of its own). A frame of an animation inside the window is drawn straight
// into the picture and handed on from there, without a render of the window's widgets.
class FrameScene : public QGraphicsScene {
public:
    using QGraphicsScene::QGraphicsScene;

    // The picture, in the held window's coordinates.
    virtual QImage& framePicture() = 0;
    // The area of the picture (window coordinates) a frame has just drawn.
    virtual void frameDrawn(const QRect& area) = 0;
};
