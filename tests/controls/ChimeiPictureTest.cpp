#include "FakeMonotonicClock.h"
#include "PaintCounter.h"
#include "companion/ByteString.h"
#include "controls/ChimeiCtlB.h"
#include "controls/ChimeiLayout.h"
#include "controls/Dot16Glyph.h"
#include "controls/GlyphFaces.h"
#include "platform/Cp932.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

QRgb rgb(quint32 bbggrr) {
    return qRgb(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                static_cast<int>((bbggrr >> 16) & 0xFF));
}

// The strip drawn whole, as one image, with every cell rendered through the font machinery:
// one DrawDot16 for every byte of the name.
QImage wholeStrip(const QString& name, qint16 mode, qint16 fontMode, bool bold, QRgb back, QRgb fore) {
    const int n = LenB_ASCII(name);
    const ChimeiLayout layout = ChimeiLayout::forName(n, mode);
    QImage strip(37, layout.stripHeight, QImage::Format_RGB32);
    strip.fill(back);
    for (int i = 1; i <= n; ++i) {
        const QString cell =
            i <= layout.drawnCells() ? Cp932::decode(MidB_ASCII(name, 2 * i - 1, 2)) : QString();
        for (const QPoint& p : Dot16Glyph::render(cell, fontMode, bold).dots(2, layout.cellY(i)))
            if (strip.valid(p))
                strip.setPixel(p, fore);
    }
    return strip;
}

// The window over the strip whose top is at the given row.
QImage windowOver(const QImage& strip, int top, const QRect& window, QRgb back) {
    QImage shot(35, 192, QImage::Format_RGB32);
    shot.fill(Qt::magenta);
    QPainter painter(&shot);
    painter.fillRect(window, back);
    const QRect placed(QPoint(0, top), strip.size());
    const QRect shown = placed.intersected(window);
    if (!shown.isEmpty())
        painter.drawImage(shown.topLeft(), strip, shown.translated(-placed.topLeft()));
    return shot;
}

struct Look {
    qint16 mode;
    qint16 fontMode;
    bool bold;
    qint16 appearance; // -1 leaves the window as created
};

class ChimeiPictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installGlyphFaceSubstitutions(); }

    // Shows the name and compares the painted window with the whole-strip picture at every
    // frame of one scroll cycle (or once, for a still name).
    // With a name before it, that one is scrolled and painted first: nothing of its picture may
    // remain in what the new one shows.
    void expectSamePicture(const QString& name, const Look& look, const QString& before = {}) {
        SCOPED_TRACE(name.left(16).toStdString() + " mode " + std::to_string(look.mode) + " font " +
                     std::to_string(look.fontMode) + (look.bold ? " bold" : "") + " appearance " +
                     std::to_string(look.appearance));
        FakeMonotonicClock clock;
        ChimeiCtl_B display{clock};
        if (look.appearance >= 0)
            display.setAppearance(look.appearance);
        display.setBackColor(0x203040);
        display.setForeColor(0x10E0F0);
        display.setMode(look.mode);
        display.setFontMode(look.fontMode);
        display.setFontBold(look.bold);
        display.setScrollStartWait(0);
        display.setSpeed(46); // 36.8 pixels a frame: every fraction of a pixel comes round
        if (!before.isEmpty()) {
            display.SetChimei(before);
            for (int frame = 0; frame < 12; ++frame) {
                clock.advance(16ms);
                display.advanceScroll();
                display.grab();
            }
        }
        display.SetChimei(name);
        display.setForeColor(0xFF0000); // dots already drawn keep their colour
        const QImage strip =
            wholeStrip(name, look.mode, look.fontMode, look.bold, rgb(0x203040), rgb(0x10E0F0));
        ASSERT_EQ(display.stripHeight(), strip.height());
        const QRect window = display.windowRect().intersected(display.rect());
        // One cycle moves the strip its height and two window heights.
        const int frames = display.isScrolling() ? static_cast<int>((strip.height() + 384) / 36.8) + 2 : 1;
        for (int frame = 0; frame < frames; ++frame) {
            const QImage expected =
                windowOver(strip, qRound(display.stripTop()), display.windowRect(), rgb(0x203040));
            const QImage shot = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int y = window.top(); y <= window.bottom(); ++y)
                for (int x = window.left(); x <= window.right(); ++x)
                    ASSERT_EQ(shot.pixel(x, y), expected.pixel(x, y))
                        << "pixel " << x << "," << y << " with the strip's top at " << display.stripTop();
            clock.advance(16ms);
            display.advanceScroll();
        }
    }
};

