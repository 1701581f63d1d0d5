/*
 * Drives a vertical name display by hand: a fake clock supplies the time and a call of
 * advanceScroll stands for a timer tick, so no test really waits. SetChimei draws the name into a
 * strip image. Names of up to six whole cells stand still in it, while longer ones start below the
 * window, pause, and then move up by Speed / 200 pixels for each pass of 0.1 ms. The tests read
 * the strip's dots, its top, the timer's interval and the painted window, and compare displays
 * that were ticked in different patterns over the same virtual time.
 */
#include "controls/ChimeiCtlB.h"
#include "FakeMonotonicClock.h"
#include "controls/Dot16Glyph.h"
#include "controls/GlyphFaces.h"

#include <QAccessible>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using namespace std::chrono_literals;

// Colour properties carry red in the lowest byte: 0x80C0FF is red 0xFF, green 0xC0, blue 0x80.
// Images need the opposite order, so pixels are compared through this.
constexpr QRgb rgb(quint32 bbggrr) {
    return qRgb(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                static_cast<int>((bbggrr >> 16) & 0xFF));
}

const QString kSeven = QStringLiteral("東京駅八重洲口");          // 14 bytes, seven cells
const QString kLong = QStringLiteral("市立総合病院前北口停留所"); // 24 bytes, twelve cells

// The keys the display reports, in order.
struct KeyLog {
    QStringList keys;
    explicit KeyLog(ChimeiCtl_B& d) {
        // The connection lasts as long as the display and captures this, so the log must stay at
        // its address and the display must report no key once the log is gone.
        QObject::connect(&d, &ChimeiCtl_B::PropertyChanged, &d, [this](const QString& key) { keys << key; });
    }
};

class ChimeiCtlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installGlyphFaceSubstitutions(); }

    // Declared before the display, which goes on reading it: members are built in this order and
    // destroyed in reverse, so the clock outlives its user.
    FakeMonotonicClock clock;
    ChimeiCtl_B display{clock};

    // Lets time pass with a timer tick every 16 ms, as the display's timer would.
    void run(std::chrono::milliseconds total) {
        // The last step is cut to what is left, so the clock moves by exactly the total: 100 ms
        // becomes six ticks of 16 ms and one of 4 ms.
        for (auto left = total; left > 0ms; left -= 16ms) {
            clock.advance(std::min<std::chrono::nanoseconds>(left, 16ms));
            display.advanceScroll();
        }
    }

    // Rows of the strip that hold a lit dot.
    std::set<int> litRows() const {
        std::set<int> rows;
        const QImage& s = display.strip();
        // Dots are recognised by the current ForeColor, so those drawn before a colour change are
        // not counted.
        const QRgb fore = rgb(display.ForeColor());
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.pixel(x, y) == fore)
                    rows.insert(y);
        return rows;
    }
    bool stripIsBlank() const {
        const QImage& s = display.strip();
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.pixel(x, y) != rgb(display.BackColor()))
                    return false;
        return true;
    }
    // Every lit row lies in one of the cells that start at the given y.
    void expectCellsAt(std::initializer_list<int> ys) const {
        const std::set<int> rows = litRows();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_FALSE(rows.empty());
        for (int row : rows) {
            bool inside = false;
            // A cell spans rows y to y + 30. With cells 32 apart, row 31 belongs to neither
            // neighbour, and a dot there fails.
            for (int y : ys)
                inside = inside || (row >= y && row <= y + 30);
            EXPECT_TRUE(inside) << "dot row " << row << " outside the cells";
        }
        // The loop above accepts rows that all lie in one cell, so this one looks from the other
        // side and finds a cell that was not drawn.
        for (int y : ys) {
            bool any = false;
            for (int row : rows)
                any = any || (row >= y && row <= y + 30);
            EXPECT_TRUE(any) << "no dots in the cell at " << y;
        }
    }
};

