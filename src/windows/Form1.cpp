#include "Form1.h"

#include "DotCopy.h"
#include "PanelLayout.h"
#include "PanelScaler.h"
#include "PanelSurface.h"
#include "WidgetStyle.h"
#include "WindowPlace.h"
#include "controls/BgrColor.h"
#include "controls/ChimeiCtlB.h"
#include "controls/QDegit.h"
#include "controls/ScreenFrame.h"
#include "core/SeirikenCaptions.h"
#include "platform/Platform.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {
const QString kLabelFace = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kLabelPoints = 11.25;
constexpr qint16 kFareDigitStyle = 1;

bool wholeRatio(double ratio) {
    return std::abs(ratio - std::round(ratio)) < 1e-6;
}

} // namespace

Form1::Form1(Platform& platform, Companion& companion, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), platform_(platform), companion_(companion) {
    setFixedSize(PanelLayout::kWidth, PanelLayout::kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_ = new PanelSurface(this);
    // The labels' white, inherited: set on the surface before they come, it costs nothing each.
    setTextColour(surface_, 0xFFFFFF);
    buildDigits();
    // Their face as InitFareDigits dresses them, fitted while the windows are built.
    degitCache_.fitAhead(kFareDigitStyle, Degit[1]->DegitSize(), Degit[1]->DegitBold());
    buildLabels();
    ChimeiCtl = new ChimeiCtl_B(surface_);
    ChimeiCtl->setGeometry(PanelLayout::kChimei);
    ChimeiCtl->restoreProperties(
        {{QStringLiteral("ForeColor"), 0x80C0FFu}, {QStringLiteral("Appearance"), 0}});
    // At a fractional pixel ratio the 1x panel would fall on uneven device pixels.
    if (!wholeRatio(devicePixelRatioF()))
        showWindowedZoom();
}

Form1::~Form1() {
    ChimeiCtl->setHostScene(nullptr);
    scaler_.reset();
    delete surface_; // parentless while it was scaled
}

void Form1::buildDigits() {
    for (std::size_t i = 0; i < Degit.size(); ++i) {
        auto* digit = new Q_Degit(surface_, &degitCache_);
        digit->setGeometry(PanelLayout::kDigits[i]);
        digit->setCompanion(&companion_);
        connect(digit, &Q_Degit::DblClick, this, [this, i] { Degit_DblClick(static_cast<int>(i)); });
        Degit[i] = digit;
    }
    Degit[0]->hide();
    for (std::size_t i = 0; i < TimeDegit.size(); ++i) {
        auto* digit = new Q_Degit(surface_, &degitCache_);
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
        Degit[i]->setDegitStyle(kFareDigitStyle);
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
    const QFont face = pointFont(kLabelFace, kLabelPoints, true);
    for (std::size_t i = 0; i < lblSeiriNum.size(); ++i) {
        auto* label = new QLabel(surface_);
        label->setGeometry(PanelLayout::kLabels[i]);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(face);
        label->setAttribute(Qt::WA_TranslucentBackground);
        lblSeiriNum[i] = label;
    }
    lblSeiriNum[0]->hide();
}

// A rounded rectangle (0, 0)-(right, bottom) with a 2 x 2 corner ellipse: one pixel is cut at each
// corner, one zoomed pixel when zoomed.
namespace {
// A rectangle of that size with a square of side s cut from each corner.
QRegion cornersCut(QSize size, int s) {
    QRegion region(0, 0, size.width(), size.height());
    for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - s, 0), QPoint(0, size.height() - s),
                                QPoint(size.width() - s, size.height() - s)})
        region -= QRegion(corner.x(), corner.y(), s, s);
    return region;
}
} // namespace

void Form1::ShapeWindow() {
    shaped_ = true;
    if (fullScreen_)
        return;
    setMask(cornersCut(size(), std::max(1, static_cast<int>(std::lround(scale_ / devicePixelRatioF())))));
}

QRegion Form1::panelShape() const {
    const QRect panel(QPoint(), surface_->size());
    return shaped_ ? cornersCut(panel.size(), 1) : QRegion(panel);
}

void Form1::setPicture(const QImage& picture) {
    surface_->setPicture(picture);
}

const QImage& Form1::picture() const {
    return surface_->picture();
}

