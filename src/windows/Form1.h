#pragma once

#include "DotCopy.h"
#include "controls/DegitCache.h"
#include "core/PanelFacts.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

class ChimeiCtl_B;
class Companion;
class Q_Degit;
struct Platform;
class QLabel;
class QPainter;
class QPaintDevice;
class QScreen;
class PanelScaler;
class PanelSurface;

// The panel window (Form1): the fare display itself, a borderless picture with the fare digits,
// their ticket-number labels and the stop-name display. The first window of the program; dragged
// with the left button anywhere on its picture.
// The panel itself is drawn at 1x on a PanelSurface: as the window's child at zoom 1, and through a
// PanelScaler, scaled by whole pixels, at a larger zoom or full screen.
// Its digits, labels and stop-name display are private: the rest of the program sets them through
// the operations below, and the options dress them through displays().
class Form1 final : public QWidget {
    Q_OBJECT
public:
    Form1(Platform& platform, Companion& companion, QWidget* parent = nullptr);
    ~Form1() override;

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
    const QImage& picture() const;

    static constexpr int kMaxZoom = 4;
    // The window's zoom out of full screen, 1..kMaxZoom: the panel that many times as large.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    // The panel on the whole of a screen (its own when none is named) at the largest whole zoom
    // that fits, centred on black.
    void setFullScreen(bool on, QScreen* screen = nullptr);
    bool isFullScreenMode() const { return fullScreen_; }
    // Where the window stands out of full screen (as windowPlace gives it), to be stored.
    QPoint windowedPlace() const;
    // A point of the window in the panel's 1x coordinates.
    QPoint toPanel(QPoint windowPoint) const;

    // Writes the captions of lblSeiriNum(1..70) for a numbering style (0..11) and zero pad.
    void SeirikenNumSet(int style, int zeroPad);
    // Text colour of lblSeiriNum(1..70), 0xBBGGRR.
    void setLabelColour(quint32 bgr);
    // The stop name on the stop-name display; the empty text blanks it.
    void setStopName(const QString& name);
    // Degit(index) shows the value.
    void setDigitValue(int index, const QVariant& value);
    // Every fare digit lit "8" (lamp test) or blank.
    void resetFareDigits(bool lamp);
    // The stop-name display's scroll: its speed and the wait before a long name starts.
    void setStopNameScroll(qint16 speed, qint32 startWait);
    // The clock stopped and blank; started again when it is shown.
    void stopClock();
    void restartClockIfShown();
    // The displays the options dress (their look, their showing), for what applies the options:
    // an option of the panel needs no operation of its own here. Slot 0 of the fare digits and
    // of the labels is not part of the display. The stop-name display is stopNameDisplay().
    struct Displays {
        const std::array<Q_Degit*, kFareDigitCount + 1>& fareDigits;  // Degit(1..70)
        const std::array<QLabel*, kFareDigitCount + 1>& ticketLabels; // lblSeiriNum(1..70)
        const std::array<Q_Degit*, 2>& clockDigits;                   // TimeDegit(0..1): hours, minutes
        QTimer& clockTimer;                                           // Timer1, which sets them each second
    };
    Displays displays() { return {Degit, lblSeiriNum, TimeDegit, Timer1}; }

    // One picture held for all three backlight states in imgRes(0..2), and shown.
    void setBacklightPictures(const QImage& picture);
    // The picture imgRes(state) held for a backlight state (0 = OFF, 1 = ON1, 2 = ON2) shown.
    void showBacklightPicture(int state);

    // How Degit(index) shows its value, as the settings file keeps it.
    struct DigitFormat {
        qint16 shift = 0;
        qint16 zeroMode = 0;
        qint16 fillZero = 0;
    };
    struct DigitColours {
        quint32 back = 0;
        quint32 baseFore = 0;
        quint32 fore = 0;
    };
    DigitFormat digitFormat(int index) const;
    // Degit(index) takes the format and the colours and is redrawn blank.
    void loadDigit(int index, const DigitFormat& format, const DigitColours& colours);
    // The colours of the clock's digits TimeDegit(0..1).
    void setClockColours(const DigitColours& colours);
    // The stop-name display's background and text colours, 0xBBGGRR.
    void setStopNameColours(quint32 back, quint32 fore);
    // The stop-name display itself, for what watches or drives its scroll.
    ChimeiCtl_B& stopNameDisplay() { return *ChimeiCtl; }
    // The panel at 1x as it draws itself, whatever the zoom: what a recording takes its frames from.
    QWidget& panelSurface();
    // Keeps a 1x picture of the panel at every zoom, as the scaled panel does, so that others can
    // follow what the screen gets (pictureChanged) without drawing the panel again.
    void setKeepingPicture(bool keep);
    // The 1x picture while it is kept (null otherwise), as the screen is given it.
    const QImage* keptPicture() const;
    // The panel's shape at 1x: the window's region with its corners cut.
    QRegion panelShape() const;

signals:
    // An area of the kept picture (1x coordinates) has been drawn again.
    void pictureChanged(const QRect& area);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend struct PanelWindowControls; // tests reach the controls by their names

    void buildDigits();
    void buildLabels();
    void Timer1_Timer();
    void showScaled(int dots, QPoint offset, bool scaled, QImage shown = {});
    QImage shownPanel();
    void showChanged(const QRect& area);
    bool copyDots(QPaintDevice* device, QPoint origin, const QRect& area, DotCopy::Dots dots);
    void drawScaled(QPainter& painter) const;
    void fillBare(QPainter& painter) const;
    QRect dotsCovering(const QRect& windowArea) const;
    QRect toWindow(const QRect& device) const;
    void showWindowedZoom();
    void fitToFullScreen();
    bool onPicture(QPoint windowPoint) const;

    Platform& platform_;
    Companion& companion_;
    QWidget* controlPanel_ = nullptr;
    DegitCache degitCache_; // the unlit figures shared by all digits
    PanelSurface* surface_ = nullptr;
    std::unique_ptr<PanelScaler> scaler_; // while the panel is shown scaled
    DotCopy dotCopy_;                     // what the window's surface was given of the scaled panel
    int zoom_ = 1;
    int scale_ = 1; // as shown: device pixels a dot, from the zoom or the full-screen fit
    QPoint offset_; // of the scaled panel in the window, in device pixels
    bool fullScreen_ = false;
    bool shaped_ = false;
    bool keepPicture_ = false;
    QPoint normalPos_; // before full screen, as windowPlace gives it

    // The picture holders of the three backlight states; never shown themselves.
    std::array<QImage, 3> imgRes;
    std::array<QLabel*, kFareDigitCount + 1> lblSeiriNum{};
    ChimeiCtl_B* ChimeiCtl = nullptr;
    std::array<Q_Degit*, kFareDigitCount + 1> Degit{}; // 0 is hidden and never used by the display
    std::array<Q_Degit*, 2> TimeDegit{};
    QTimer Timer1;
};
