#pragma once

#include "DegitCache.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

class ChimeiCtl_B;
class Companion;
class Q_Degit;
struct Platform;
class QLabel;

// The panel window (Form1): the fare display itself, a borderless picture with the fare digits,
// their ticket-number labels and the stop-name display. The first window of the program; dragged
// with the left button anywhere on its picture.
class Form1 final : public QWidget {
    Q_OBJECT
public:
    Form1(Platform& platform, Companion& companion, QWidget* parent = nullptr);

    // Every fare digit gets the digit style 1 and goes blank.
    void InitFareDigits();
    // The window disabled while a digit's settings dialog is open.
    void setControlPanel(QWidget* controlPanel) { controlPanel_ = controlPanel; }
    // Double-click on Degit(index): its settings dialog, and on OK its settings copied to all 70.
    void Degit_DblClick(int index);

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
    std::array<Q_Degit*, 71> Degit{}; // 0 is hidden and never used by the display
    std::array<Q_Degit*, 2> TimeDegit{};
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildDigits();
    void buildLabels();
    void Timer1_Timer();

    Platform& platform_;
    Companion& companion_;
    QWidget* controlPanel_ = nullptr;
    DegitCache degitCache_; // the unlit figures shared by all digits
    QImage picture_;
};