TEST_F(ChimeiCtlTest, ANewDisplayIsBlankWithItsStartingProperties) {
    // The widget is 35 pixels wide, the window rectangle 36 and the strip 37, so the strip's last
    // two columns lie outside the widget.
    EXPECT_EQ(display.size(), QSize(35, 192));
    EXPECT_EQ(display.windowRect(), QRect(0, 0, 36, 192));
    EXPECT_EQ(display.strip().size(), QSize(37, 192));
    EXPECT_EQ(display.BackColor(), 0x404040u);
    EXPECT_EQ(display.windowBackColor(), 0x404040u);
    EXPECT_EQ(display.ForeColor(), 0x80C0FFu);
    EXPECT_EQ(display.Speed(), 5);
    EXPECT_EQ(display.ScrollStartWait(), 1500);
    EXPECT_EQ(display.Mode(), 2);
    EXPECT_EQ(display.FontMode(), 0);
    EXPECT_FALSE(display.FontBold());
    EXPECT_FALSE(display.ScrollStop());
    EXPECT_TRUE(stripIsBlank());
    EXPECT_FALSE(display.scrollTimerActive());
    EXPECT_TRUE(display.accessibleName().isEmpty());
}

TEST_F(ChimeiCtlTest, RestoreTakesTheDefaultsForMissingKeysAndKeepsTheWindowSize) {
    // The defaults for missing keys are not the starting values: the background goes from 0x404040
    // to 0x808080 and the text from 0x80C0FF to 0x00BEFF.
    display.restoreProperties({});
    EXPECT_EQ(display.BackColor(), 0x808080u);
    EXPECT_EQ(display.windowBackColor(), 0x808080u);
    EXPECT_EQ(display.ForeColor(), 0x00BEFFu);
    EXPECT_EQ(display.Speed(), 5);
    EXPECT_EQ(display.ScrollStartWait(), 1500);
    EXPECT_EQ(display.Mode(), 2);
    EXPECT_EQ(display.Appearance(), 1);
    EXPECT_EQ(display.FontMode(), 0);
    EXPECT_FALSE(display.FontBold());
    EXPECT_TRUE(stripIsBlank());

    // The panel's instance: its colour and a flat window, of unchanged size.
    display.restoreProperties({{QStringLiteral("ForeColor"), 0x80C0FFu}, {QStringLiteral("Appearance"), 0}});
    EXPECT_EQ(display.ForeColor(), 0x80C0FFu);
    EXPECT_EQ(display.Appearance(), 0);
    // Restoring Appearance 0 leaves the rectangle alone, whereas setAppearance(0) would shrink it
    // to 35 by 185.
    EXPECT_EQ(display.windowRect(), QRect(0, 0, 36, 192));
}

TEST_F(ChimeiCtlTest, SavedPropertiesRestoreIntoAnotherDisplay) {
    display.setBackColor(0x102030);
    display.setForeColor(0x00FFFF);
    display.setSpeed(12);
    // Too large for 16 bits, so a wait narrowed on its way through the map would come back
    // changed.
    display.setScrollStartWait(700000);
    display.setMode(0);
    display.setFontMode(3);
    display.setFontBold(true);
    const QVariantMap saved = display.saveProperties();
    // QVariantMap sorts its keys, which is why the expected list is alphabetical and not in the
    // order of the setters.
    EXPECT_EQ(QStringList(saved.keys()), (QStringList{"Appearance", "BackColor", "FontBold", "FontMode",
                                                      "ForeColor", "Mode", "ScrollStartWait", "Speed"}));
    ChimeiCtl_B other{clock};
    other.restoreProperties(saved);
    EXPECT_EQ(other.saveProperties(), saved);
    EXPECT_EQ(other.ScrollStartWait(), 700000);
    EXPECT_EQ(other.windowBackColor(), 0x102030u);
}

