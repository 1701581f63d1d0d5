#pragma once

#include <QImage>
#include <QWidget>

// The ticket preview picture picSeirikenPrev: a white surface that keeps its image between
// drawings. Its host sizes it (a plug-in's ticket size), clears it and draws into image().
class SeirikenPicture final : public QWidget {
    Q_OBJECT
public:
    explicit SeirikenPicture(QWidget* parent = nullptr);

    // A new size starts white.
    void setPictureSize(const QSize& size);
    // Cls: white all over.
    void clear();
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

signals:
    // The right mouse button went down at this global position.
    void rightButtonPressed(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
};
