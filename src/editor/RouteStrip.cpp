/*
 * Draws a route as a horizontal line of round marks with each stop's name running downwards below
 * its mark, one stop optionally lit. size(), markCentre() and verticalCharacters() hold the shared
 * geometry. paint() draws with them on any painter, image() wraps paint() for a bitmap, and svg()
 * writes the same picture as markup by its own code. A change to the look in paint() therefore has
 * to be repeated in svg().
 */
#include "RouteStrip.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QXmlStreamWriter>
#include <algorithm>

namespace {

const QColor kPaper(Qt::white);
const QColor kLine(0x40, 0x40, 0x40);
const QColor kMark(0x70, 0x70, 0x70);
const QColor kLit(0xFF, 0x8C, 0x00); // the display's amber
const QColor kText(0x20, 0x20, 0x20);
const QString kFamily = QStringLiteral("IPAGothic");

// Gives "#rrggbb", as SVG attributes take it; any transparency is left out.
QString colourName(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

} // namespace

// `lit` is an index from 0 and is only ever compared with stop indexes, so -1 or a number past the
// end lights nothing.
RouteStrip::RouteStrip(QStringList stops, int lit) : stops_(std::move(stops)), lit_(lit) {}

// Splits a trimmed name into the cells of a vertical column, top to bottom; a blank name gives an
// empty list.
QStringList RouteStrip::verticalCharacters(const QString& name) {
    QStringList out;
    const QString trimmed = name.trimmed();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        // A character outside the 16-bit range takes two units, which must stay together or both
        // halves would draw as broken glyphs. A lone high surrogate at the very end is taken as
        // one unit.
        const qsizetype length = trimmed[i].isHighSurrogate() && i + 1 < trimmed.size() ? 2 : 1;
        QString one = trimmed.mid(i, length);
        i += length - 1;
        // Horizontal bars would look wrong in a vertical column, so they are turned upright:
        // "センター" becomes セ, ン, タ, ｜.
        if (one == QStringLiteral("ー") || one == QStringLiteral("－") || one == QStringLiteral("-"))
            one = QStringLiteral("｜");
        out << one;
    }
    return out;
}

QSize RouteStrip::size() const {
    qsizetype longest = 0;
    for (const QString& stop : stops_)
        longest = std::max(longest, verticalCharacters(stop).size());
    // Counts at least one stop, so an empty route still has a positive width. Three stops need two
    // gaps: 2 * kMargin + 2 * kPitch + kFontPixels. The height follows the longest name.
    const int count = static_cast<int>(std::max<qsizetype>(stops_.size(), 1));
    return {2 * kMargin + (count - 1) * kPitch + kFontPixels,
            kNameTop + static_cast<int>(longest) * kCharHeight + kMargin};
}

QPointF RouteStrip::markCentre(int stop) const {
    // Half a character in from the margin, so the last mark keeps the same distance to the right
    // edge that size() allows for the first on the left.
    return {kMargin + kFontPixels / 2.0 + stop * kPitch, double(kLineY)};
}

void RouteStrip::paint(QPainter& painter) const {
    // The painter belongs to the caller, so its pen, brush, font and hints are put back at the
    // end. Drawing starts at (0, 0); a caller wanting another place translates the painter first.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(0, 0), size()), kPaper);
    // Drawn before the marks so that they cover it; a single stop has nothing to connect.
    if (stops_.size() > 1) {
        painter.setPen(QPen(kLine, 3));
        painter.drawLine(markCentre(0), markCentre(static_cast<int>(stops_.size()) - 1));
    }
    QFont font(kFamily);
    font.setPixelSize(kFontPixels);
    painter.setFont(font);
    for (int i = 0; i < stops_.size(); ++i) {
        const bool lit = i == lit_;
        painter.setPen(QPen(kLine, 2));
        // Lit wins over being an end. With four stops and lit = 3, stop 0 is dark, 1 and 2 are
        // paper and 3 is amber.
        painter.setBrush(lit ? kLit : (i == 0 || i == stops_.size() - 1 ? kLine : kPaper));
        painter.drawEllipse(markCentre(i), kMarkRadius + (lit ? 2 : 0), kMarkRadius + (lit ? 2 : 0));
        // The name is written in a darker amber than the mark, as the plain one would be faint on
        // white paper.
        painter.setPen(lit ? kLit.darker(130) : kText);
        const QStringList characters = verticalCharacters(stops_[i]);
        // Each character is centred in a square cell under the mark, kCharHeight apart, the same
        // step size() counts with.
        for (int c = 0; c < characters.size(); ++c)
            painter.drawText(QRectF(markCentre(i).x() - kCharHeight / 2.0, kNameTop + c * kCharHeight,
                                    kCharHeight, kCharHeight),
                             Qt::AlignCenter, characters[c]);
    }
    painter.restore();
}

