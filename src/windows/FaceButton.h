#pragma once

#include <QColor>
#include <QPushButton>

// A flat push button in a face colour of its own, raised by a light top and left edge and a dark
// bottom and right edge, with rounded corners; pressed or checked it sinks in (a darker face, the
// edges swapped). The caption is black unless given another colour, grey while disabled.
// Drawn by hand rather than by a style sheet: a sheet for each coloured button of the panel cost
// more to parse, match and draw at start than the rest of the button.
class FaceButton : public QPushButton {
    Q_OBJECT
public:
    explicit FaceButton(const QString& caption, QWidget* parent = nullptr);

    // 0xBBGGRR
    void setFace(quint32 bgr);
    void setCaptionColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_{Qt::lightGray};
    QColor caption_{Qt::black};
};
