#include "QDegit.h"

#include "AccessibleName.h"
#include "BgrColor.h"
#include "DegitCache.h"
#include "DegitFaces.h"
#include "DegitText.h"
#include "companion/Companion.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <type_traits>

namespace {

// A new control: four positions of size class 0.
constexpr QSize kNewSize(52, 20);

} // namespace

Q_Degit::Q_Degit(QWidget* parent, DegitCache* cache) : QWidget(parent), cache_(cache) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kNewSize);
    // The creation redraw runs before Keta is known and only clears the surface.
    clearSurface();
}

Q_Degit::~Q_Degit() = default;

DegitCache& Q_Degit::cache() const {
    if (!cache_) {
        ownCache_ = std::make_unique<DegitCache>();
        cache_ = ownCache_.get();
    }
    return *cache_;
}

void Q_Degit::changed(const char* key) {
    emit PropertyChanged(QString::fromLatin1(key));
}

void Q_Degit::setBaseForeColor(quint32 color) {
    BaseForeColor_ = color;
    changed("BaseForeColor");
    redraw();
}

void Q_Degit::setDegitForeColor(quint32 color) {
    DegitForeColor_ = color;
    changed("DegitForeColor");
    redraw();
}

void Q_Degit::setFillZero(qint16 figures) {
    FillZero_ = std::min(figures, Keta_);
    changed("FillZero");
}

void Q_Degit::setZeroMode(qint16 mode) {
    ZeroMode_ = mode < 4 ? mode : 0;
    changed("ZeroMode");
}

void Q_Degit::setShift(qint16 positions) {
    const qint16 atMost = std::min<qint16>(positions, Keta_ - 1);
    Shift_ = std::max<qint16>(atMost, 0);
    changed("Shift");
}

void Q_Degit::setKeta(qint16 figures) {
    Keta_ = figures <= 0 || figures >= 16 ? 4 : figures;
    changed("Keta");
    resizeToSizeClass();
    redraw();
}

void Q_Degit::setDegitSize(qint16 sizeClass) {
    DegitSize_ = sizeClass >= 1 && sizeClass <= 3 ? sizeClass : 0;
    changed("DegitSize");
    resizeToSizeClass();
    redraw();
}

void Q_Degit::setDegitStyle(qint16 style) {
    DegitStyle_ = style;
    changed("DegitStyle");
    redraw();
}

void Q_Degit::setValue(const QVariant& value) {
    Value_ = value;
    changed("Value");
    redraw();
}

void Q_Degit::setUserSet(bool userSet) {
    UserSet_ = userSet;
    changed("UserSet");
}

void Q_Degit::setBackColor(quint32 color) {
    BackColor_ = color;
    changed("BackColor");
    clearSurface();
    redraw();
}

void Q_Degit::ResetDegit(bool nMode) {
    const qint16 shift = Shift_;
    const qint16 zeroMode = ZeroMode_;
    const qint16 fillZero = FillZero_;
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    setValue(nMode ? QString(Keta_, QLatin1Char('8')) : QString());
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

qint32 Q_Degit::ShowSetDlg() {
    qint16 zeroMode = ZeroMode_;
    qint16 shift = Shift_;
    qint16 fillZero = FillZero_;
    const qint32 result =
        companion_ ? companion_->dialogs().Call_dlg100(this, Keta_, zeroMode, shift, fillZero) : 0;
    // Taken as they come back, on acceptance and cancellation alike.
    ZeroMode_ = zeroMode;
    Shift_ = shift;
    FillZero_ = fillZero;
    redraw();
    return result;
}

QVariantMap Q_Degit::writeProperties() const {
    return savePersisted(*this, kPersisted, StoredNumbers::AsDeclared);
}

void Q_Degit::readProperties(const QVariantMap& properties) {
    restorePersisted(*this, kPersisted, properties);
    clearSurface();
}

void Q_Degit::resizeToSizeClass() {
    const DegitSizeClass size = degitSizeClass(DegitSize_);
    resize(size.positionWidth * Keta_, size.height);
}

// The surface follows the widget's size at once, also while the widget is hidden and its resize
// event is still pending; what it held stays, new parts are BackColor.
void Q_Degit::fitSurface() const {
    if (surface_.size() == size())
        return;
    ensureDrawn(); // at the size it was asked for
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(colorFromBgr(BackColor_));
    QPainter(&grown).drawImage(0, 0, surface_);
    surface_ = grown;
    drawn_.reset();
}

void Q_Degit::clearSurface() {
    if (surface_.size() != size())
        surface_ = QImage(size(), QImage::Format_RGB32);
    surface_.fill(colorFromBgr(BackColor_));
    drawn_.reset();
    pending_.reset();
    setChangedAccessibleName(*this, QString());
    update();
}

void Q_Degit::redraw() {
    fitSurface();
    const QString text = degitText(Value_, ZeroMode_, FillZero_, Shift_, Keta_);
    const Drawn now{text,       BaseForeColor_, DegitForeColor_, BackColor_, DegitStyle_,
                    DegitSize_, Keta_,          DegitCharExtra_, DegitBold_, size()};
    if ((pending_ ? pending_ : drawn_) == now)
        return;
    // Drawn when it is painted or its surface is read: a digit set many times before it shows
    // (as at start-up), or never shown (the options' samples), draws once or not at all.
    pending_ = now;
    setChangedAccessibleName(*this, text.trimmed());
    update();
}

void Q_Degit::ensureDrawn() const {
    if (!pending_)
        return;
    paintText(*pending_);
    drawn_ = pending_;
    pending_.reset();
}

// Keta unlit "8"s from the left, then the text ending at the right edge. Each character holds one
// position, so a space is as wide as a figure in any face (DSEG's own space is narrower).
void Q_Degit::paintText(const Drawn& look) const {
    const QString& text = look.text;
    DegitCache& shared = cache();
    const DegitFace& face = shared.face(look.style, look.sizeClass, look.bold);
    const int step = face.position.width() + look.extra;
    const int left = look.size.width() - static_cast<int>(text.size()) * step;
    const auto litAt = [&](int x) {
        const int i = (x - left) / step;
        return x >= left && (x - left) % step == 0 && i < text.size() && text.at(i) != QLatin1Char(' ');
    };

    surface_.fill(colorFromBgr(look.back));
    QPainter painter(&surface_);
    const QImage eight = shared.unlitFigure(look.style, look.sizeClass, look.bold, look.base);
    for (int i = 0; i < look.keta; ++i) {
        // A face that is not seven-segment would show its "8" around a lit figure: there the lit
        // figure stands alone.
        if (face.segmented || !litAt(i * step))
            painter.drawImage(i * step, 0, eight);
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) != QLatin1Char(' ')) {
            const DegitCache::LitFigure& lit =
                shared.litFigure(look.style, look.sizeClass, look.bold, look.lit, text.at(i));
            painter.drawImage(QPoint(left + static_cast<int>(i) * step, 0) + lit.offset, lit.image);
        }
}

void Q_Degit::paintEvent(QPaintEvent*) {
    fitSurface();
    ensureDrawn();
    QPainter(this).drawImage(0, 0, surface_);
}

void Q_Degit::resizeEvent(QResizeEvent* event) {
    fitSurface();
    QWidget::resizeEvent(event);
}

void Q_Degit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit DblClick();
    event->accept();
}
