#include "ColourButton.h"

ColourButton::ColourButton(quint32 bgr, QWidget* parent) : FaceButton({}, parent) {
    setBackColour(bgr);
}

void ColourButton::setBackColour(quint32 bgr) {
    bgr_ = bgr; // a stored high byte is kept as read; the colour is the low three bytes
    setFace(bgr & 0xFFFFFF);
}