QString longName() {
    QString name;
    for (int i = 0; i < 6; ++i)
        name +=
            QStringLiteral("（東京）ー「駅」→。、申山ＭMAB") + QString::number(i) + QStringLiteral("ｱｲｳ～＝");
    return name;
}

TEST_F(ChimeiPictureTest, StillNamesLookAsTheWholeStripDid) {
    const QString names[] = {
        "系", "A", "ABC", "本町", "ｱｲｳ", "系統選別中", "中央郵便局前", "中央郵便局前X", "「駅」→。", "AあB"};
    for (const QString& name : names)
        for (const Look& look : {Look{2, 0, false, -1}, Look{0, 2, true, 0}, Look{1, 4, false, 1}})
            expectSamePicture(name, look);
}

TEST_F(ChimeiPictureTest, ScrollingNamesLookAsTheWholeStripDidAtEveryFrame) {
    const QString names[] = {"東京駅八重洲口", "東京駅八重洲口A", "市立総合病院前北口停留所", longName()};
    for (const QString& name : names)
        for (qint16 fontMode = 0; fontMode <= 4; ++fontMode)
            expectSamePicture(name, Look{2, fontMode, fontMode == 3, static_cast<qint16>(fontMode % 2)});
}

TEST_F(ChimeiPictureTest, ANewNameReplacesTheScrollingOneWholly) {
    expectSamePicture(QStringLiteral("市立総合病院前北口停留所"), Look{2, 0, false, -1}, longName());
    expectSamePicture(QStringLiteral("本町"), Look{2, 0, false, -1}, longName());
    expectSamePicture(longName(), Look{2, 2, true, 1}, QStringLiteral("東京駅八重洲口"));
}

TEST_F(ChimeiPictureTest, CharactersWithoutACodeAndStraddledPairsDrawAsTheirBytes) {
    // An emoji is one '?' byte; "A" then "あ" puts a lead byte at the end of the first cell.
    const QString name =
        QStringLiteral("AあいうえおかきくけこA") + QChar(0xD83D) + QChar(0xDE8C) + QStringLiteral("系");
    expectSamePicture(name, Look{2, 0, false, -1});
    expectSamePicture(name, Look{2, 2, false, -1});
}

// Paints the display receives while the scroll runs.
TEST_F(ChimeiPictureTest, AStripWhollyOutsideTheWindowIsNotRepainted) {
    FakeMonotonicClock clock;
    ChimeiCtl_B display{clock};
    display.setScrollStartWait(0);
    display.setSpeed(200); // 160 pixels a frame
    display.setSpeed(20);
    display.show();
    PaintCounter counter;
    display.installEventFilter(&counter);
    int frames = 0;
    QObject::connect(&display, &ChimeiCtl_B::frameShown, [&frames] { ++frames; });
    display.SetChimei(QStringLiteral("東京駅八重洲口")); // 224 pixels: a cycle of 608
    QCoreApplication::processEvents();
    int framesAbove = 0, framesInside = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int before = qRound(display.stripTop());
        counter.paints = 0;
        frames = 0;
        clock.advance(16ms);
        display.advanceScroll();
        QCoreApplication::processEvents();
        const int after = qRound(display.stripTop());
        const bool outside = [&](int top) { return top + 224 <= 0 || top >= 192; }(before) &&
                             (after + 224 <= 0 || after >= 192);
        SCOPED_TRACE(std::to_string(before) + " to " + std::to_string(after));
        // A frame goes straight to the screen: no paint of the widget as well.
        EXPECT_EQ(counter.paints, 0);
        if (outside) {
            ++framesAbove;
            EXPECT_EQ(frames, 0);
        } else if (before != after) {
            ++framesInside;
            EXPECT_EQ(frames, 1);
        }
    }
    EXPECT_GT(framesAbove, 5);
    EXPECT_GT(framesInside, 20);
}