// Whole numbers are stored as int and colours as unsigned, whatever the member's width.
TEST_F(ChimeiCtlTest, SavedPropertiesKeepTheirStoredTypes) {
    const QVariantMap saved = display.saveProperties();
    // QVariant compares numbers of different types by value, so comparing two maps would not
    // notice a colour that had turned into an int. The metatype does.
    const std::array<std::pair<const char*, QMetaType>, 8> types{{
        {"BackColor", QMetaType::fromType<quint32>()},
        {"ForeColor", QMetaType::fromType<quint32>()},
        {"Speed", QMetaType::fromType<int>()},
        {"ScrollStartWait", QMetaType::fromType<int>()},
        {"Mode", QMetaType::fromType<int>()},
        {"Appearance", QMetaType::fromType<int>()},
        {"FontMode", QMetaType::fromType<int>()},
        {"FontBold", QMetaType::fromType<bool>()},
    }};
    // Stops a property that is saved but not listed here from going unchecked.
    ASSERT_EQ(saved.size(), static_cast<qsizetype>(types.size()));
    for (const auto& [key, type] : types)
        EXPECT_EQ(saved.value(QString::fromLatin1(key)).metaType(), type) << key;
}

TEST_F(ChimeiCtlTest, EverySetterReportsItsKey) {
    KeyLog log(display);
    display.setBackColor(1);
    display.setForeColor(2);
    display.setSpeed(3);
    display.setScrollStartWait(4);
    display.setMode(5);
    display.setAppearance(0);
    display.setFontMode(1);
    display.setFontBold(true);
    // Comparing the whole list also catches a setter that reports twice or reports a second key.
    EXPECT_EQ(log.keys, (QStringList{"BackColor", "ForeColor", "Speed", "ScrollStartWait", "Mode",
                                     "Appearance", "FontMode", "FontBold"}));
}

TEST_F(ChimeiCtlTest, SettingTheBackColorErasesTheName) {
    display.SetChimei(QStringLiteral("系統"));
    ASSERT_FALSE(stripIsBlank());
    display.setBackColor(0x0000FF);
    EXPECT_EQ(display.strip().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(display.windowBackColor(), 0x0000FFu);
    EXPECT_TRUE(stripIsBlank());
    EXPECT_TRUE(display.accessibleName().isEmpty());
    // The same name must be drawn again after the erase; skipping a name because it equals the
    // last one would leave the display blank.
    display.SetChimei(QStringLiteral("系統"));
    EXPECT_FALSE(stripIsBlank());
}

TEST_F(ChimeiCtlTest, TheAppearanceSetterErasesTheNameAndResizesTheWindow) {
    display.SetChimei(QStringLiteral("系統"));
    display.setAppearance(0);
    // The window starts at 36 by 192, a size that neither appearance gives: 0 makes it 35 by 185,
    // and 1 makes it 37 by 195, as does -1.
    EXPECT_EQ(display.windowRect(), QRect(0, 0, 35, 185));
    EXPECT_TRUE(stripIsBlank());
    display.setAppearance(1);
    EXPECT_EQ(display.windowRect(), QRect(0, 0, 37, 195));
    display.setAppearance(-1);
    EXPECT_EQ(display.windowRect(), QRect(0, 0, 37, 195));
}

TEST_F(ChimeiCtlTest, StillNamesStandCentred) {
    struct Case {
        QString name;
        qint16 mode;
        std::initializer_list<int> ys;
    };
    const Case cases[] = {
        {QStringLiteral("系"), 2, {80}},
        {QStringLiteral("本町"), 2, {48, 112}},
        {QStringLiteral("本町"), 0, {32, 128}},
        {QStringLiteral("系統選別中"), 2, {4, 42, 80, 118, 156}},
        {QStringLiteral("市役所前通"), 0, {4, 42, 80, 118, 156}},
        {QStringLiteral("中央郵便局前"), 2, {0, 32, 64, 96, 128, 160}},
    };
    // One display serves all cases, so dots left from the name before would be found too: a cell
    // at 80 lies between those at 48 and 112.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        display.setMode(c.mode);
        display.SetChimei(c.name);
        EXPECT_EQ(display.strip().height(), 192);
        EXPECT_EQ(display.stripTop(), 0.0f);
        EXPECT_FALSE(display.isScrolling());
        EXPECT_FALSE(display.scrollTimerActive());
        EXPECT_TRUE(display.ScrollStop());
        EXPECT_EQ(display.accessibleName(), c.name);
        expectCellsAt(c.ys);
    }
}

