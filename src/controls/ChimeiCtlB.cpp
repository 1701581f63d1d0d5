#include "ChimeiCtlB.h"

#include "BgrColor.h"

#include "ByteString.h"
#include "Cp932.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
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

ChimeiCtl_B::ChimeiCtl_B(MonotonicClock& clock, QWidget* parent) : QWidget(parent), clock_(clock) {
    resize(kWidth, kHeight);
    strip_ = QImage(kStripWidth, kHeight, QImage::Format_RGB32);
    clearStrip();
    scratch_ = Dot16Glyph::renderScratch({}, GlyphFace::Gothic, false, {});
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ChimeiCtl_B::advanceScroll);
}

void ChimeiCtl_B::setBackColor(quint32 colour) {
    setStripBackground(colour);
    windowBack_ = colour;
    setAccessibleName({});
    update();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void ChimeiCtl_B::setForeColor(quint32 colour) {
    foreColour_ = colour; // dots already drawn keep their colour
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void ChimeiCtl_B::setSpeed(qint16 speed) {
    speed_ = speed;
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
    appearance_ = appearance;
    setStripBackground(stripBack_);
    windowRect_.setSize(appearance == 0 ? kFlatWindow : kRaisedWindow);
    setAccessibleName({});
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
    for (const Persisted& p : kPersisted) {
        const QVariant fallback =
            std::visit([](auto value) { return QVariant::fromValue(value); }, p.fallback);
        const QVariant value = stored.value(QString::fromLatin1(p.key), fallback);
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<T, quint32>)
                    this->*member = value.toUInt();
                else if constexpr (std::is_same_v<T, bool>)
                    this->*member = value.toBool();
                else
                    this->*member = static_cast<T>(value.toInt());
            },
            p.member);
    }
    setStripBackground(stripBack_);
    windowBack_ = stripBack_;
    setAccessibleName({});
    update();
}

// Whole numbers are kept as int, colours as unsigned.
QVariantMap ChimeiCtl_B::saveProperties() const {
    QVariantMap saved;
    for (const Persisted& p : kPersisted)
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<T, qint16>)
                    saved.insert(QString::fromLatin1(p.key), static_cast<int>(this->*member));
                else
                    saved.insert(QString::fromLatin1(p.key), QVariant::fromValue(this->*member));
            },
            p.member);
    return saved;
}

// The event pumps before and after the drawing are left out: every caller returns to the event
// loop right after this call, and the scroll runs from the timer, so nothing waits for them.
void ChimeiCtl_B::SetChimei(const QString& text) {
    clearStrip();
    windowBack_ = stripBack_;
    if (text.isEmpty()) {
        // A running scroll goes on moving the blank strip until the next name.
        setStripTop(0);
        setAccessibleName({});
        update();
        return;
    }
    setStripHeight(kHeight);
    const int n = LenB_ASCII(text);
    setStripTop(static_cast<float>(windowHeight())); // just below the window, unseen
    const ChimeiLayout layout = ChimeiLayout::forName(n, mode_);
    if (layout.scrolls())
        setStripHeight(layout.stripHeight);
    else
        setStripTop(0);
    drawName(text, layout);
    setAccessibleName(text);
    update();
    scrollStop_ = true;
    stopScroll();
    if (layout.scrolls()) {
        scrollStop_ = false;
        startScroll();
    }
}

void ChimeiCtl_B::Refresh() {
    update();
}

void ChimeiCtl_B::DrawDot16(int x, int y, QString& text) {
    const Dot16Glyph glyph = Dot16Glyph::render(text, fontMode_, fontBold_);
    scratch_ = glyph.scratch;
    if (text.isEmpty())
        return;
    if (glyph.form.text != text)
        text = glyph.form.text;
    const QRgb dot = rgbOf(foreColour_);
    for (const QPoint& p : glyph.dots(x, y))
        if (strip_.valid(p))
            strip_.setPixel(p, dot);
}

void ChimeiCtl_B::drawName(const QString& text, const ChimeiLayout& layout) {
    // One call per byte: the calls past the last cell draw nothing and leave the scratch clear.
    for (int i = 1; i <= layout.byteCount; ++i) {
        QString cell = i <= layout.drawnCells() ? Cp932::decode(MidB_ASCII(text, 2 * i - 1, 2)) : QString();
        DrawDot16(kCellX, layout.cellY(i), cell);
    }
}

void ChimeiCtl_B::setStripBackground(quint32 colour) {
    stripBack_ = colour;
    clearStrip(); // a new background erases the drawing
}

void ChimeiCtl_B::clearStrip() {
    strip_.fill(rgbOf(stripBack_));
}

void ChimeiCtl_B::setStripHeight(int height) {
    if (strip_.height() == height)
        return;
    QImage resized(kStripWidth, height, QImage::Format_RGB32);
    resized.fill(rgbOf(stripBack_));
    QPainter(&resized).drawImage(0, 0, strip_);
    strip_ = std::move(resized);
}

void ChimeiCtl_B::setStripTop(float top) {
    stripTop_ = top;
}

void ChimeiCtl_B::startScroll() {
    Refresh();
    const nanoseconds now = clock_.now();
    // The strip stands below the window during the pause, so the window shows its background.
    scroll_ = Scroll{Phase::FirstWait, 0.0, now + milliseconds(std::max(scrollStartWait_, 0)), now,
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
    const nanoseconds now = clock_.now();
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
    if (qRound(stripTop_) != shownTop)
        update();
}

// The passes of the virtual time from the last pass to now, until a cycle ends and the
// pause before the next one begins.
void ChimeiCtl_B::runPasses(Scroll& scroll, nanoseconds now) {
    const int h = windowHeight();
    scroll.cursor = std::max(scroll.cursor, now - kMaxCatchUp);
    while (scroll.cursor + kPassTime <= now) {
        scroll.cursor += kPassTime;
        scroll.position -= speed_ / 200.0; // Speed is read anew on every pass
        setStripTop(static_cast<float>(scroll.position));
        // Single precision, as the strip's position is kept.
        if (stripTop_ + static_cast<float>(strip_.height()) <= static_cast<float>(-h)) {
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
        if (!timer_.isActive() || timer_.interval() != kFrameIntervalMs)
            timer_.start(kFrameIntervalMs);
        return;
    }
    // The pause is one wait of the timer, rounded up to whole milliseconds.
    const auto left = scroll_->waitUntil - now;
    const auto ms = std::chrono::ceil<milliseconds>(left).count();
    timer_.start(static_cast<int>(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
}

void ChimeiCtl_B::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(windowRect_, QColor(rgbOf(windowBack_)));
    // Only the part of the strip inside the window is seen.
    const QRect placed(QPoint(0, qRound(stripTop_)), strip_.size());
    const QRect shown = placed.intersected(windowRect_);
    if (!shown.isEmpty())
        painter.drawImage(shown.topLeft(), strip_, shown.translated(-placed.topLeft()));
}
