#pragma once

#include <QWidget>

// The panel window (Form1): the fare display itself, a borderless picture with the fare digits,
// their ticket-number labels and the stop-name display. The first window of the program; dragged
// with the left button anywhere on its picture.
class Form1 final : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // Cuts the corners with the 2 x 2 rounding of the window's region.
    void ShapeWindow();
    // The region set by ShapeWindow belongs to the window and goes with it: nothing to release.
    void DeleteRgn() {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