void Form1::setBacklightPictures(const QImage& picture) {
    imgRes[0] = picture;
    setPicture(imgRes[0]);
    imgRes[1] = imgRes[0];
    imgRes[2] = imgRes[0];
}

void Form1::showBacklightPicture(int state) {
    setPicture(imgRes.at(static_cast<std::size_t>(state)));
}

void Form1::setZoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, kMaxZoom);
    if (!fullScreen_)
        showWindowedZoom();
}

// The panel's dots take the whole number of device pixels nearest the zoom, and the window is
// as large as that.
void Form1::showWindowedZoom() {
    const double ratio = devicePixelRatioF();
    const int dots = std::max(1, static_cast<int>(std::lround(zoom_ * ratio)));
    const auto logical = [&](int panel) { return static_cast<int>(std::ceil(panel * dots / ratio - 1e-6)); };
    const bool scaled = zoom_ != 1 || !wholeRatio(ratio) || keepPicture_;
    // Taken before the resize, which gives the window a new surface.
    QImage shown = scaled ? shownPanel() : QImage();
    setFixedSize(logical(PanelLayout::kWidth), logical(PanelLayout::kHeight));
    showScaled(dots, QPoint(), scaled, std::move(shown));
    if (shaped_)
        ShapeWindow();
}

void Form1::setFullScreen(bool on, QScreen* screen) {
    if (on == fullScreen_)
        return;
    fullScreen_ = on;
    if (on) {
        normalPos_ = windowPlace(*this);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        clearMask();
        if (screen) {
            if (windowHandle())
                windowHandle()->setScreen(screen);
            move(screen->geometry().topLeft());
        }
        showFullScreen();
        fitToFullScreen();
    } else {
        showNormal();
        showWindowedZoom();
        placeWindow(*this, normalPos_);
    }
}

// The largest whole number of device pixels a dot that fits the window, centred.
void Form1::fitToFullScreen() {
    const QSize device = (QSizeF(size()) * devicePixelRatioF()).toSize();
    const int s =
        std::max(1, std::min(device.width() / PanelLayout::kWidth, device.height() / PanelLayout::kHeight));
    const QSize shown(PanelLayout::kWidth * s, PanelLayout::kHeight * s);
    showScaled(s, QPoint((device.width() - shown.width()) / 2, (device.height() - shown.height()) / 2), true);
}

// The 1x panel as the window's surface shows it, once what waits to be drawn is drawn: at 1x that
// surface holds the panel's own pixels at the window's top-left, so the scaler need not draw the
// panel again. Null where the surface is not such an image or has not been drawn.
QImage Form1::shownPanel() {
    if (scaler_ || !testAttribute(Qt::WA_Mapped) || !backingStore() || devicePixelRatioF() != 1.0)
        return {};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    const auto* shown = dynamic_cast<const QImage*>(backingStore()->paintDevice());
    const QRect panel(QPoint(), surface_->size());
    if (!shown || (shown->rect() & panel) != panel || shown->devicePixelRatio() != 1.0)
        return {};
    const QImage::Format f = shown->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return {};
    return shown->copy(panel).convertToFormat(QImage::Format_RGB32);
}

// At 1x the surface is the window's own child and paints itself; otherwise a scaler keeps its image,
// starting from the picture shown when there is one.
void Form1::showScaled(int dots, QPoint offset, bool scaled, QImage shown) {
    scale_ = dots;
    offset_ = offset;
    dotCopy_.forget();
    if (scaled && !scaler_) {
        scaler_ = std::make_unique<PanelScaler>(*surface_, std::move(shown));
        connect(scaler_.get(), &PanelScaler::changed, this, &Form1::showChanged);
        connect(scaler_.get(), &PanelScaler::changed, this, &Form1::pictureChanged);
        ChimeiCtl->setHostScene(&scaler_->scene());
        emit pictureChanged(scaler_->image().rect());
    } else if (!scaled && scaler_) {
        ChimeiCtl->setHostScene(nullptr);
        scaler_.reset();
        surface_->setParent(this);
        surface_->move(0, 0);
        surface_->show();
    }
    update();
}

QWidget& Form1::panelSurface() {
    return *surface_;
}

void Form1::setKeepingPicture(bool keep) {
    if (keep == keepPicture_)
        return;
    keepPicture_ = keep;
    if (!fullScreen_)
        showWindowedZoom();
}

const QImage* Form1::keptPicture() const {
    return keepPicture_ && scaler_ ? &scaler_->image() : nullptr;
}

