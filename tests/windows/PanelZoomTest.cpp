#include "../controls/FakeMonotonicClock.h"
#include "ControlPanelControls.h"
#include "FakeApplication.h"
#include "PaintCounter.h"
#include "PanelWindowControls.h"
#include "app/CommandLine.h"
#include "controls/ChimeiCtlB.h"
#include "controls/QDegit.h"
#include "platform/SettingsWriter.h"
#include "windows/Form1.h"
#include "windows/PanelLayout.h"
#include "windows/PanelScaler.h"
#include "windows/ScreenFit.h"
#include "windows/frmCtl.h"

#include <QApplication>
#include <QDataStream>
#include <QDialog>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

class PanelZoomTest : public FakeApplicationTest {
protected:
    Form1& panel = app.panel();

    void SetUp() override {
        fake.screen.rect = QRect(0, 0, 3840, 2160); // room for 4x
        app.start();
        // Something lit on the panel, so that the comparison sees digits and labels.
        for (int i = 1; i <= 70; ++i)
            controls(panel).Degit[static_cast<std::size_t>(i)]->setValue(i * 37);
        QApplication::processEvents();
    }
    QImage shown() {
        // A label repaints a turn of the loop after the panel moves into the scaler.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Each pixel of the zoomed window is the 1x pixel it covers: dots stay square, nothing is smoothed.
void expectScaledCopy(const QImage& zoomed, const QImage& one, int zoom, QPoint offset = {}) {
    ASSERT_GE(zoomed.width(), offset.x() + one.width() * zoom);
    ASSERT_GE(zoomed.height(), offset.y() + one.height() * zoom);
    int wrong = 0;
    for (int y = 0; y < one.height() * zoom; ++y)
        for (int x = 0; x < one.width() * zoom; ++x)
            if (zoomed.pixel(offset.x() + x, offset.y() + y) != one.pixel(x / zoom, y / zoom)) {
                if (wrong == 0)
                    ADD_FAILURE() << "at " << x << "," << y << " " << std::hex
                                  << zoomed.pixel(offset.x() + x, offset.y() + y) << " vs "
                                  << one.pixel(x / zoom, y / zoom);
                ++wrong;
            }
    EXPECT_EQ(wrong, 0) << "zoom " << zoom;
}

TEST_F(PanelZoomTest, AZoomedPanelIsTheOneTimesPictureScaledPixelForPixel) {
    const QImage one = shown();
    ASSERT_EQ(one.size(), QSize(755, 307));
    for (int zoom : {2, 4, 3}) {
        app.setPanelZoom(zoom);
        EXPECT_EQ(panel.size(), QSize(755 * zoom, 307 * zoom));
        expectScaledCopy(shown(), one, zoom);
    }
    // A change at 1x shows scaled at once.
    app.setPanelZoom(2);
    controls(panel).Degit[1]->setValue(8888);
    controls(panel).lblSeiriNum[5]->setText(QStringLiteral("99"));
    const QImage zoomed = shown();
    app.setPanelZoom(1);
    const QImage changed = shown();
    EXPECT_NE(changed, one);
    expectScaledCopy(zoomed, changed, 2);
    EXPECT_EQ(panel.size(), QSize(755, 307));
}

// The panel grows no larger than its screen shows: on 1920 × 1080, twice its width is the most.
TEST_F(PanelZoomTest, TheZoomStopsAtTheScreensSize) {
    fake.screen.rect = QRect(0, 0, 1920, 1080);
    for (const auto& [asked, shown] : {std::pair{4, 2}, std::pair{3, 2}, std::pair{2, 2}, std::pair{1, 1}}) {
        app.setPanelZoom(asked);
        EXPECT_EQ(panel.zoom(), shown) << asked;
    }
    fake.screen.available = QRect(0, 0, 1000, 700); // a small screen still shows 1x
    app.setPanelZoom(2);
    EXPECT_EQ(panel.zoom(), 1);
}

// The zoom starts from what the window shows at 1x: a change made just before, not drawn yet,
// is drawn first and is in the zoomed picture.
TEST_F(PanelZoomTest, AChangeNotYetDrawnAtOneTimesIsInTheZoomedPicture) {
    shown();
    controls(panel).Degit[7]->setValue(5555);
    controls(panel).lblSeiriNum[9]->setText(QStringLiteral("77"));
    controls(panel).ChimeiCtl->SetChimei(QStringLiteral("市役所前"));
    app.setPanelZoom(2);
    const QImage zoomed = shown();
    app.setPanelZoom(1);
    expectScaledCopy(zoomed, shown(), 2);
}

// Paints a widget receives.
// A zoom from 1x starts from the picture the window shows and draws nothing; full screen draws the
// 1x panel once, however many turns of the loop the switch takes; a switch that keeps the panel
// scaled draws nothing new.
TEST_F(PanelZoomTest, ASwitchRendersThePanelOnce) {
    const auto zoomTo = [this](int zoom) { return [this, zoom] { app.setPanelZoom(zoom); }; };
    const auto fullScreen = [this] {
        QApplication::setActiveWindow(&panel);
        QTest::keyClick(&panel, Qt::Key_F11);
    };
    struct Case {
        const char* name;
        int fromZoom;
        std::function<void()> press;
        int renders;
    };
    const Case cases[] = {
        {"1x to 2x", 1, zoomTo(2), 0},
        {"1x to 4x", 1, zoomTo(4), 0},
        {"2x to 3x", 2, zoomTo(3), 0},
        {"full screen from 1x", 1, fullScreen, 1},
        {"full screen from 2x", 2, fullScreen, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.setFullScreen(false);
        app.setPanelZoom(c.fromZoom);
        shown();
        PaintCounter counter;
        panel.panelSurface().installEventFilter(&counter);
        c.press();
        for (int turn = 0; turn < 5; ++turn)
            QApplication::processEvents();
        panel.panelSurface().removeEventFilter(&counter);
        EXPECT_EQ(counter.paints, c.renders);
    }
}

// A frame of the scroll inside a scaled panel is drawn straight into the scaler's picture, as the
// display paints itself, and reported as changed; nothing is repainted for it.
TEST(PanelScalerTest, ScrollFramesGoIntoThePictureWithoutARepaint) {
    using namespace std::chrono_literals;
    FakeMonotonicClock clock;
    QWidget surface;
    surface.resize(200, 260);
    auto* display = new ChimeiCtl_B(clock, &surface);
    display->move(30, 20);
    display->setScrollStartWait(0);
    display->setSpeed(20); // 16 pixels a frame
    PanelScaler scaler(surface);
    display->setHostScene(&scaler.scene()); // as the panel tells it when it shows itself scaled
    std::vector<QRect> changes;
    QObject::connect(&scaler, &PanelScaler::changed,
                     [&changes](const QRect& area) { changes.push_back(area); });
    display->SetChimei(QStringLiteral("東京駅八重洲口"));
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    PaintCounter counter;
    display->installEventFilter(&counter);
    const QRect place(display->pos(), display->size());
    int frames = 0;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        changes.clear();
        counter.paints = 0;
        clock.advance(16ms);
        display->advanceScroll();
        EXPECT_EQ(counter.paints, 0);
        if (changes.empty())
            continue;
        ++frames;
        EXPECT_EQ(changes.front(), place);
        display->removeEventFilter(&counter);
        EXPECT_EQ(scaler.image().copy(place),
                  display->grab().toImage().convertToFormat(QImage::Format_RGB32));
        display->installEventFilter(&counter);
    }
    EXPECT_GT(frames, 8);
}

// A change of the zoomed panel goes straight to the window's surface: what the screen shows is the
// 1x picture scaled.
TEST_F(PanelZoomTest, WhatReachesTheScreenIsTheOneTimesPictureScaled) {
    const QImage one = shown();
    app.setPanelZoom(3);
    shown();
    controls(panel).Degit[12]->setValue(4321);
    controls(panel).lblSeiriNum[40]->setText(QStringLiteral("88"));
    shown();
    const QImage screen =
        panel.screen()->grabWindow(panel.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    app.setPanelZoom(1);
    const QImage changed = shown();
    EXPECT_NE(changed, one);
    expectScaledCopy(screen, changed, 3);
}

// A frame of a scrolling name writes only the dots that changed to the window's surface: frame
// after frame, without a repaint between, the screen shows the 1x picture scaled.
TEST_F(PanelZoomTest, AScrollingNameReachesTheScreenAsTheOneTimesPictureScaled) {
    using namespace std::chrono_literals;
    FakeMonotonicClock clock;
    ChimeiCtl_B& display = *controls(panel).ChimeiCtl;
    display.useClock(clock);
    display.setScrollStartWait(0);
    display.setSpeed(20); // 16 pixels a frame
    for (int zoom : {2, 3}) {
        SCOPED_TRACE(zoom);
        app.setPanelZoom(zoom);
        panel.setStopName(QStringLiteral("市立総合病院前北口停留所東行き乗り場"));
        shown();
        int frames = 0;
        for (int frame = 0; frame < 12; ++frame) {
            QObject::connect(
                &display, &ChimeiCtl_B::frameShown, &panel, [&frames] { ++frames; },
                Qt::SingleShotConnection);
            clock.advance(16ms);
            display.advanceScroll();
            const QImage screen =
                panel.screen()->grabWindow(panel.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage one = panel.panelSurface().grab().toImage().convertToFormat(QImage::Format_RGB32);
            expectScaledCopy(screen, one, zoom);
        }
        EXPECT_GT(frames, 8);
    }
}

TEST_F(PanelZoomTest, ZoomStaysWithinOneToFour) {
    app.setPanelZoom(9);
    EXPECT_EQ(panel.zoom(), 4);
    app.setPanelZoom(0);
    EXPECT_EQ(panel.zoom(), 1);
}

TEST_F(PanelZoomTest, TheWindowShapeScalesWithTheZoom) {
    app.setPanelZoom(3);
    const QRegion mask = panel.mask();
    for (QPoint cut : {QPoint(0, 0), QPoint(2, 2), QPoint(3 * 755 - 1, 0), QPoint(0, 3 * 307 - 1),
                       QPoint(3 * 755 - 3, 3 * 307 - 3)})
        EXPECT_FALSE(mask.contains(cut)) << cut.x() << "," << cut.y();
    for (QPoint kept : {QPoint(3, 0), QPoint(0, 3), QPoint(3 * 755 - 4, 3 * 307 - 1), QPoint(1000, 500)})
        EXPECT_TRUE(mask.contains(kept)) << kept.x() << "," << kept.y();
}

TEST_F(PanelZoomTest, ADoubleClickOnAZoomedCellOpensThatDigitsSettings) {
    app.setPanelZoom(2);
    companion.dlg100Result = 1;
    companion.dlg100Values = std::array<qint16, 3>{0, 0, 1};
    const QRect cell = PanelLayout::kDigits[23]; // row 3, column 3
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, (cell.topLeft() + QPoint(3, 3)) * 2);
    ASSERT_EQ(companion.dlg100Calls.size(), 1u);
    EXPECT_EQ(companion.dlg100Calls.front().owner, controls(panel).Degit[23]);
    EXPECT_EQ(controls(panel).Degit[70]->FillZero(), 1); // copied to all
    // Beside the cells nothing opens.
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, (cell.topLeft() - QPoint(1, 1)) * 2);
    EXPECT_EQ(companion.dlg100Calls.size(), 1u);
    EXPECT_EQ(panel.toPanel(QPoint(301, 99)), QPoint(150, 49));
}

TEST_F(PanelZoomTest, ADigitsDialogIsAWindowOnTheScreenWhileZoomed) {
    app.setPanelZoom(2);
    QDialog dialog(controls(panel).Degit[23]);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.graphicsProxyWidget(), nullptr);
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_DontShowOnScreen));
}

