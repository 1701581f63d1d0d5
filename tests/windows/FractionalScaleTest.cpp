#include "FakeApplication.h"
#include "PanelWindowControls.h"
#include "controls/QDegit.h"
#include "windows/Form1.h"

#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>

// Runs with a device pixel ratio of 1.5 (set for this program alone).
namespace {

class FractionalScaleTest : public FakeApplicationTest {
protected:
    Form1& panel = app.panel();

    void SetUp() override {
        app.start();
        for (int i = 1; i <= 70; ++i)
            controls(panel).Degit[static_cast<std::size_t>(i)]->setValue(i * 37);
        panel.setStopName(QStringLiteral("駅前"));
        settle();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    QImage shown() {
        settle();
        return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Blocks of dots x dots device pixels over the panel that hold more than one colour.
int unevenBlocks(const QImage& image, int dots) {
    int uneven = 0;
    for (int py = 0; py < 307; ++py)
        for (int px = 0; px < 755; ++px) {
            const QRgb first = image.pixel(px * dots, py * dots);
            bool same = true;
            for (int y = 0; y < dots && same; ++y)
                for (int x = 0; x < dots && same; ++x)
                    same = image.pixel(px * dots + x, py * dots + y) == first;
            uneven += !same;
        }
    return uneven;
}

// Along every row of the stop-name display, the lengths of the runs of its dots' colour.
std::vector<int> dotRuns(const QImage& image, int dots) {
    const QRect display(60 * dots, 59 * dots, 35 * dots, 192 * dots);
    const QRgb back = image.pixel(display.topLeft() + QPoint(1, 1));
    std::vector<int> runs;
    for (int y = display.top(); y <= display.bottom(); ++y) {
        int run = 0;
        for (int x = display.left(); x <= display.right() + 1; ++x) {
            if (x <= display.right() && image.pixel(x, y) != back) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
    }
    return runs;
}

TEST_F(FractionalScaleTest, EveryDotIsASquareOfWholeDevicePixelsTheSizeOfItsNeighbours) {
    ASSERT_DOUBLE_EQ(panel.devicePixelRatioF(), 1.5);
    // The nearest whole number of device pixels a dot: 2 at 1x (1.5), 3 at 2x.
    for (const auto& [zoom, dots] : {std::pair{1, 2}, std::pair{2, 3}}) {
        SCOPED_TRACE(zoom);
        app.setPanelZoom(zoom);
        const QImage image = shown();
        ASSERT_GE(image.width(), 755 * dots);
        ASSERT_GE(image.height(), 307 * dots);
        EXPECT_LE(image.width(), 755 * dots + 2); // no more than the rounding of the window's size
        EXPECT_EQ(unevenBlocks(image, dots), 0);
        // A stop-name dot is one panel pixel on a pitch of two: every dot is as wide as the next.
        const std::vector<int> runs = dotRuns(image, dots);
        ASSERT_GT(runs.size(), 20u);
        EXPECT_EQ(std::count(runs.begin(), runs.end(), dots), static_cast<long>(runs.size()));
    }
}

TEST_F(FractionalScaleTest, APointOfTheWindowFindsItsPanelPixelAndTheShapeCutsOneDot) {
    app.setPanelZoom(1); // 2 device pixels a dot, 4/3 of a window pixel
    EXPECT_EQ(panel.toPanel(QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(panel.toPanel(QPoint(100, 41)), QPoint(75, 31)); // device 150.75, 62.25
    panel.ShapeWindow();
    EXPECT_FALSE(panel.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(panel.mask().contains(QPoint(1, 0)));
}

} // namespace