QPoint Form1::windowedPlace() const {
    return fullScreen_ ? normalPos_ : windowPlace(*this);
}

// A changed area of the panel goes straight to the window's surface, scaled, where it can.
void Form1::showChanged(const QRect& area) {
    const QRect device(offset_ + area.topLeft() * scale_, area.size() * scale_);
    const QRect onWindow = toWindow(device);
    if (ScreenFrame frame(*this, onWindow); frame) {
        if (!copyDots(frame.device(), QPoint(), area, DotCopy::Dots::Changed)) {
            dotCopy_.forget();
            drawScaled(frame.painter());
        }
        return;
    }
    update(onWindow);
}

// Writes the dots of a 1x area as squares straight into the window's surface when that is an image
// in device pixels of 32-bit RGB (where the platform draws in memory); origin is where the
// window's top-left lies on it. False when it cannot.
bool Form1::copyDots(QPaintDevice* device, QPoint origin, const QRect& area, DotCopy::Dots dots) {
    auto* surface = dynamic_cast<QImage*>(device);
    if (!surface || scaler_->image().format() != QImage::Format_RGB32)
        return false;
    const QImage::Format f = surface->format();
    if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
         f != QImage::Format_ARGB32_Premultiplied) ||
        !qFuzzyCompare(surface->devicePixelRatio(), devicePixelRatioF()))
        return false;
    const QRect target(origin + offset_ + area.topLeft() * scale_, area.size() * scale_);
    if ((target & surface->rect()) != target)
        return false;
    dotCopy_.write(scaler_->image(), area, scale_, *surface, target.topLeft(), dots);
    return true;
}

QRect Form1::toWindow(const QRect& device) const {
    const double ratio = devicePixelRatioF();
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio).toAlignedRect();
}

// In device pixels: every dot of the image becomes a square of scale_ x scale_ pixels (no
// smoothing), on black where the panel does not reach. The painter's clip says what is drawn.
void Form1::drawScaled(QPainter& painter) const {
    const double ratio = devicePixelRatioF();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    fillBare(painter);
    painter.drawImage(QRect(offset_, scaler_->image().size() * scale_), scaler_->image());
    painter.restore();
}

// Black where the panel does not reach, the painter in device pixels.
void Form1::fillBare(QPainter& painter) const {
    const QRect panel(offset_, scaler_->image().size() * scale_);
    const QRect device = QRectF(QPointF(), QSizeF(size()) * devicePixelRatioF()).toAlignedRect();
    for (const QRect& bare : QRegion(device).subtracted(panel))
        painter.fillRect(bare, Qt::black);
}

// The dots of the panel that cover an area of the window.
QRect Form1::dotsCovering(const QRect& windowArea) const {
    const double ratio = devicePixelRatioF();
    const auto dot = [&](int v, int offset) { return (v * ratio - offset) / scale_; };
    const QPoint first(static_cast<int>(std::floor(dot(windowArea.left(), offset_.x()))),
                       static_cast<int>(std::floor(dot(windowArea.top(), offset_.y()))));
    const QPoint end(static_cast<int>(std::ceil(dot(windowArea.right() + 1, offset_.x()))),
                     static_cast<int>(std::ceil(dot(windowArea.bottom() + 1, offset_.y()))));
    return QRect(first, end - QPoint(1, 1)) & scaler_->image().rect();
}

QPoint Form1::toPanel(QPoint windowPoint) const {
    // The device pixel under the middle of the window's pixel.
    const double ratio = devicePixelRatioF();
    const auto back = [&](int v, int offset) {
        return static_cast<int>(std::floor(((v + 0.5) * ratio - offset) / scale_));
    };
    return {back(windowPoint.x(), offset_.x()), back(windowPoint.y(), offset_.y())};
}

bool Form1::onPicture(QPoint windowPoint) const {
    if (!scaler_) {
        const QWidget* hit = childAt(windowPoint);
        return !hit || hit == surface_;
    }
    return !surface_->childAt(toPanel(windowPoint));
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (fullScreen_)
        fitToFullScreen();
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
    // The labels take it from the surface. Only when it changes: the options and the backlight
    // set it at every start, mostly to the white the labels already have.
    if (surface_->palette().color(QPalette::WindowText) != colorFromBgr(bgr))
        setTextColour(surface_, bgr);
}

