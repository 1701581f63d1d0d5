#include "PanelArt.h"

#include "windows/PanelLayout.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <array>

namespace {

// Colours as 0xRRGGBB.
constexpr QRgb kFrame = 0xB4C4B0;      // light grey-green case
constexpr QRgb kFrameLight = 0xDCE6D8; // its lit upper and left edge
constexpr QRgb kFrameShade = 0x7F8F7C; // its lower and right edge, and the lip round the panel
constexpr QRgb kPanel = 0x000000;
constexpr QRgb kLine = 0xFFFFFF;
constexpr QRgb kCaption = 0xFFFFFF;
constexpr QRgb kBezelOuter = 0x5C5C5C;
constexpr QRgb kBezelInner = 0x2A2A2A;
constexpr QRgb kWindow = 0x101010;
constexpr QRgb kStrip = 0x8E8E8E;
constexpr QRgb kStripEdge = 0x5E5E5E;
constexpr QRgb kLit = 0xFFC080; // pale orange of the lit figures in the icon

QString faceName() {
    return QStringLiteral("IPAPGothic");
}

constexpr int kFrameWidth = 6;
constexpr int kPanelRadius = 9;
constexpr int kBezel = 2;

QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

QFont captionFont(int pixelSize) {
    QFont font(faceName());
    font.setPixelSize(pixelSize);
    font.setBold(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void fill(QPainter& p, int x, int y, int w, int h, QRgb colour) {
    p.fillRect(QRect(x, y, w, h), rgb(colour));
}

void drawCase(QPainter& p, const QRect& outer, int width, int radius) {
    p.fillRect(outer, rgb(kFrame));
    // A 1 px bevel: light above and left, shaded below and right.
    fill(p, outer.left(), outer.top(), outer.width(), 1, kFrameLight);
    fill(p, outer.left(), outer.top(), 1, outer.height(), kFrameLight);
    fill(p, outer.left(), outer.bottom(), outer.width(), 1, kFrameShade);
    fill(p, outer.right(), outer.top(), 1, outer.height(), kFrameShade);
    // The panel sits in the case with a dark lip one pixel wide.
    const QRect lip = outer.adjusted(width - 1, width - 1, -(width - 1), -(width - 1));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(kFrameShade));
    p.drawRoundedRect(lip, radius + 1, radius + 1);
    p.setBrush(rgb(kPanel));
    p.drawRoundedRect(lip.adjusted(1, 1, -1, -1), radius, radius);
}

// The white grid. Each cell spans its label and its digit window with bezel; a line runs midway
// through the gap between neighbouring cells, and the digit windows stand on the line below them.
struct Grid {
    std::array<int, PanelLayout::kColumns + 1> x{}; // vertical lines
    std::array<int, PanelLayout::kRows + 1> y{};    // horizontal lines
};

Grid gridLines() {
    using namespace PanelLayout;
    Grid g;
    std::array<int, kColumns> left{};
    std::array<int, kColumns> right{};
    for (std::size_t c = 0; c < kColumns; ++c) {
        left[c] = std::min(kDigitColumnX[c] - kBezel, kLabelColumnX[c]);
        right[c] = std::max(kDigitColumnX[c] + kDigitWidth - 1 + kBezel, kLabelColumnX[c] + kLabelWidth - 1);
    }
    g.x[0] = left[0] - 2;
    for (std::size_t c = 1; c < kColumns; ++c)
        g.x[c] = (right[c - 1] + left[c]) / 2;
    g.x[kColumns] = right[kColumns - 1] + 2;
    g.y[0] = kLabelRowY[0] - 2;
    for (std::size_t r = 0; r < kRows; ++r)
        g.y[r + 1] = kDigitRowY[r] + kDigitHeight;
    return g;
}

void drawGrid(QPainter& p) {
    const Grid g = gridLines();
    const int width = g.x.back() - g.x.front() + 1;
    const int height = g.y.back() - g.y.front() + 1;
    for (int x : g.x)
        fill(p, x, g.y.front(), 1, height, kLine);
    for (int y : g.y)
        fill(p, g.x.front(), y, width, 1, kLine);
}

// The digit paints its own face; the picture gives it a dark window with a bezel on top and at
// the sides (below it stands on the grid line).
void drawDigitWindows(QPainter& p) {
    for (int i = 1; i <= PanelLayout::kCellCount; ++i) {
        const QRect d = PanelLayout::kDigits[static_cast<std::size_t>(i)];
        p.fillRect(d.adjusted(-kBezel, -kBezel, kBezel, 0), rgb(kBezelOuter));
        p.fillRect(d.adjusted(-kBezel + 1, -kBezel + 1, kBezel - 1, 0), rgb(kBezelInner));
        p.fillRect(d, rgb(kWindow));
    }
}

void drawCaption(QPainter& p, const QRect& box, int pixelSize, const QString& text, int flags) {
    p.setFont(captionFont(pixelSize));
    p.setPen(rgb(kCaption));
    p.drawText(box, flags, text);
}

void drawLeftColumn(QPainter& p) {
    using namespace PanelLayout;
    const QRect& label = kLabels[1];
    const QRect& chimei = kChimei;

    // 整理券番号 on the first label row, with an arrow pointing along it to the first cell.
    const QString ticket = QStringLiteral("整理券番号");
    constexpr int kTicketSize = 14;
    const QRect ticketCaption(14, label.top(), 80, label.height());
    drawCaption(p, ticketCaption, kTicketSize, ticket, Qt::AlignLeft | Qt::AlignVCenter);
    const int arrowY = label.top() + label.height() / 2;
    const int arrowTip = gridLines().x.front() - 5;
    const int arrowStart =
        ticketCaption.left() + QFontMetrics(captionFont(kTicketSize)).horizontalAdvance(ticket) + 4;
    fill(p, arrowStart, arrowY - 1, arrowTip - 5 - arrowStart, 3, kCaption);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(kCaption));
    p.drawPolygon(QPolygon(
        {QPoint(arrowTip - 6, arrowY - 5), QPoint(arrowTip, arrowY), QPoint(arrowTip - 6, arrowY + 5)}));

    // The stop-name display sits in a grey strip between 運賃は and まで.
    const QRect strip = chimei.adjusted(-4, -2, 4, 2);
    p.fillRect(strip, rgb(kStripEdge));
    p.fillRect(strip.adjusted(1, 1, -1, -1), rgb(kStrip));

    const int wordWidth = 64;
    const int centre = chimei.center().x();
    drawCaption(
        p, QRect(centre - wordWidth / 2 + 1, label.bottom() + 1, wordWidth, strip.top() - label.bottom() - 1),
        16, QStringLiteral("運賃は"), Qt::AlignHCenter | Qt::AlignVCenter);
    drawCaption(p, QRect(centre - wordWidth / 2 + 1, strip.bottom() + 3, wordWidth, 20), 16,
                QStringLiteral("まで"), Qt::AlignHCenter | Qt::AlignTop);
}

// Seven-segment figures three pixels wide and five high, for the icon's lit cells.
// Bits: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
constexpr std::array<int, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void drawTinyFigure(QPainter& p, int x, int y, int figure, QRgb colour) {
    const int s = kSegments[static_cast<std::size_t>(figure)];
    if (s & 0x01)
        fill(p, x, y, 3, 1, colour);
    if (s & 0x02)
        fill(p, x + 2, y, 1, 3, colour);
    if (s & 0x04)
        fill(p, x + 2, y + 2, 1, 3, colour);
    if (s & 0x08)
        fill(p, x, y + 4, 3, 1, colour);
    if (s & 0x10)
        fill(p, x, y + 2, 1, 3, colour);
    if (s & 0x20)
        fill(p, x, y, 1, 3, colour);
    if (s & 0x40)
        fill(p, x, y + 2, 3, 1, colour);
}

} // namespace