// What the window's surface holds over the display's place, as the screen shows it.
QImage onScreen(QWidget& top, const QRect& area) {
    return top.screen()
        ->grabWindow(top.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Frames that go straight to the screen must look as the widgets would paint them, also where
// another widget lies over the display or its parent clips it, and the frame must leave them be.
TEST_F(ChimeiPictureTest, ScrollFramesOnTheScreenAreWhatTheWidgetsPaint) {
    enum class Around {
        Nothing,
        AWidgetUnder,
        AFilledWidgetOver,
        ALabelOver,
        ALabelOverTheParent,
        AShortParent
    };
    for (const Around around : {Around::Nothing, Around::AWidgetUnder, Around::AFilledWidgetOver,
                                Around::ALabelOver, Around::ALabelOverTheParent, Around::AShortParent}) {
        SCOPED_TRACE(static_cast<int>(around));
        FakeMonotonicClock clock;
        // Every pixel of the window is painted: a part that nothing paints holds whatever memory its
        // backing store was given, often the pixels of the case before.
        QWidget top;
        top.setAutoFillBackground(true);
        QPalette back = top.palette();
        back.setColor(QPalette::Window, Qt::darkCyan);
        top.setPalette(back);
        top.resize(120, 240);
        auto* surface = new QWidget(&top);
        surface->setGeometry(10, 10, 100, around == Around::AShortParent ? 150 : 220);
        if (around == Around::AWidgetUnder) {
            auto* under = new QWidget(surface); // made before the display: beneath it
            under->setAutoFillBackground(true);
            under->setGeometry(30, 40, 20, 20);
        }
        auto* display = new ChimeiCtl_B(clock, surface);
        display->move(25, 15);
        if (around == Around::AFilledWidgetOver) {
            auto* over = new QWidget(surface);
            over->setAutoFillBackground(true);
            over->setGeometry(20, 100, 30, 10);
        }
        if (around == Around::ALabelOver || around == Around::ALabelOverTheParent) {
            // Letters on no background of their own.
            auto* label = new QLabel(QStringLiteral("||||"), around == Around::ALabelOver ? surface : &top);
            label->setStyleSheet(QStringLiteral("color: magenta"));
            // Over the parent, its left end over the display's right edge.
            label->setGeometry(around == Around::ALabelOver ? QRect(40, 90, 30, 20) : QRect(64, 90, 30, 20));
        }
        display->setScrollStartWait(0);
        display->setSpeed(20); // 16 pixels a frame
        top.show();
        display->SetChimei(QStringLiteral("東京駅八重洲口"));
        QCoreApplication::processEvents();
        const QRect area(display->mapTo(&top, QPoint()), display->size());
        for (int frame = 0; frame < 20; ++frame) {
            clock.advance(16ms);
            display->advanceScroll();
            SCOPED_TRACE("the strip's top at " + std::to_string(display->stripTop()));
            ASSERT_EQ(onScreen(top, area), top.grab(area).toImage().convertToFormat(QImage::Format_RGB32));
        }
    }
}

// A scaled panel draws its 1x surface through a scene: the scroll's frames must reach it.
TEST_F(ChimeiPictureTest, TheFramesOfAScrollInsideAScaledPanelReachItsScene) {
    FakeMonotonicClock clock;
    QWidget surface;
    surface.resize(100, 200);
    auto* display = new ChimeiCtl_B(clock, &surface);
    display->setScrollStartWait(0);
    display->setSpeed(20); // 16 pixels a frame
    QGraphicsScene scene;
    QGraphicsProxyWidget* proxy = scene.addWidget(&surface);
    display->setHostScene(&scene);
    int changes = 0;
    QObject::connect(&scene, &QGraphicsScene::changed, &scene, [&] { ++changes; });
    display->SetChimei(QStringLiteral("東京駅八重洲口"));
    QCoreApplication::processEvents();
    for (int frame = 0; frame < 4; ++frame) {
        changes = 0;
        clock.advance(16ms);
        display->advanceScroll();
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        EXPECT_GE(changes, 1) << "frame " << frame << ", the strip's top at " << display->stripTop();
    }
    proxy->setWidget(nullptr); // the scene would delete the surface with its proxy
}

TEST_F(ChimeiPictureTest, ANameOfTheLongestLengthScrollsItsWholeLengthAndComesBack) {
    FakeMonotonicClock clock;
    ChimeiCtl_B display{clock};
    display.setScrollStartWait(0);
    display.setSpeed(32767); // about 164 pixels a pass
    QString name(32767, QChar(u'系'));
    name += QStringLiteral("A"); // 65,535 bytes
    display.SetChimei(name);
    EXPECT_EQ(display.accessibleName(), name);
    // The cycle ends at the first pass whose top has the strip's bottom a window height above.
    const int height = 32 * 32767;
    double p = 192;
    int passes = 0;
    while (static_cast<float>(p) + static_cast<float>(height) > -192.0f) {
        p -= 32767 / 200.0;
        ++passes;
    }
    int passesSeen = 0;
    float lowest = 192;
    clock.advance(100us); // one pass at a time
    display.advanceScroll();
    while (display.stripTop() != 192.0f && passesSeen < passes + 10) {
        lowest = std::min(lowest, display.stripTop());
        ++passesSeen;
        clock.advance(100us);
        display.advanceScroll();
    }
    EXPECT_EQ(passesSeen + 1, passes);
    EXPECT_FLOAT_EQ(lowest, static_cast<float>(192 - (passes - 1) * (32767 / 200.0)));
    EXPECT_EQ(display.stripHeight(), height);
}

} // namespace
