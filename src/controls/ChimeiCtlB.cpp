#include "ChimeiCtlB.h"

#include "AccessibleName.h"
#include "BgrColor.h"
#include "ScreenFrame.h"

#include "platform/Cp932.h"

#include <QGraphicsProxyWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// The window's size after the Appearance setter: flat, or three-dimensional.
constexpr QSize kFlatWindow{35, 185};
constexpr QSize kRaisedWindow{37, 195};

// Colours are 0x00BBGGRR, red in the low byte.
QRgb rgbOf(quint32 bbggrr) {
    return colorFromBgr(bbggrr).rgb();
}

} // namespace

ChimeiCtl_B::ChimeiCtl_B(QWidget* parent) : ChimeiCtl_B(ownClock_, parent) {}

ChimeiCtl_B::ChimeiCtl_B(MonotonicClock& clock, QWidget* parent) : QWidget(parent), clock_(&clock) {
    resize(kWidth, kHeight);
    updateOpacity();
    clearStrip();
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ChimeiCtl_B::advanceScroll);
}

void ChimeiCtl_B::setBackColor(quint32 colour) {
    setStripBackground(colour);
    windowBack_ = colour;
    setChangedAccessibleName(*this, {});
    update();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void ChimeiCtl_B::setForeColor(quint32 colour) {
    foreColour_ = colour; // dots already drawn keep their colour
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void ChimeiCtl_B::setSpeed(qint16 speed) {
    settleCoast();
    speed_ = speed;
    replanTick();
    emit PropertyChanged(QStringLiteral("Speed"));
}

void ChimeiCtl_B::setScrollStartWait(qint32 milliseconds) {
    scrollStartWait_ = milliseconds;
    emit PropertyChanged(QStringLiteral("ScrollStartWait"));
}

void ChimeiCtl_B::setMode(qint16 mode) {
    mode_ = mode;
    emit PropertyChanged(QStringLiteral("Mode"));
}

void ChimeiCtl_B::setAppearance(qint16 appearance) {
    settleCoast();
    appearance_ = appearance;
    setStripBackground(stripBack_);
    windowRect_.setSize(appearance == 0 ? kFlatWindow : kRaisedWindow);
    updateOpacity();
    replanTick();
    setChangedAccessibleName(*this, {});
    update();
    emit PropertyChanged(QStringLiteral("Appearance"));
}

void ChimeiCtl_B::setFontMode(qint16 fontMode) {
    fontMode_ = fontMode;
    emit PropertyChanged(QStringLiteral("FontMode"));
}

void ChimeiCtl_B::setFontBold(bool bold) {
    fontBold_ = bold;
    emit PropertyChanged(QStringLiteral("FontBold"));
}

void ChimeiCtl_B::restoreProperties(const QVariantMap& stored) {
    restorePersisted(*this, kPersisted, stored);
    setStripBackground(stripBack_);
    windowBack_ = stripBack_;
    setChangedAccessibleName(*this, {});
    update();
}

// Whole numbers are kept as int, colours as unsigned.
QVariantMap ChimeiCtl_B::saveProperties() const {
    return savePersisted(*this, kPersisted, StoredNumbers::AsInt);
}

// The event pumps before and after the drawing are left out: every caller returns to the event
// loop right after this call, and the scroll runs from the timer, so nothing waits for them.
// The name's cells are drawn as they come into the window (the strip keeps the name and its
// layout), and its byte count is read only as far as the layout needs.
void ChimeiCtl_B::SetChimei(const QString& text) {
    clearStrip();
    windowBack_ = stripBack_;
    if (text.isEmpty()) {
        // A running scroll goes on moving the blank strip until the next name.
        setStripTop(0);
        setChangedAccessibleName(*this, {});
        update();
        return;
    }
    setStripHeight(kHeight);
    setStripTop(static_cast<float>(windowHeight())); // just below the window, unseen
    drawName(StopNameBytes(text));
    const bool scrolls = strip_.namePacked();
    if (!scrolls)
        setStripTop(0);
    setChangedAccessibleName(*this, text);
    update();
    scrollStop_ = true;
    stopScroll();
    if (scrolls) {
        scrollStop_ = false;
        startScroll();
    }
}

void ChimeiCtl_B::Refresh() {
    update();
}

void ChimeiCtl_B::DrawDot16(int x, int y, QString& text) {
    if (text.isEmpty()) {
        lastCell_ = {};
        return;
    }
    // A cell that is exactly its code page 932 bytes comes from the cache.
    const std::optional<QByteArray> code = Cp932::encode(text);
    const bool cached = code && code->size() <= 2 && Cp932::decode(*code) == text;
    const Dot16Glyph glyph = cached ? strip_.glyphs().glyph(*code, fontMode_, fontBold_)
                                    : Dot16Glyph::render(text, fontMode_, fontBold_);
    lastCell_ = {glyph.form.text, glyph.face, fontBold_, glyph.form.offset};
    if (glyph.form.text != text)
        text = glyph.form.text;
    strip_.drawCell(x, y, glyph, rgbOf(foreColour_));
}

QImage ChimeiCtl_B::scratch() const {
    return Dot16Glyph::renderScratch(lastCell_.text, lastCell_.face, lastCell_.bold, lastCell_.offset);
}

// One DrawDot16 per byte, as the strip draws them: the calls past the last cell draw nothing,
// so the scratch surface is left clear unless the name is a single byte.
void ChimeiCtl_B::drawName(StopNameBytes name) {
    if (name.hasAtLeast(2))
        lastCell_ = {};
    else
        lastCell_ = scratchCellOf(Cp932::decode(name.mid(1, 1)));
    strip_.drawName(std::move(name), mode_, fontMode_, fontBold_, rgbOf(foreColour_));
    knownHeight_ = 0;
}

ChimeiCtl_B::ScratchCell ChimeiCtl_B::scratchCellOf(const QString& text) const {
    if (text.isEmpty())
        return {};
    const VerticalForm form = Dot16Glyph::verticalForm(text, fontMode_);
    return {form.text, Dot16Glyph::faceFor(form.text, fontMode_), fontBold_, form.offset};
}

void ChimeiCtl_B::setStripBackground(quint32 colour) {
    stripBack_ = colour;
    clearStrip(); // a new background erases the drawing
}

void ChimeiCtl_B::clearStrip() {
    strip_.clear(rgbOf(stripBack_));
}

// Only ever after a clear, so nothing drawn is kept or cut.
void ChimeiCtl_B::setStripHeight(int height) {
    strip_.setHeight(height);
    knownHeight_ = 0;
}

void ChimeiCtl_B::setStripTop(float top) {
    stripTop_ = top;
}

void ChimeiCtl_B::startScroll() {
    Refresh();
    const nanoseconds now = clock_->now();
    // The strip stands below the window during the pause, so the window shows its background.
    scroll_ = Scroll{Phase::FirstWait, 0.0, now + milliseconds(std::max(scrollStartWait_, 0)), now, {},
                     ++scrollSerial_};
    scheduleTick(now);
}

void ChimeiCtl_B::stopScroll() {
    timer_.stop();
    scroll_.reset();
}

void ChimeiCtl_B::advanceScroll() {
    if (!scroll_)
        return;
    const nanoseconds now = clock_->now();
    const int shownTop = qRound(stripTop_);
    const quint64 serial = scroll_->serial;
    for (;;) {
        if (scroll_->phase != Phase::Moving) {
            if (now < scroll_->waitUntil)
                break;
            if (scroll_->phase == Phase::FirstWait) {
                if (speed_ == 0)
                    setSpeed(1);
                if (!scroll_ || scroll_->serial != serial)
                    return; // the change of Speed showed a new name
                scroll_->position = windowHeight();
                setStripTop(static_cast<float>(scroll_->position));
            }
            scroll_->phase = Phase::Moving;
            scroll_->cursor = scroll_->waitUntil;
        }
        runPasses(*scroll_, now);
        if (scroll_->phase == Phase::Moving)
            break;
    }
    scheduleTick(now);
    // A strip wholly outside the window before and after shows nothing new.
    if (qRound(stripTop_) != shownTop &&
        (!shownStripArea(shownTop).isEmpty() || !shownStripArea(qRound(stripTop_)).isEmpty()))
        showFrame();
}

// A frame of the scroll goes straight to the screen where nothing covers the window: one
// wakeup and one copy a frame. Inside a scaled panel it goes into the panel's 1x picture, which
// the panel puts on the screen scaled. Where something covers the window, it is repainted as
// usual (inside a scene that cannot take frames, as any other change of the scene).
void ChimeiCtl_B::showFrame() {
    emit frameShown();
    if (ScreenFrame frame(*this, windowRect_, hostScene_); frame) {
        paintWindow(frame.painter());
        return;
    }
    if (hostScene_)
        update();
    else
        repaint(windowRect_);
}

// The passes of the virtual time from the last pass to now, until a cycle ends and the
// pause before the next one begins.
void ChimeiCtl_B::runPasses(Scroll& scroll, nanoseconds now) {
    const int h = windowHeight();
    scroll.cursor = std::max(scroll.cursor, now - kMaxCatchUp - scroll.coast);
    while (scroll.cursor + kPassTime <= now) {
        scroll.cursor += kPassTime;
        scroll.position -= speed_ / 200.0; // Speed is read anew on every pass
        setStripTop(static_cast<float>(scroll.position));
        if (stripPassedWindow()) {
            // The strip's bottom is a window height above the top: enter again from below.
            scroll.position = h;
            setStripTop(static_cast<float>(h));
            scroll.phase = Phase::Waiting;
            scroll.waitUntil = scroll.cursor + milliseconds(std::max(scrollStartWait_, 0));
            return;
        }
    }
}

void ChimeiCtl_B::scheduleTick(nanoseconds now) {
    if (!scroll_) {
        timer_.stop();
        return;
    }
    if (scroll_->phase == Phase::Moving) {
        scroll_->coast = coastTime(now);
        if (scroll_->coast > kFrameInterval) {
            timer_.start(static_cast<int>(std::chrono::ceil<milliseconds>(scroll_->coast).count()));
            return;
        }
        scroll_->coast = {};
        // A timer of whole milliseconds would give 62.5 or 58.8 frames a second.
        const nanoseconds nextFrame = (now / kFrameInterval + 1) * kFrameInterval;
        timer_.start(static_cast<int>(std::chrono::ceil<milliseconds>(nextFrame - now).count()));
        return;
    }
    // The pause is one wait of the timer, rounded up to whole milliseconds.
    const auto left = scroll_->waitUntil - now;
    const auto ms = std::chrono::ceil<milliseconds>(left).count();
    timer_.start(static_cast<int>(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
}

// Whether the strip's bottom edge is a window height above the window's top, compared in single
// precision as the strip's position is kept. A scrolling name's height is read only as far as
// that needs.
bool ChimeiCtl_B::stripPassedWindow() {
    const float limit = static_cast<float>(-windowHeight());
    if (stripTop_ + static_cast<float>(knownHeight_) > limit)
        return false;
    // A strip at least this tall has not passed yet; look a good way ahead, so that the next
    // passes need not ask again.
    const int enough = static_cast<int>(std::ceil(limit - stripTop_)) + 1;
    const int wanted = enough + kHeightLookahead;
    knownHeight_ = strip_.heightUpTo(wanted);
    return knownHeight_ < wanted && stripTop_ + static_cast<float>(knownHeight_) <= limit;
}

QRect ChimeiCtl_B::shownStripArea(int top) const {
    const int below = windowRect_.bottom() + 1 - top; // strip rows above the window's bottom
    if (below <= 0)
        return {};
    const QRect placed(QPoint(0, top), QSize(kStripWidth, strip_.heightUpTo(below)));
    return placed.intersected(windowRect_).translated(0, -top);
}

// Where the window covers the whole control, nothing beneath it need be painted first.
void ChimeiCtl_B::updateOpacity() {
    setAttribute(Qt::WA_OpaquePaintEvent, windowRect_.contains(rect()));
}

void ChimeiCtl_B::resizeEvent(QResizeEvent* event) {
    updateOpacity();
    QWidget::resizeEvent(event);
}

// While the strip lies wholly above the window nothing is seen until the cycle ends: the time
// until the pass that ends it, so that one wait of the timer replaces the frames between.
nanoseconds ChimeiCtl_B::coastTime(nanoseconds now) const {
    if (!scroll_ || speed_ <= 0 || stripTop_ >= 0 || !shownStripArea(qRound(stripTop_)).isEmpty())
        return {};
    const double pixels = scroll_->position + strip_.height() + windowHeight();
    const double passes = std::ceil(std::max(pixels, 0.0) / (speed_ / 200.0));
    const nanoseconds end = scroll_->cursor + kPassTime * static_cast<long>(passes);
    return std::max<nanoseconds>(end - now, nanoseconds{});
}

// Runs the passes of a coast so far before a change that would alter them.
void ChimeiCtl_B::settleCoast() {
    if (scroll_ && scroll_->coast > nanoseconds{})
        advanceScroll();
}

void ChimeiCtl_B::replanTick() {
    if (scroll_ && scroll_->phase == Phase::Moving)
        scheduleTick(clock_->now());
}

void ChimeiCtl_B::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintWindow(painter);
}

void ChimeiCtl_B::paintWindow(QPainter& painter) {
    // Only the part of the strip inside the window is seen, and only that part is drawn; the
    // window's background only where the strip leaves it bare.
    const int top = qRound(stripTop_);
    const QRect shown = shownStripArea(top);
    const QRect onWindow = shown.translated(0, top);
    for (const QRect& bare : QRegion(windowRect_).subtracted(onWindow))
        painter.fillRect(bare, QColor(rgbOf(windowBack_)));
    if (shown.isEmpty())
        return;
    const QImage& band = bandCovering(shown);
    painter.drawImage(onWindow.topLeft(), band, shown.translated(0, -bandArea_.top()));
}

// The strip scrolls upwards, so the band starts at the area and reaches below it.
const QImage& ChimeiCtl_B::bandCovering(const QRect& area) {
    if (bandRevision_ == strip_.revision() && bandArea_.contains(area))
        return band_;
    const int rows = std::max(strip_.heightUpTo(area.top() + kBandRows) - area.top(), area.height());
    bandArea_ = QRect(0, area.top(), kStripWidth, rows);
    if (band_.width() != kStripWidth || band_.height() < rows)
        band_ = QImage(kStripWidth, std::max(rows, kBandRows), QImage::Format_RGB32);
    strip_.render(band_, {0, 0}, bandArea_);
    bandRevision_ = strip_.revision();
    return band_;
}
