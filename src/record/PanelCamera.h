#pragma once

#include <QImage>
#include <QObject>
#include <QRegion>
#include <QSize>

class Form1;
class QWidget;

// Takes the frames of a take from the panel's own drawing: its 1x picture, scaled by whole pixels
// to the size of the first frame, black outside the window's shape, with the control panel to
// its right when it is wanted too.
class PanelCamera {
public:
    // The panel alone at a moment, to be made a frame elsewhere (on a coder's thread): its 1x
    // picture, and what of the frame lies outside its shape.
    struct Shot {
        QImage picture;
        QRegion outside; // in the frame's pixels
        QSize frameSize;
        int scale = 1;
        bool changed = true;
    };

    // controlPanel: drawn beside the panel, or null.
    PanelCamera(Form1& panel, QWidget* controlPanel = nullptr) : panel_(panel), controlPanel_(controlPanel) {}
    ~PanelCamera();
    PanelCamera(const PanelCamera&) = delete;
    PanelCamera& operator=(const PanelCamera&) = delete;

    // The picture of this moment; the first one fixes the size of all.
    const QImage& shoot();
    // The same for the panel alone, not yet made a frame (no control panel beside it).
    Shot shootPanel();
    // The frame of a shot, into a picture of its frame size.
    static void compose(const Shot& shot, QImage& frame);
    // A take runs the windows' repaints itself before each shot; a live recording leaves them to
    // the event loop.
    void setSyncingWindows(bool syncing) { syncing_ = syncing; }
    // The smallest scale of the frames, whatever the panel's zoom (before the first shot).
    void setLeastScale(int scale) { leastScale_ = scale; }
    // Whether the last shot differs from the one before: nothing in the windows was painted since.
    bool changed() const { return changed_; }
    QSize frameSize() const { return frameSize_; }
    int scale() const { return scale_; }

private:
    // Notes every paint in the recorded windows; a take's own renders are not counted.
    class PaintWatch final : public QObject {
    public:
        PaintWatch(PanelCamera& camera) : camera_(camera) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        PanelCamera& camera_;
    };

    // Renders the panel's picture when anything changed; whether it did.
    bool takeShot();
    QRegion outsideShape() const;
    bool recorded(const QWidget& window) const;

    Form1& panel_;
    QWidget* controlPanel_;
    PaintWatch watch_{*this};
    bool installed_ = false;
    bool dirty_ = true;
    bool shooting_ = false;
    bool changed_ = true;
    int lastZoom_ = 0;
    bool syncing_ = true;
    int scale_ = 0;
    int leastScale_ = 1;
    QSize frameSize_;
    QImage panelPicture_; // 1x
    QImage frame_;
};