TEST_F(PanelZoomTest, ZoomKeysChangeTheZoomAndTheLastOneIsRemembered) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.conf"));
    QSettings preferences(file, QSettings::IniFormat);
    SettingsWriter writes(file, QSettings::IniFormat);
    app.setPreferences(&preferences, &writes);
    QApplication::setActiveWindow(&panel);
    QTest::keyClick(&panel, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&panel, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(panel.zoom(), 3);
    QTest::keyClick(&app.controlPanel(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(panel.zoom(), 2);
    writes.waitForWrites();
    EXPECT_EQ(preferences.value(QStringLiteral("panel/zoom")).toInt(), 2);

    FakePlatform fake2;
    Application again{fake2.platform, companion, sound, speech};
    again.setPreferences(&preferences, &writes);
    again.start();
    EXPECT_EQ(again.panel().size(), QSize(1510, 614));
    QApplication::setActiveWindow(&again.panel());
    QTest::keyClick(&again.panel(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(again.panel().zoom(), 1);
    writes.waitForWrites();
    EXPECT_EQ(preferences.value(QStringLiteral("panel/zoom")).toInt(), 1);
}

// A settings format that notes the threads its files are written on; its files are a map as
// QDataStream writes it. The format's functions take no context, so the note is kept here.
struct WriterThreads {
    std::mutex mutex;
    std::vector<std::thread::id> ids;
};
WriterThreads& writerThreads() {
    static WriterThreads threads;
    return threads;
}
QSettings::Format notingFormat() {
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("noted"),
        [](QIODevice& device, QSettings::SettingsMap& map) {
            QDataStream in(&device);
            in >> map;
            return in.status() == QDataStream::Ok;
        },
        [](QIODevice& device, const QSettings::SettingsMap& map) {
            {
                const std::lock_guard lock(writerThreads().mutex);
                writerThreads().ids.push_back(std::this_thread::get_id());
            }
            QDataStream out(&device);
            out << map;
            return out.status() == QDataStream::Ok;
        });
    return format;
}

// The file's sync waits for the disk: a zoom key leaves it to a thread of its own. The program
// ending right after the key still leaves that zoom in the file, beside the file's other keys.
TEST_F(PanelZoomTest, AZoomKeyIsWrittenOffTheInterfaceThreadAndKeptWhenTheProgramEndsAtOnce) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.noted"));
    const QSettings::Format format = notingFormat();
    {
        QSettings earlier(file, format);
        earlier.setValue(QStringLiteral("language"), QStringLiteral("en"));
        earlier.setValue(QStringLiteral("routeEditor/geometry"), QByteArray("geometry"));
    }
    const std::thread::id interfaceThread = std::this_thread::get_id();
    writerThreads().ids.clear();
    QSettings preferences(file, format);
    {
        SettingsWriter writes(file, format);
        FakePlatform fake2;
        fake2.screen.rect = QRect(0, 0, 3840, 2160);
        Application again{fake2.platform, companion, sound, speech};
        again.setPreferences(&preferences, &writes);
        again.start();
        QApplication::setActiveWindow(&again.panel());
        QTest::keyClick(&again.panel(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&again.panel(), Qt::Key_Plus, Qt::ControlModifier);
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
    }
    {
        const std::lock_guard lock(writerThreads().mutex);
        EXPECT_FALSE(writerThreads().ids.empty());
        for (const std::thread::id id : writerThreads().ids)
            EXPECT_NE(id, interfaceThread);
    }
    // Read from a copy: QSettings of this process would answer from what it holds of the file.
    const QString copy = dir.filePath(QStringLiteral("copy.noted"));
    ASSERT_TRUE(QFile::copy(file, copy));
    const QSettings onDisk(copy, format);
    EXPECT_EQ(onDisk.value(QStringLiteral("panel/zoom")).toInt(), 3);
    EXPECT_EQ(onDisk.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(onDisk.value(QStringLiteral("routeEditor/geometry")).toByteArray(), QByteArray("geometry"));
}

TEST_F(PanelZoomTest, TheCommandLineZoomWinsOverTheRememberedOne) {
    QTemporaryDir dir;
    QSettings preferences(dir.filePath(QStringLiteral("prefs.conf")), QSettings::IniFormat);
    preferences.setValue(QStringLiteral("panel/zoom"), 3);
    FakePlatform fake2;
    Application again{fake2.platform, companion, sound, speech};
    again.setPreferences(&preferences, nullptr);
    StartOptions zoomed;
    zoomed.zoom = 2;
    again.setStartOptions(zoomed);
    again.start();
    EXPECT_EQ(again.panel().size(), QSize(1510, 614));
}

TEST_F(PanelZoomTest, FullScreenFitsTheLargestWholeZoomCentredOnBlack) {
    const QImage one = shown();
    app.setPanelZoom(2);
    const QPoint before = panel.pos();
    QApplication::setActiveWindow(&panel);
    QTest::keyClick(&panel, Qt::Key_F11);
    ASSERT_TRUE(panel.isFullScreenMode());
    EXPECT_EQ(panel.windowedPlace(), before); // what the settings file keeps
    QApplication::processEvents();
    const QSize screen = panel.size();
    const int fit = std::max(1, std::min(screen.width() / 755, screen.height() / 307));
    const QPoint offset((screen.width() - 755 * fit) / 2, (screen.height() - 307 * fit) / 2);
    const QImage full = shown();
    expectScaledCopy(full, one, fit, offset);
    if (offset.x() > 0) {
        EXPECT_EQ(QColor(full.pixel(offset.x() - 1, offset.y())), QColor(Qt::black));
    }
    // Esc leaves full screen (and stops no tape); the zoom and place come back.
    QTest::keyClick(&app.controlPanel(), Qt::Key_Escape);
    EXPECT_FALSE(panel.isFullScreenMode());
    EXPECT_EQ(panel.size(), QSize(1510, 614));
    EXPECT_EQ(panel.pos(), before);
}

TEST_F(PanelZoomTest, WindowsAreKeptOnTheAvailableArea) {
    frmCtl& ctl = app.controlPanel();
    fake.screen.available = QRect(0, 0, 1920, 1040); // a task bar below
    ctl.move(1700, 1000);
    controls(ctl).Check4->click(); // the preview half opens
    const QRect frame = ctl.frameGeometry();
    EXPECT_LE(frame.right(), 1919);
    EXPECT_LE(frame.bottom(), 1039);

    FakePlatform fake2;
    fake2.screen.available = QRect(0, 0, 1920, 1040);
    Application again{fake2.platform, companion, sound, speech};
    again.start();
    EXPECT_EQ(again.controlPanel().frameGeometry().bottom(), 1039);
    EXPECT_EQ(again.controlPanel().frameGeometry().right(), 1919);
}

TEST(ScreenFit, AWindowIsMovedBackByWhatRunsPastTheArea) {
    const QRect area(0, 0, 1000, 800);
    EXPECT_EQ(keptWithin(QRect(100, 100, 300, 200), area), QPoint(100, 100));
    EXPECT_EQ(keptWithin(QRect(900, 700, 300, 200), area), QPoint(700, 600));
    EXPECT_EQ(keptWithin(QRect(-50, -10, 300, 200), area), QPoint(0, 0));
    EXPECT_EQ(keptWithin(QRect(500, 0, 1200, 200), area), QPoint(0, 0)); // too wide: left edge shows
    EXPECT_EQ(keptWithin(QRect(1100, 900, 300, 200), QRect(1000, 0, 800, 600)), QPoint(1100, 400));
}

struct ArgsCase {
    QStringList args;
    bool ok;
    std::optional<int> zoom;
    bool fullScreen;
    std::optional<int> screen;
};

TEST(CommandLineTest, OptionsAndTheirErrors) {
    const ArgsCase cases[] = {
        {{}, true, std::nullopt, false, std::nullopt},
        {{"--zoom", "2"}, true, 2, false, std::nullopt},
        {{"--zoom=4", "--fullscreen", "--screen", "2"}, true, 4, true, 1},
        {{"--fullscreen"}, true, std::nullopt, true, std::nullopt},
        {{"--zoom", "5"}, false, std::nullopt, false, std::nullopt},
        {{"--zoom", "0"}, false, std::nullopt, false, std::nullopt},
        {{"--zoom", "x"}, false, std::nullopt, false, std::nullopt},
        {{"--zoom"}, false, std::nullopt, false, std::nullopt},
        {{"--screen", "0"}, false, std::nullopt, false, std::nullopt},
        {{"--bogus"}, false, std::nullopt, false, std::nullopt},
        {{"stray"}, false, std::nullopt, false, std::nullopt},
    };
    for (const ArgsCase& c : cases) {
        CommandLine line;
        const QString joined = c.args.join(' ');
        ASSERT_EQ(line.parse(QStringList{QStringLiteral("MZ70")} + c.args), c.ok) << joined.toStdString();
        if (!c.ok) {
            EXPECT_FALSE(line.errorText().isEmpty()) << joined.toStdString();
            continue;
        }
        EXPECT_EQ(line.options().zoom, c.zoom) << joined.toStdString();
        EXPECT_EQ(line.options().fullScreen, c.fullScreen) << joined.toStdString();
        EXPECT_EQ(line.options().screen, c.screen) << joined.toStdString();
    }
}

} // namespace
