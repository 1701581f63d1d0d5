#pragma once

#include "ChimeiLayout.h"
#include "ChimeiStrip.h"
#include "Dot16Glyph.h"
#include "GlyphCache.h"
#include "PersistedProperty.h"
#include "platform/MonotonicClock.h"

#include <QGraphicsScene>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>
#include <array>
#include <chrono>
#include <optional>
#include <variant>

class QPainter;

// The stop-name display: a narrow window in which a name stands as a column of 16 x 16-dot
// characters, 2 pixels a dot. Up to six cells stand still and centred; a longer name scrolls
// upwards through the window on a timer of the display's own, with a pause before each pass,
// until the next non-empty name. The host sets a name with SetChimei and its look through the
// properties; it never waits for a scroll, and nothing runs while no name scrolls. Each paint
// draws only the cells inside the window, from the glyph cache, and a strip wholly outside the
// window is not repainted.
//
// Legacy names: Picture2 is the window (windowRect_, windowBack_), Picture1 the strip (strip_,
// stripBack_, stripTop_), Picture3 the scratch surface (lastCell_, drawn when asked for).
class ChimeiCtl_B : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(qint16 Speed READ Speed WRITE setSpeed)
    Q_PROPERTY(qint32 ScrollStartWait READ ScrollStartWait WRITE setScrollStartWait)
    Q_PROPERTY(qint16 Mode READ Mode WRITE setMode)
    Q_PROPERTY(qint16 Appearance READ Appearance WRITE setAppearance)
    Q_PROPERTY(qint16 FontMode READ FontMode WRITE setFontMode)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)

public:
    static constexpr int kWidth = 35;
    static constexpr int kHeight = 192;
    static constexpr int kStripWidth = ChimeiStrip::kWidth;
    // x of every cell's left dot column
    static constexpr int kCellX = ChimeiStrip::kCellX;
    // One scroll pass is this much virtual time; Speed is in 1/200 pixel per pass.
    static constexpr std::chrono::nanoseconds kPassTime = std::chrono::microseconds(100);
    // 60 frames a second while the strip moves, as a screen shows them: the frames keep to a
    // grid of this step on the display's clock.
    static constexpr std::chrono::nanoseconds kFrameInterval{16'666'667};
    // A tick later than this found the thread held: the scroll halts rather than jumps.
    static constexpr std::chrono::nanoseconds kMaxCatchUp = std::chrono::milliseconds(100);

    explicit ChimeiCtl_B(QWidget* parent = nullptr);
    // With a time source of the host's (tests pass a fake one); it must outlive the display.
    explicit ChimeiCtl_B(MonotonicClock& clock, QWidget* parent = nullptr);
    // Another time source from now on (a recording's), before any name scrolls; it must outlive
    // the display.
    void useClock(MonotonicClock& clock) { clock_ = &clock; }

    quint32 BackColor() const { return stripBack_; }
    void setBackColor(quint32 colour);
    quint32 ForeColor() const { return foreColour_; }
    void setForeColor(quint32 colour);
    qint16 Speed() const { return speed_; }
    void setSpeed(qint16 speed);
    qint32 ScrollStartWait() const { return scrollStartWait_; }
    void setScrollStartWait(qint32 milliseconds);
    qint16 Mode() const { return mode_; }
    void setMode(qint16 mode);
    qint16 Appearance() const { return appearance_; }
    void setAppearance(qint16 appearance);
    qint16 FontMode() const { return fontMode_; }
    void setFontMode(qint16 fontMode);
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool bold);

    // The scene that shows the display's window when the host draws it scaled; null (the start)
    // while the window is on the screen itself. The host sets it: without one a scroll's frame
    // goes straight to the window's surface, with one into the scene's picture where it keeps one.
    void setHostScene(QGraphicsScene* scene) { hostScene_ = scene; }
    bool ScrollStop() const { return scrollStop_; }

    using Persisted = PersistedProperty<ChimeiCtl_B, quint32, qint16, qint32, bool>;
    // The stored properties in the order they are stored; save and restore walk it.
    static const std::array<Persisted, 8> kPersisted;

    // The stored properties by key; missing keys take their defaults.
    void restoreProperties(const QVariantMap& stored);
    QVariantMap saveProperties() const;

    // Shows a stop name; the empty text blanks the display. Returns at once: a name of seven
    // cells or more scrolls from the display's timer.
    void SetChimei(const QString& text);
    void Refresh();
    // Adds the dots of one cell to the strip with its top-left dot at (x, y). Turns the caller's
    // "ー" into "丨".
    void DrawDot16(int x, int y, QString& text);

    // One timer tick of the scroll: the passes of the virtual time elapsed since the last one.
    void advanceScroll();

    // What tests and the panel may inspect.
    bool isScrolling() const { return scroll_.has_value(); }
    bool scrollTimerActive() const { return timer_.isActive(); }
    int scrollTimerInterval() const { return timer_.interval(); }
    QRect windowRect() const { return windowRect_; }
    quint32 windowBackColor() const { return windowBack_; }
    // The whole strip drawn as one image (as tall as the name: for short names).
    QImage strip() const { return strip_.toImage(); }
    int stripHeight() const { return strip_.height(); }
    float stripTop() const { return stripTop_; }
    // The scratch surface as the last cell drawn left it.
    QImage scratch() const;
    // The part of the strip the window shows with the strip's top at the given row, in strip
    // coordinates; empty while the strip lies wholly outside the window.
    QRect shownStripArea(int top) const;

    QSize sizeHint() const override { return {kWidth, kHeight}; }

