#pragma once

#include <QImage>
#include <QWidget>
#include <array>

class ChimeiCtl_B;
class MessageBox;
class QLabel;

// The panel window (Form1): the fare display itself, a borderless picture with the fare digits,
// their ticket-number labels and the stop-name display. The first window of the program; dragged
// with the left button anywhere on its picture.
class Form1 final : public QWidget {
    Q_OBJECT
public:
    explicit Form1(MessageBox& messages, QWidget* parent = nullptr);

    // Cuts the corners with the 2 x 2 rounding of the window's region.
    void ShapeWindow();
    // The region set by ShapeWindow belongs to the window and goes with it: nothing to release.
    void DeleteRgn() {}

    // The picture behind the panel, drawn at the top-left corner, unscaled.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // Writes the captions of lblSeiriNum(1..70) for a numbering style (0..11) and zero pad.
    void SeirikenNumSet(int style, int zeroPad);
    // Text colour of lblSeiriNum(1..70), 0xBBGGRR.
    void setLabelColour(quint32 bgr);

    // The picture holders of the three backlight states; never shown themselves.
    std::array<QImage, 3> imgRes;
    std::array<QLabel*, 71> lblSeiriNum{};
    ChimeiCtl_B* ChimeiCtl = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildLabels();

    MessageBox& messages_;
    QImage picture_;
};
