#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QStringList>

class QPainter;

// A route drawn as a line of stops: a mark per stop on a straight line, each name below it
// written top to bottom as the stop-name display writes it, the stop the panel shows lit. The same
// drawing goes to the screen, a PNG, a printer and, by hand, an SVG file.
class RouteStrip {
public:
    // lit: the 0-based stop the panel shows; -1: none.
    explicit RouteStrip(QStringList stops, int lit = -1);

    static constexpr int kMargin = 16;
    static constexpr int kPitch = 26; // between two stops' marks
    static constexpr int kLineY = 28; // the line through the marks
    static constexpr int kMarkRadius = 6;
    static constexpr int kNameTop = 46; // the first character's top
    static constexpr int kCharHeight = 18;
    static constexpr int kFontPixels = 16;

    QSize size() const;
    QPointF markCentre(int stop) const;
    // The characters of a stop's name as they stand, top to bottom: the long-vowel mark turns
    // with the writing, as in vertical print.
    static QStringList verticalCharacters(const QString& name);

    void paint(QPainter& painter) const;
    QImage image() const;
    QByteArray svg() const;

    const QStringList& stops() const { return stops_; }
    int lit() const { return lit_; }

private:
    QStringList stops_;
    int lit_ = -1;
};