signals:
    // Every property setter reports its key.
    void PropertyChanged(const QString& key);
    // A frame of the scroll went to the screen (or, inside a scaled panel, to its scene).
    void frameShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Phase { FirstWait, Waiting, Moving };
    struct Scroll {
        Phase phase = Phase::FirstWait;
        double position = 0; // p, the strip's top in pixels
        std::chrono::nanoseconds waitUntil{};
        std::chrono::nanoseconds cursor{}; // virtual time of the last pass
        std::chrono::nanoseconds coast{};  // a planned wait while nothing is seen
        quint64 serial = 0;
    };

    void setStripBackground(quint32 colour);
    void clearStrip();
    void setStripHeight(int height);
    void setStripTop(float top);
    void drawName(StopNameBytes name);
    void startScroll();
    void stopScroll();
    void runPasses(Scroll& scroll, std::chrono::nanoseconds now);
    void scheduleTick(std::chrono::nanoseconds now);
    bool stripPassedWindow();
    std::chrono::nanoseconds coastTime(std::chrono::nanoseconds now) const;
    void settleCoast();
    void replanTick();
    void updateOpacity();
    int windowHeight() const { return windowRect_.height(); }

    ElapsedTimerClock ownClock_;
    MonotonicClock* clock_;
    QTimer timer_;

    quint32 stripBack_ = 0x404040;
    quint32 windowBack_ = 0x404040;
    quint32 foreColour_ = 0x80C0FF;
    qint16 speed_ = 5;
    qint32 scrollStartWait_ = 1500;
    qint16 mode_ = 2;
    qint16 appearance_ = 1;
    qint16 fontMode_ = 0;
    bool fontBold_ = false;
    QGraphicsScene* hostScene_ = nullptr;
    bool scrollStop_ = false;

    QRect windowRect_{0, 0, 36, kHeight};
    ChimeiStrip strip_{kHeight};
    float stripTop_ = 0;
    // The strip is at least this tall: a scrolling name's length is read ahead of the passes.
    int knownHeight_ = 0;
    static constexpr int kHeightLookahead = 64 * ChimeiLayout::kCellPitch;
    // What the scratch surface last held: the cell's text as drawn, its face, bold and offset.
    struct ScratchCell {
        QString text;
        GlyphFace face = GlyphFace::Gothic;
        bool bold = false;
        QPoint offset;
    };
    ScratchCell scratchCellOf(const QString& text) const;
    ScratchCell lastCell_;
    // A band of the strip a few windows tall around what the window shows, rendered again only
    // when the scroll leaves it or the strip changes: a frame of the scroll is one copy.
    static constexpr int kBandRows = 4 * kHeight;
    const QImage& bandCovering(const QRect& area);
    void showFrame();
    void paintWindow(QPainter& painter);
    QImage band_;
    QRect bandArea_; // in strip coordinates
    quint64 bandRevision_ = 0;
    std::optional<Scroll> scroll_;
    quint64 scrollSerial_ = 0;
};

// BackColor is the strip's background; a restore gives the window the same.
inline const std::array<ChimeiCtl_B::Persisted, 8> ChimeiCtl_B::kPersisted{{
    {"BackColor", &ChimeiCtl_B::stripBack_, quint32{0x808080}},
    {"ForeColor", &ChimeiCtl_B::foreColour_, quint32{0x00BEFF}},
    {"Speed", &ChimeiCtl_B::speed_, qint16{5}},
    {"ScrollStartWait", &ChimeiCtl_B::scrollStartWait_, qint32{1500}},
    {"Mode", &ChimeiCtl_B::mode_, qint16{2}},
    // The flag alone: a restore keeps the window's size.
    {"Appearance", &ChimeiCtl_B::appearance_, qint16{1}},
    {"FontMode", &ChimeiCtl_B::fontMode_, qint16{0}},
    {"FontBold", &ChimeiCtl_B::fontBold_, false},
}};