bool PanelArt::fontAvailable() {
    return QFontDatabase::families().contains(faceName());
}

QImage PanelArt::panel() {
    QImage image(PanelLayout::kWidth, PanelLayout::kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    drawCase(p, image.rect(), kFrameWidth, kPanelRadius);
    drawGrid(p);
    drawDigitWindows(p);
    drawLeftColumn(p);
    return image;
}

QImage PanelArt::icon(int size) {
    // A small fare display: case, stop-name strip and a grid of lit fares. Below 48 pixels the
    // cells are too small for figures and show a lit bar.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    const bool large = size >= 48;
    const int top = large ? 5 : size / 8;
    const QRect body(0, top, size, size - 2 * top);
    const int frame = large ? 4 : 2;
    drawCase(p, body, frame, large ? 3 : 1);

    const QRect panel = body.adjusted(frame, frame, -frame, -frame);
    const int stripWidth = large ? 6 : 3;
    const QRect strip(panel.left() + (large ? 3 : 1), panel.top() + (large ? 5 : 3), stripWidth,
                      panel.height() - (large ? 10 : 6));
    p.fillRect(strip, rgb(kStrip));
    // A vertical stop name: a few lit marks in the strip.
    const int mark = large ? 4 : 2;
    for (int y = strip.top() + 2; y + mark <= strip.bottom() - 1; y += mark + (large ? 3 : 2))
        fill(p, strip.left() + 1, y, stripWidth - 2, mark, kLit);

    // Two columns of three-figure fares at the large size, three columns of lit bars at the small.
    const int columns = large ? 2 : 3;
    constexpr int kIconRows = 3;
    const int gridLeft = strip.right() + (large ? 4 : 2);
    const int gridRight = panel.right() - (large ? 2 : 1);
    const int gridTop = panel.top() + (large ? 2 : 1);
    const int gridBottom = panel.bottom() - (large ? 2 : 1);
    const int cellW = (gridRight - gridLeft) / columns;
    const int cellH = (gridBottom - gridTop) / kIconRows;
    const int right = gridLeft + cellW * columns;
    const int bottom = gridTop + cellH * kIconRows;
    for (int c = 0; c <= columns; ++c)
        fill(p, gridLeft + c * cellW, gridTop, 1, bottom - gridTop + 1, kLine);
    for (int r = 0; r <= kIconRows; ++r)
        fill(p, gridLeft, gridTop + r * cellH, right - gridLeft + 1, 1, kLine);

    constexpr std::array<int, 6> kFares{180, 230, 260, 290, 340, 370};
    for (int r = 0; r < kIconRows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int x = gridLeft + c * cellW + 1;
            const int y = gridTop + r * cellH + 1;
            const int w = cellW - 1;
            const int h = cellH - 1;
            if (large) {
                // Ticket number mark above a three-figure fare in its window.
                fill(p, x + w / 2 - 2, y + 2, 5, 1, kCaption);
                fill(p, x + 1, y + h - 8, w - 2, 8, kWindow);
                int fare = kFares[static_cast<std::size_t>(r * columns + c)];
                for (int k = 2; k >= 0; --k, fare /= 10)
                    drawTinyFigure(p, x + (w - 11) / 2 + k * 4, y + h - 6, fare % 10, kLit);
            } else {
                fill(p, x + 1, y + h - 2, w - 2, 1, kLit);
            }
        }
    }
    return image;
}
