#pragma once

#include "windows/FaceButton.h"

// A captionless push button that stands for a colour: it shows the colour it holds. Colour options
// are kept as the back colour of such buttons, 0xBBGGRR.
class ColourButton final : public FaceButton {
    Q_OBJECT
public:
    explicit ColourButton(quint32 bgr, QWidget* parent = nullptr);

    quint32 backColour() const { return bgr_; }
    void setBackColour(quint32 bgr);

private:
    quint32 bgr_ = 0;
};