TEST_F(ChimeiCtlTest, TheOddLastByteIsDrawnOverTheFirstCellOfOne) {
    display.SetChimei(QStringLiteral("ABC"));
    QImage expected(37, 192, QImage::Format_RGB32);
    expected.fill(rgb(display.BackColor()));
    // Three bytes make one whole cell and a lone byte, both placed at y 80, so the expected
    // picture is the union of the two renderings.
    for (const QString& t : {QStringLiteral("AB"), QStringLiteral("C")})
        for (const QPoint& p : Dot16Glyph::render(t, 0, false).dots(2, 80))
            expected.setPixel(p, rgb(display.ForeColor()));
    EXPECT_EQ(display.strip(), expected);
}

TEST_F(ChimeiCtlTest, DrawDot16AddsDotsInTheCurrentColourAndChangesTheCallersDash) {
    QImage expected = display.strip();
    auto expect = [&](const QString& text, int y, quint32 colour) {
        for (const QPoint& p : Dot16Glyph::render(text, 0, false).dots(2, y))
            if (expected.valid(p))
                expected.setPixel(p, rgb(colour));
    };
    QString dash = QStringLiteral("ー");
    display.DrawDot16(2, 40, dash);
    // The horizontal long-vowel mark is swapped for a vertical stroke, and the swap is written
    // into the caller's string. Callers that need their text afterwards must pass a copy.
    EXPECT_EQ(dash, QStringLiteral("丨"));
    expect(QStringLiteral("丨"), 40, 0x80C0FF);

    // Two cells at one place: the union of their dots, each in the colour it was drawn in.
    QString a = QStringLiteral("A"), b = QStringLiteral("B");
    display.DrawDot16(2, 100, a);
    // Unlike setBackColor, this neither erases nor recolours what is drawn. Where A and B share a
    // dot the later green wins, so the expected image must be built in the same order.
    display.setForeColor(0x00FF00);
    display.DrawDot16(2, 100, b);
    EXPECT_EQ(a, QStringLiteral("A"));
    expect(QStringLiteral("A"), 100, 0x80C0FF);
    expect(QStringLiteral("B"), 100, 0x00FF00);

    // Dots that would fall off the strip are dropped.
    QString kei = QStringLiteral("系");
    // The cell would reach row 210, but the strip ends at row 191.
    display.DrawDot16(2, 180, kei);
    expect(QStringLiteral("系"), 180, 0x00FF00);
    EXPECT_EQ(display.strip(), expected);
}

TEST_F(ChimeiCtlTest, TheEmptyNameBlanksTheDisplay) {
    display.SetChimei(QStringLiteral("系統選別中"));
    display.SetChimei(QString());
    EXPECT_TRUE(stripIsBlank());
    EXPECT_EQ(display.stripTop(), 0.0f);
    EXPECT_TRUE(display.accessibleName().isEmpty());
    EXPECT_FALSE(display.scrollTimerActive());
}

TEST_F(ChimeiCtlTest, AnEmptyCellDrawsNothingAndClearsTheScratch) {
    QString kei = QStringLiteral("系");
    display.DrawDot16(2, 80, kei);
    const QImage drawn = display.strip();
    // Makes sure the scratch holds something before the empty cell, otherwise finding it white
    // afterwards would prove nothing.
    ASSERT_NE(display.scratch(), Dot16Glyph::renderScratch({}, GlyphFace::Gothic, false, {}));
    QString empty;
    display.DrawDot16(2, 0, empty);
    EXPECT_EQ(display.strip(), drawn);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(display.scratch().pixel(x, y), qRgb(255, 255, 255));
}