// The panel never closes on its own: the program ends from the control panel.
void Form1::closeEvent(QCloseEvent* event) {
    event->ignore();
}

// At 1x the surface covers the window; scaled, the window shows the scaler's image.
// Where the window's surface takes whole dots, they are written to it as a scroll frame is, without
// Qt's scaled drawing, which steps a fraction for every pixel and shares the work out to threads.
void Form1::paintEvent(QPaintEvent* event) {
    if (!scaler_)
        return;
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() <= QTransform::TxScale && qFuzzyCompare(toDevice.m11(), ratio) &&
        qFuzzyCompare(toDevice.m22(), ratio)) {
        const QRect dots = dotsCovering(event->rect());
        const QPoint origin(qRound(toDevice.dx()), qRound(toDevice.dy()));
        QPaintDevice* device = painter.paintEngine()->paintDevice();
        // A grab of the window paints into a picture of its own.
        const bool onSurface = backingStore() && device == backingStore()->paintDevice();
        if (dots.isEmpty() ||
            copyDots(device, origin, dots, onSurface ? DotCopy::Dots::All : DotCopy::Dots::Elsewhere)) {
            painter.scale(1 / ratio, 1 / ratio);
            fillBare(painter);
            return;
        }
    }
    dotCopy_.forget();
    drawScaled(painter);
}

void Form1::mousePressEvent(QMouseEvent* event) {
    // Only the left button on the picture itself drags (not on a digit, label or the stop-name
    // display); the window system then moves the window as if by its caption.
    if (event->button() == Qt::LeftButton && !fullScreen_ && onPicture(event->position().toPoint()) &&
        windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

// Scaled, the digits get no mouse events of their own: a double-click finds its digit at 1x.
void Form1::mouseDoubleClickEvent(QMouseEvent* event) {
    if (scaler_ && event->button() == Qt::LeftButton) {
        const QWidget* hit = surface_->childAt(toPanel(event->position().toPoint()));
        for (std::size_t i = 1; i < Degit.size(); ++i) {
            if (hit && hit == Degit[i]) {
                Degit_DblClick(static_cast<int>(i));
                return;
            }
        }
    }
    QWidget::mouseDoubleClickEvent(event);
}

namespace {

void paintDigit(Q_Degit& digit, const Form1::DigitColours& colours) {
    digit.setBackColor(colours.back);
    digit.setBaseForeColor(colours.baseFore);
    digit.setDegitForeColor(colours.fore);
}

} // namespace

void Form1::setClockColours(const DigitColours& colours) {
    for (Q_Degit* digit : TimeDegit)
        paintDigit(*digit, colours);
}

Form1::DigitFormat Form1::digitFormat(int index) const {
    const Q_Degit& digit = *Degit.at(static_cast<std::size_t>(index));
    return {digit.Shift(), digit.ZeroMode(), digit.FillZero()};
}

void Form1::loadDigit(int index, const DigitFormat& format, const DigitColours& colours) {
    Q_Degit& digit = *Degit.at(static_cast<std::size_t>(index));
    digit.setZeroMode(format.zeroMode);
    digit.setShift(format.shift);
    digit.setFillZero(format.fillZero);
    paintDigit(digit, colours);
    // A space redraws the digit blank in its new colours.
    digit.setValue(QStringLiteral(" "));
}

void Form1::setStopNameColours(quint32 back, quint32 fore) {
    ChimeiCtl->setBackColor(back);
    ChimeiCtl->setForeColor(fore);
}

void Form1::setStopName(const QString& name) {
    ChimeiCtl->SetChimei(name);
}

void Form1::setDigitValue(int index, const QVariant& value) {
    Degit.at(static_cast<std::size_t>(index))->setValue(value);
}

void Form1::resetFareDigits(bool lamp) {
    for (std::size_t i = 1; i < Degit.size(); ++i)
        Degit[i]->ResetDegit(lamp);
}

void Form1::stopClock() {
    Timer1.stop();
    for (Q_Degit* digit : TimeDegit)
        digit->setValue(QString());
}

void Form1::restartClockIfShown() {
    if (TimeDegit[0]->isVisible())
        Timer1.start();
}

void Form1::setStopNameScroll(qint16 speed, qint32 startWait) {
    ChimeiCtl->setSpeed(speed);
    ChimeiCtl->setScrollStartWait(startWait);
}
