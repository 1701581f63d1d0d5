#include "Form1.h"

#include "BuiltInPictures.h"
#include "ChimeiCtlB.h"
#include "MessageBox.h"
#include "PanelLayout.h"
#include "SeirikenCaptions.h"
#include "WidgetStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

namespace {
const QString kLabelFace = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kLabelPoints = 11.25;
} // namespace

Form1::Form1(MessageBox& messages, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), messages_(messages) {
    setFixedSize(PanelLayout::kWidth, PanelLayout::kHeight);
    setWindowIcon(BuiltInPictures::windowIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    buildLabels();
    ChimeiCtl = new ChimeiCtl_B(this);
    ChimeiCtl->setGeometry(PanelLayout::kChimei);
    ChimeiCtl->restoreProperties({{QStringLiteral("ForeColor"), 0x80C0FFu}, {QStringLiteral("Appearance"), 0}});
}

void Form1::buildLabels() {
    for (std::size_t i = 0; i < lblSeiriNum.size(); ++i) {
        auto* label = new QLabel(this);
        label->setGeometry(PanelLayout::kLabels[i]);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(pointFont(kLabelFace, kLabelPoints, true));
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAttribute(Qt::WA_TransparentForMouseEvents); // the picture under it still drags
        setTextColour(label, 0xFFFFFF);
        lblSeiriNum[i] = label;
    }
    lblSeiriNum[0]->hide();
}

// A rounded rectangle (0, 0)-(right, bottom) with a 2 x 2 corner ellipse: one pixel is cut at each corner.
void Form1::ShapeWindow() {
    QRegion region(0, 0, width(), height());
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(width() - 1, 0), QPoint(0, height() - 1), QPoint(width() - 1, height() - 1)})
        region -= QRegion(corner.x(), corner.y(), 1, 1);
    setMask(region);
}

void Form1::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Form1::SeirikenNumSet(int style, int zeroPad) {
    const SeirikenCaptions result =
        SeirikenCaptions::forStyle(static_cast<std::int16_t>(style), static_cast<std::int16_t>(zeroPad));
    lblSeiriNum[1]->setFont(pointFont(kLabelFace, result.label1FontSize, true));
    for (int i = 1; i <= SeirikenCaptions::kLabelCount; ++i) {
        if (const auto& caption = result.captions[static_cast<std::size_t>(i)])
            lblSeiriNum[static_cast<std::size_t>(i)]->setText(*caption);
    }
}

void Form1::setLabelColour(quint32 bgr) {
    for (std::size_t i = 1; i < lblSeiriNum.size(); ++i)
        setTextColour(lblSeiriNum[i], bgr);
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), bgrColor(0x808080)); // what a smaller picture leaves uncovered
    painter.drawImage(0, 0, picture_);
}

void Form1::mousePressEvent(QMouseEvent* event) {
    // Only the left button drags; the window system moves the window as if by its caption.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}
