#pragma once

#include <QFont>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QSize>
#include <QString>

// One size class of the digit: a figure position in pixels and the type size in points.
struct DegitSizeClass {
    int positionWidth;
    int height;
    int points;
};

// DegitSize 1, 2 and 3; any other value is class 0.
DegitSizeClass degitSizeClass(int degitSize);

// The face a digit style asks for by name: 1 "Q_DegitB", 2 "Q_DegitC", any other "Q_DegitA".
QString degitFamily(int degitStyle);

// Maps the three digit faces onto the seven-segment faces of fonts-dseg, with a monospaced face
// behind them for a machine without those. Run once at start-up, before the first digit draws.
void installDegitFaces();

// A face fitted to the figure positions of a size class. DSEG's figures fill their whole em
// (an "8" at 24 px is 16 x 24 px), so the type size of the class is only the upper limit: the
// face shrinks until its "8" leaves one pixel between positions and above and below.
struct DegitFace {
    QFont font;     // by pixel size, bold as asked, never anti-aliased
    QSize position; // one figure position
    QPoint pen;     // where a figure is drawn inside its position: x and baseline
    bool segmented; // a seven-segment face: lit figures cover parts of the unlit "8" exactly
};

DegitFace fitDegitFace(const QString& family, int degitSize, bool bold);

// The pixels an "8" of the font inks, relative to its pen position on the baseline.
QRect inkOfEight(const QFont& font);

// The same for one face at one size after another: the face is taken from the font once and only
// sized anew, which costs far less than a font of each size. Gives what inkOfEight gives for the
// font at that pixel size.
class EightInk {
public:
    explicit EightInk(const QFont& font);
    QRect at(int pixelSize);

private:
    QFont font_;
    QRawFont raw_;
    quint32 glyph_ = 0;
};
