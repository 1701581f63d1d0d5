#include "Form1.h"

#include "WidgetStyle.h"

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setFixedSize(755, 307);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, bgrColor(0x000000));
    setPalette(palette);
}