QImage RouteStrip::image() const {
    QImage image(size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(kPaper);
    QPainter painter(&image);
    paint(painter);
    return image;
}

QByteArray RouteStrip::svg() const {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    const QSize s = size();
    xml.writeAttribute(QStringLiteral("width"), QString::number(s.width()));
    xml.writeAttribute(QStringLiteral("height"), QString::number(s.height()));
    // The view box equals the pixel size, so one unit is one pixel by default and the picture
    // scales as a whole when a page resizes it.
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(s.width()).arg(s.height()));
    // SVG paints in document order, so the background must come first, then the line, then the
    // stops.
    xml.writeStartElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("width"), QStringLiteral("100%"));
    xml.writeAttribute(QStringLiteral("height"), QStringLiteral("100%"));
    xml.writeAttribute(QStringLiteral("fill"), colourName(kPaper));
    xml.writeEndElement();
    // Same condition and end points as in paint().
    if (stops_.size() > 1) {
        xml.writeStartElement(QStringLiteral("line"));
        const QPointF a = markCentre(0);
        const QPointF b = markCentre(static_cast<int>(stops_.size()) - 1);
        xml.writeAttribute(QStringLiteral("x1"), QString::number(a.x()));
        xml.writeAttribute(QStringLiteral("y1"), QString::number(a.y()));
        xml.writeAttribute(QStringLiteral("x2"), QString::number(b.x()));
        xml.writeAttribute(QStringLiteral("y2"), QString::number(b.y()));
        xml.writeAttribute(QStringLiteral("stroke"), colourName(kLine));
        xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("3"));
        xml.writeEndElement();
    }
    for (int i = 0; i < stops_.size(); ++i) {
        const bool lit = i == lit_;
        // One group per stop, so a style sheet can reach the lit one by its class "lit".
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("class"),
                           lit ? QStringLiteral("stop lit") : QStringLiteral("stop"));
        // The name is split into single characters below, so the title is where it stays whole,
        // for tooltips and screen readers.
        xml.writeTextElement(QStringLiteral("title"), stops_[i].trimmed());
        xml.writeStartElement(QStringLiteral("circle"));
        xml.writeAttribute(QStringLiteral("cx"), QString::number(markCentre(i).x()));
        xml.writeAttribute(QStringLiteral("cy"), QString::number(markCentre(i).y()));
        xml.writeAttribute(QStringLiteral("r"), QString::number(kMarkRadius + (lit ? 2 : 0)));
        xml.writeAttribute(QStringLiteral("fill"),
                           colourName(lit ? kLit : (i == 0 || i == stops_.size() - 1 ? kLine : kPaper)));
        xml.writeAttribute(QStringLiteral("stroke"), colourName(kLine));
        xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("2"));
        xml.writeEndElement();
        const QStringList characters = verticalCharacters(stops_[i]);
        for (int c = 0; c < characters.size(); ++c) {
            // Each character is its own element, so the column does not depend on a viewer's
            // support for vertical writing.
            xml.writeStartElement(QStringLiteral("text"));
            xml.writeAttribute(QStringLiteral("x"), QString::number(markCentre(i).x()));
            // The baseline sits near the cell's foot.
            xml.writeAttribute(QStringLiteral("y"),
                               QString::number(kNameTop + c * kCharHeight + kFontPixels - 2));
            xml.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
            // Viewers without the named font fall back to their own sans-serif, so glyph shapes
            // may differ from image().
            xml.writeAttribute(QStringLiteral("font-family"), kFamily + QStringLiteral(", sans-serif"));
            xml.writeAttribute(QStringLiteral("font-size"), QString::number(kFontPixels));
            xml.writeAttribute(QStringLiteral("fill"), colourName(lit ? kLit.darker(130) : kText));
            // Escapes characters such as & and <, so a stop name cannot break the markup.
            xml.writeCharacters(characters[c]);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}
