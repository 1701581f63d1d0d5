#include "Form1.h"

#include "BuiltInPictures.h"
#include "ChimeiCtlB.h"
#include "PanelLayout.h"
#include "Platform.h"
#include "QDegit.h"
#include "SeirikenCaptions.h"
#include "WidgetStyle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

namespace {
const QString kLabelFace = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kLabelPoints = 11.25;
} // namespace

Form1::Form1(Platform& platform, Companion& companion, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), platform_(platform), companion_(companion) {
    setFixedSize(PanelLayout::kWidth, PanelLayout::kHeight);
    setWindowIcon(BuiltInPictures::windowIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    buildDigits();
    buildLabels();
    ChimeiCtl = new ChimeiCtl_B(this);
    ChimeiCtl->setGeometry(PanelLayout::kChimei);
    ChimeiCtl->restoreProperties(
        {{QStringLiteral("ForeColor"), 0x80C0FFu}, {QStringLiteral("Appearance"), 0}});
}

void Form1::buildDigits() {
    for (std::size_t i = 0; i < Degit.size(); ++i) {
        auto* digit = new Q_Degit(this, &degitCache_);
        digit->setGeometry(PanelLayout::kDigits[i]);
        digit->setCompanion(&companion_);
        connect(digit, &Q_Degit::DblClick, this, [this, i] { Degit_DblClick(static_cast<int>(i)); });
        Degit[i] = digit;
    }
    Degit[0]->hide();
    for (std::size_t i = 0; i < TimeDegit.size(); ++i) {
        auto* digit = new Q_Degit(this, &degitCache_);
        digit->setGeometry(PanelLayout::kTimeDigits[i]);
        digit->setKeta(2);
        digit->hide(); // this panel model shows no clock
        TimeDegit[i] = digit;
    }
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Form1::InitFareDigits() {
    for (std::size_t i = 1; i < Degit.size(); ++i) {
        Degit[i]->setDegitStyle(1);
        Degit[i]->ResetDegit(false);
    }
}

void Form1::Degit_DblClick(int index) {
    Q_Degit* source = Degit.at(static_cast<std::size_t>(index));
    if (!source->UserSet())
        return;
    if (controlPanel_)
        controlPanel_->setEnabled(false);
    if (source->ShowSetDlg() == 1) {
        const qint16 zeroMode = source->ZeroMode();
        const qint16 shift = source->Shift();
        const qint16 fillZero = source->FillZero();
        for (std::size_t k = 1; k < Degit.size(); ++k) {
            const QVariant value = Degit[k]->Value();
            Degit[k]->setShift(shift);
            Degit[k]->setFillZero(fillZero);
            Degit[k]->setZeroMode(zeroMode);
            Degit[k]->setValue(value); // redraws with the new settings at once
        }
    }
    if (controlPanel_)
        controlPanel_->setEnabled(true);
}

void Form1::Timer1_Timer() {
    const QTime now = platform_.clock.now().time();
    TimeDegit[0]->setValue(now.hour());
    TimeDegit[1]->setValue(now.minute());
}

void Form1::buildLabels() {
    for (std::size_t i = 0; i < lblSeiriNum.size(); ++i) {
        auto* label = new QLabel(this);
        label->setGeometry(PanelLayout::kLabels[i]);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(pointFont(kLabelFace, kLabelPoints, true));
        label->setAttribute(Qt::WA_TranslucentBackground);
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

// The panel never closes on its own: the program ends from the control panel.
void Form1::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colorFromBgr(0x808080)); // what a smaller picture leaves uncovered
    painter.drawImage(0, 0, picture_);
}

void Form1::mousePressEvent(QMouseEvent* event) {
    // Only the left button on the picture itself drags (not on a digit, label or the stop-name
    // display); the window system then moves the window as if by its caption.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()) && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}
