#pragma once

#include <QImage>
#include <QWidget>

// The panel at its own size, 755 x 307: the picture with the digits, labels and stop-name display
// on it. The panel window shows it as it is at 1x, or scaled through a PanelScaler.
class PanelSurface final : public QWidget {
    Q_OBJECT
public:
    explicit PanelSurface(QWidget* parent = nullptr);

    // The picture behind the panel, drawn at the top-left corner, unscaled.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