TEST_F(ChimeiCtlTest, ScreenReadersReadTheNameShown) {
    // The interface is fetched once and asked again after each change, so the name has to be read
    // live. Qt owns it, so it is not deleted here.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&display);
    ASSERT_NE(a, nullptr);
    display.SetChimei(QStringLiteral("系統選別中"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("系統選別中"));
    display.SetChimei(kLong);
    EXPECT_EQ(a->text(QAccessible::Name), kLong);
    display.SetChimei(QString());
    EXPECT_EQ(a->text(QAccessible::Name), QString());
}

TEST_F(ChimeiCtlTest, ASevenCellNameEntersFromBelowAfterThePauseAndComesBackAfterACycle) {
    display.SetChimei(kSeven);
    // SetChimei has returned; the pause is one wait of the timer.
    EXPECT_EQ(display.strip().height(), 224);
    // A top of 192, the window's height, puts the whole strip just below the visible part.
    EXPECT_EQ(display.stripTop(), 192.0f);
    EXPECT_TRUE(display.isScrolling());
    EXPECT_FALSE(display.ScrollStop());
    EXPECT_TRUE(display.scrollTimerActive());
    EXPECT_EQ(display.scrollTimerInterval(), 1500);
    EXPECT_EQ(display.accessibleName(), kSeven);
    expectCellsAt({0, 32, 64, 96, 128, 160, 192});

    clock.advance(1499ms);
    display.advanceScroll();
    EXPECT_EQ(display.stripTop(), 192.0f);
    // A tick that comes 1 ms early moves nothing and sets the timer for the remaining 1 ms.
    EXPECT_EQ(display.scrollTimerInterval(), 1);
    clock.advance(1ms);
    display.advanceScroll();
    EXPECT_EQ(display.stripTop(), 192.0f);
    EXPECT_GE(display.scrollTimerInterval(), 1); // the first frame of the grid
    EXPECT_LE(display.scrollTimerInterval(), 17);

    // 160 passes of Speed 5: 160 * 5 / 200 pixels.
    run(16ms);
    EXPECT_NEAR(display.stripTop(), 188.0f, 1e-3);
    run(1000ms);
    // 1000 ms are 10,000 passes of 0.025 pixel, or 250 pixels.
    EXPECT_NEAR(display.stripTop(), 188.0f - 250.0f, 0.01);

    // The cycle: 224 + 2 * 192 pixels at 0.025 a pass, 2432 ms in all; then the pause again.
    float lowest = display.stripTop();
    std::chrono::milliseconds moved = 1016ms;
    // The limit of 5000 ms keeps the test from hanging if the strip does not come back to 192.
    while (display.stripTop() != 192.0f && moved < 5000ms) {
        run(16ms);
        moved += 16ms;
        if (display.stripTop() != 192.0f)
            lowest = std::min(lowest, display.stripTop());
    }
    EXPECT_GE(moved, 2432ms);
    EXPECT_LE(moved, 2448ms);
    // The cycle ends at -416, where the bottom of the 224-pixel strip is 192 above the window. A
    // tick moves 4 pixels, so the last position seen before the return lies between -412 and -416.
    EXPECT_LT(lowest, -412.0f);
    EXPECT_GT(lowest, -416.0f);
    EXPECT_TRUE(display.isScrolling());
    // The pause counts from the pass that ended the cycle, which can lie up to a tick before now,
    // so the interval may already be below 1500.
    EXPECT_GT(display.scrollTimerInterval(), 1400);

    run(1440ms);
    EXPECT_EQ(display.stripTop(), 192.0f);
    run(160ms); // the pause ends within these, at 1500 ms after the pass that ended the cycle
    // After 1600 ms in all, the pause has been over for 100 to 116 ms, at 0.25 pixel per ms.
    EXPECT_LT(display.stripTop(), 192.0f - 0.25f * 100);
    EXPECT_GE(display.stripTop(), 192.0f - 0.25f * 116);
}

TEST_F(ChimeiCtlTest, WithoutAPauseTheNameReentersAtOnce) {
    display.setScrollStartWait(0);
    display.setSpeed(200); // a pixel a pass
    display.SetChimei(kSeven);
    // No time has passed, so this tick only ends the zero pause and starts the movement from 192.
    display.advanceScroll();
    EXPECT_EQ(display.stripTop(), 192.0f);
    // 608 passes make a cycle; 700 passes later the strip is 92 pixels into the next one.
    clock.advance(70ms);
    // 70 ms is less than the 100 ms a single tick may make up, so all 700 passes count, across the
    // end of a cycle.
    display.advanceScroll();
    EXPECT_NEAR(display.stripTop(), 100.0f, 1e-3);
}

TEST_F(ChimeiCtlTest, ALongNameFollowedByAShortOneEndsTheScroll) {
    display.SetChimei(kLong);
    run(3000ms);
    ASSERT_LT(display.stripTop(), 192.0f);
    display.SetChimei(QStringLiteral("本町"));
    EXPECT_EQ(display.stripTop(), 0.0f);
    EXPECT_EQ(display.strip().height(), 192);
    EXPECT_FALSE(display.isScrolling());
    EXPECT_FALSE(display.scrollTimerActive());
    EXPECT_TRUE(display.ScrollStop());
    // Lets time and ticks go by to show that nothing of the old scroll still moves the short name.
    run(1000ms);
    EXPECT_EQ(display.stripTop(), 0.0f);
    expectCellsAt({48, 112});
}

TEST_F(ChimeiCtlTest, AnEmptyNameLeavesTheScrollRunningOverTheBlankStrip) {
    display.SetChimei(kLong);
    // Movement counts from 1500 ms even though the nearest tick falls at 1504 ms, so the remaining
    // 500 ms give exactly 125 pixels.
    run(2000ms);
    display.SetChimei(QString());
    EXPECT_TRUE(stripIsBlank());
    // The shown top is set to 0 while the scroll keeps its own position, so the next ticks take
    // the top to 42 and not to -25.
    EXPECT_EQ(display.stripTop(), 0.0f);
    EXPECT_EQ(display.strip().height(), 384);
    EXPECT_TRUE(display.isScrolling());
    // The scroll moves on from where it was, over nothing.
    run(100ms);
    EXPECT_NEAR(display.stripTop(), 192.0f - 125.0f - 25.0f, 1e-3);
    EXPECT_TRUE(stripIsBlank());
    display.SetChimei(QStringLiteral("系"));
    EXPECT_FALSE(display.isScrolling());
    EXPECT_EQ(display.stripTop(), 0.0f);
}

// The top of the strip over a run of ticks.
std::vector<float> trajectory(ChimeiCtl_B& d, FakeMonotonicClock& clock, int ticks) {
    std::vector<float> tops;
    for (int i = 0; i < ticks; ++i) {
        clock.advance(16ms);
        d.advanceScroll();
        tops.push_back(d.stripTop());
    }
    return tops;
}

TEST_F(ChimeiCtlTest, LongNamesInARowKeepOneScrollAndLeaveNothingBehind) {
    for (int i = 0; i < 100; ++i) {
        display.SetChimei(kLong + QString::number(i % 10));
        // The call returned with its scroll still to run: no scroll runs inside another.
        ASSERT_TRUE(display.isScrolling());
        ASSERT_EQ(display.stripTop(), 192.0f);
        ASSERT_EQ(display.scrollTimerInterval(), 1500);
        // The extra 0 to 222 ms make the next name arrive at seven different points of the running
        // scroll.
        run(std::chrono::milliseconds(1500 + 37 * (i % 7)));
    }
    display.SetChimei(kLong);
    FakeMonotonicClock freshClock;
    ChimeiCtl_B fresh{freshClock};
    fresh.SetChimei(kLong);
    // 400 ticks are 6400 ms: a pause of 1500, a cycle of 768 pixels in 3072, a second pause until
    // 6072, and the start of another cycle. The clocks stand at different times, so only time
    // since SetChimei may matter.
    EXPECT_EQ(trajectory(display, clock, 400), trajectory(fresh, freshClock, 400));
}

// Ticks when the display's own timer would fire: one interval after the tick or change that
// started it.
struct TimerDriven {
    ChimeiCtl_B& d;
    FakeMonotonicClock& clock;
    // Reads d and clock, so it must be declared after them. Create the object once SetChimei has
    // started the timer, or the first interval is not the display's.
    std::chrono::nanoseconds due = clock.t + std::chrono::milliseconds(d.scrollTimerInterval());
    int ticks = 0;
    int ticksAbove = 0; // ticks that found the strip above the window

    // Must follow a change made outside runUntil that restarts the display's timer; otherwise the
    // next tick comes at the old due time.
    void restarted() { due = clock.t + std::chrono::milliseconds(d.scrollTimerInterval()); }
    void runUntil(std::chrono::nanoseconds until) {
        while (due <= until) {
            clock.t = due;
            ++ticks;
            // Counted before the tick, since the question is where the tick found the strip, not
            // where it leaves it.
            ticksAbove += d.stripTop() + static_cast<float>(d.stripHeight()) <= 0;
            d.advanceScroll();
            restarted();
        }
        // The clock ends at the given time even if the next tick is due later; that tick stays
        // pending for the next call.
        clock.t = until;
    }
};

// Ticks every frame, and once more at the given virtual time.
void runFrames(ChimeiCtl_B& d, FakeMonotonicClock& clock, std::chrono::nanoseconds until) {
    // The strict comparison leaves a last step of at most 16 ms, so the final tick falls exactly
    // on the requested time.
    while (clock.t + 16ms < until) {
        clock.advance(16ms);
        d.advanceScroll();
    }
    clock.t = until;
    d.advanceScroll();
}

TEST_F(ChimeiCtlTest, WhileTheStripIsAboveTheWindowOneWaitReplacesTheFrames) {
    for (const bool speedChange : {false, true}) {
        SCOPED_TRACE(speedChange ? "with a speed change above the window" : "at one speed");
        FakeMonotonicClock timerClock, frameClock;
        ChimeiCtl_B onTimer{timerClock}, onFrames{frameClock};
        for (ChimeiCtl_B* d : {&onTimer, &onFrames}) {
            d->setScrollStartWait(200);
            d->SetChimei(kSeven);
        }
        // Cycles of 608 pixels at 0.025 a pass, with their pauses; the speed changes 300 ms after
        // the strip has left the window the first time, between two ticks of the timer.
        const auto start = timerClock.t;
        // The pause takes 200 ms. Leaving the window takes 192 + 224 = 416 pixels, or 1664 ms at
        // 0.25 pixel per ms. A further 300 ms is well short of the 768 ms the strip stays above.
        const std::chrono::nanoseconds change = 200ms + 1664ms + 300ms;
        TimerDriven timer{onTimer, timerClock};
        timer.runUntil(start + change);
        runFrames(onFrames, frameClock, start + change);
        ASSERT_LT(onFrames.stripTop() + 224, 0.0f);
        if (speedChange) {
            onTimer.setSpeed(9);
            // The long wait was reckoned for the old speed, so the due time is taken again from
            // the interval set after the change.
            timer.restarted();
            onFrames.setSpeed(9);
        }
        timer.runUntil(start + 6s);
        // The timer's last tick may lie before the six seconds are up; this one brings the display
        // to the same instant as the other.
        onTimer.advanceScroll();
        runFrames(onFrames, frameClock, start + 6s);
        // Virtual time decides every pass: both stand at the same place.
        EXPECT_EQ(onTimer.stripTop(), onFrames.stripTop());
        EXPECT_LE(timer.ticksAbove, 6); // about 490 frames would have been painted there
    }
}

TEST_F(ChimeiCtlTest, WhileTheStripMovesItsFramesComeSixtyASecond) {
    display.setScrollStartWait(0);
    display.setSpeed(2); // 12 cells at 1.6 pixels a frame: in the window for over 5 s
    display.SetChimei(kLong);
    TimerDriven timer{display, clock};
    const auto start = clock.t;
    // Leaves the ticks of the start out of the count.
    timer.runUntil(start + 100ms);
    const int before = timer.ticks;
    timer.runUntil(start + 3100ms);
    // Three seconds at sixty a second are 180 ticks, give or take one at the edges. A fixed
    // interval of 16 ms would give about 187 and one of 17 ms about 176, so the intervals have to
    // vary.
    EXPECT_GE(timer.ticks - before, 179);
    EXPECT_LE(timer.ticks - before, 181);
    EXPECT_EQ(timer.ticksAbove, 0);
}

TEST_F(ChimeiCtlTest, ASpeedOfZeroBecomesOneWhenTheScrollStarts) {
    display.setSpeed(0);
    display.SetChimei(kSeven);
    EXPECT_EQ(display.Speed(), 0);
    // Connected after setSpeed(0), so the one key in the log comes from the correction made when
    // the scroll starts.
    KeyLog log(display);
    run(1500ms);
    EXPECT_EQ(display.Speed(), 1);
    EXPECT_EQ(log.keys, QStringList{QStringLiteral("Speed")});
    run(1000ms); // 10 000 passes of 1/200 pixel
    EXPECT_NEAR(display.stripTop(), 142.0f, 0.01);
}

TEST_F(ChimeiCtlTest, ASpeedChangeTakesEffectAtTheNextPass) {
    display.SetChimei(kLong);
    run(1500ms);
    run(160ms);
    const float before = display.stripTop();
    display.setSpeed(20);
    run(16ms);
    // The change falls on a tick, so all 160 passes of the next 16 ms run at 20 / 200 = 0.1 pixel.
    EXPECT_NEAR(display.stripTop(), before - 16.0f, 1e-3);
}

TEST_F(ChimeiCtlTest, AHeldThreadHaltsTheScrollRatherThanJumpingIt) {
    display.SetChimei(kLong);
    run(1600ms);
    const float before = display.stripTop();
    clock.advance(10s);
    display.advanceScroll();
    // The full 10 s would have moved the strip 2500 pixels; the cap allows 1000 passes of 0.025.
    EXPECT_NEAR(display.stripTop(), before - 25.0f, 1e-3); // at most 100 ms of passes
}

TEST_F(ChimeiCtlTest, ANewNameFromAReactionToTheSpeedChangeEndsTheOldScrollCleanly) {
    display.setSpeed(0);
    display.SetChimei(kLong);
    // The correction of Speed from 0 to 1 reports its key from inside advanceScroll, so SetChimei
    // runs in the middle of a tick. The rest of that tick must not move the new strip or shorten
    // its pause.
    QObject::connect(&display, &ChimeiCtl_B::PropertyChanged, &display, [&] { display.SetChimei(kSeven); });
    run(1500ms);
    EXPECT_TRUE(display.isScrolling());
    EXPECT_EQ(display.strip().height(), 224);
    EXPECT_EQ(display.stripTop(), 192.0f);
    EXPECT_EQ(display.scrollTimerInterval(), 1500);
}

TEST_F(ChimeiCtlTest, ThePaintedWindowShowsThePartOfTheStripInsideIt) {
    display.setBackColor(0x202020);
    display.SetChimei(kLong);
    // During the pause the window shows only its background.
    QImage shot = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The pixel-by-pixel comparison needs a grab at a device pixel ratio of 1; at another ratio
    // this stops the test first.
    ASSERT_EQ(shot.size(), QSize(35, 192));
    for (int y = 0; y < 192; y += 7)
        for (int x = 0; x < 35; ++x)
            ASSERT_EQ(shot.pixel(x, y), rgb(0x202020));
    run(1500ms);
    // 2000 ms move the strip 500 pixels, from 192 to -308. Its bottom is then at 76, so the window
    // shows both strip and background, which the assertions below make sure of.
    run(2000ms);
    // The top can be a fraction of a pixel; the painted strip is expected at the rounded row.
    const int top = qRound(display.stripTop());
    ASSERT_LT(top, 0);
    shot = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int bottom = top + display.strip().height();
    ASSERT_GT(bottom, 0);
    ASSERT_LT(bottom, 192);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 35; ++x)
            ASSERT_EQ(shot.pixel(x, y), y < bottom ? display.strip().pixel(x, y - top) : rgb(0x202020))
                << x << "," << y;
}

} // namespace
