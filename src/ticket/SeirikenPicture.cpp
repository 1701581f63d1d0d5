/*
 * Shows a kept image on a white widget and reports right clicks with their global position.
 */
#include "SeirikenPicture.h"

#include <QMouseEvent>
#include <QPainter>

SeirikenPicture::SeirikenPicture(QWidget* parent) : QWidget(parent) {
    // Promises Qt that paintEvent covers every pixel, so its white fill has to stay even where the
    // image does not reach.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SeirikenPicture::setPictureSize(const QSize& size) {
    resize(size);
    image_ = QImage(size, QImage::Format_RGB32);
    clear();
}

void SeirikenPicture::clear() {
    image_.fill(Qt::white);
    update();
}

void SeirikenPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, image_);
}

void SeirikenPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        emit rightButtonPressed(event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}
