#pragma once

#include "controls/FrameScene.h"

#include <QImage>
#include <QObject>
#include <QRect>

class QGraphicsProxyWidget;
class QWidget;

// Keeps a 1x image of a widget that is drawn nowhere else, so that its window can show it scaled
// by whole pixels. The widget lives meanwhile in a graphics scene of its own, off screen, which
// reports every repaint the widget asks for; each reported area is drawn again into the image.
// A frame of an animation inside the widget is drawn straight into the image instead.
class PanelScaler final : public QObject {
    Q_OBJECT
public:
    // Takes the widget out of its parent; the destructor hands it back to the caller, parentless.
    // shown: the widget's picture as it is on the screen this moment (32-bit RGB, of its size),
    // when the caller has it; otherwise the widget is drawn for it.
    explicit PanelScaler(QWidget& surface, QImage shown = {});
    ~PanelScaler() override;

    const QImage& image() const { return image_; }
    QWidget& surface() const { return surface_; }
    // The scene that holds the surface meanwhile.
    FrameScene& scene() { return scene_; }

signals:
    // The area of the image (1x coordinates) that has been drawn again.
    void changed(const QRect& area);

private:
    class Scene final : public FrameScene {
    public:
        explicit Scene(PanelScaler& owner) : owner_(owner) {}
        QImage& framePicture() override { return owner_.image_; }
        void frameDrawn(const QRect& area) override { emit owner_.changed(area); }

    private:
        PanelScaler& owner_;
    };

    void takeEmbeddingRepaints();
    void redraw(const QRect& area);

    QWidget& surface_;
    Scene scene_{*this};
    QGraphicsProxyWidget* proxy_ = nullptr; // owned by the scene
    QImage image_;
};
