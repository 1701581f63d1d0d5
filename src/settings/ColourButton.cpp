#include "ColourButton.h"

#include "WidgetStyle.h"

ColourButton::ColourButton(quint32 bgr, QWidget* parent) : QPushButton(parent) {
    setBackColour(bgr);
}

void ColourButton::setBackColour(quint32 bgr) {
    bgr_ = bgr & 0xFFFFFF;
    styleButton(this, bgr_);
}
