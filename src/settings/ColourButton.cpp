#include "ColourButton.h"

#include "windows/WidgetStyle.h"

ColourButton::ColourButton(quint32 bgr, QWidget* parent) : QPushButton(parent) {
    setBackColour(bgr);
}

void ColourButton::setBackColour(quint32 bgr) {
    bgr_ = bgr; // a stored high byte is kept as read; the colour is the low three bytes
    styleButton(this, bgr & 0xFFFFFF);
}
