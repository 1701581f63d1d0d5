/*
 * Checks the strip drawing of a route: how names are set vertically, where the marks stand, and
 * which stop is lit in the image and in the SVG. Positions are asked of RouteStrip itself, so
 * pixels are sampled at its own mark centres. The last tests go up through the panel's export to
 * the route list, where the lit stop follows both the selected route and what the panel shows.
 */
#include "editor/RouteStrip.h"
#include "FakePlatform.h"
#include "editor/RouteListWindow.h"
#include "editor/RouteStripPanel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The names have 6, 7 and 2 characters, so the middle one sets the strip's height.
const QStringList kStops{QStringLiteral("東室蘭駅東口"), QStringLiteral("東町ターミナル"),
                         QStringLiteral("汐見")};

TEST(RouteStrip, NamesStandTopToBottomWithTheLongVowelTurned) {
    EXPECT_EQ(RouteStrip::verticalCharacters(QStringLiteral(" 東町ターミナル ")),
              (QStringList{"東", "町", "タ", "｜", "ミ", "ナ", "ル"}));
    // 𠮷 takes two UTF-16 units in a QString, so splitting by QChar would break it in half.
    EXPECT_EQ(RouteStrip::verticalCharacters(QStringLiteral("𠮷野")), (QStringList{"𠮷", "野"}));
    const RouteStrip strip(kStops);
    // Seven characters of the longest name below the line; one pitch between marks.
    EXPECT_EQ(strip.size().height(),
              RouteStrip::kNameTop + 7 * RouteStrip::kCharHeight + RouteStrip::kMargin);
    EXPECT_DOUBLE_EQ(strip.markCentre(1).x() - strip.markCentre(0).x(), RouteStrip::kPitch);
    EXPECT_GT(strip.size().width(), strip.markCentre(2).x());
}

// The lit stop's mark is the display's amber; the others are not.
TEST(RouteStrip, ThePictureLightsTheStopThePanelShows) {
    const QImage picture = RouteStrip(kStops, 1).image();
    // Lighting a stop does not change the size, so mark centres taken from an unlit strip apply to
    // this picture.
    ASSERT_EQ(picture.size(), RouteStrip(kStops).size());
    const auto at = [&](int stop) {
        return picture.pixelColor(RouteStrip(kStops).markCentre(stop).toPoint());
    };
    EXPECT_EQ(at(1), QColor(0xFF, 0x8C, 0x00));
    EXPECT_NE(at(0), at(1));
    EXPECT_NE(at(2), at(1));
    EXPECT_EQ(RouteStrip(kStops).image().pixelColor(RouteStrip(kStops).markCentre(1).toPoint()),
              QColor(Qt::white));
}

// Read back as an SVG reader reads it: well-formed, every character of every name as text, one
// stop marked lit, named in its title.
TEST(RouteStrip, TheSvgHoldsEveryStopAndTheLitOne) {
    QXmlStreamReader xml(RouteStrip(kStops, 2).svg());
    QString text;
    QStringList titles;
    QStringList lit;
    QString group;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A title is read after its group has opened, so group still holds the class of the stop
        // the title belongs to.
        if (xml.name() == QLatin1String("g"))
            group = xml.attributes().value(QStringLiteral("class")).toString();
        if (xml.name() == QLatin1String("title")) {
            titles << xml.readElementText();
            if (group.contains(QLatin1String("lit")))
                lit << titles.back();
        }
        if (xml.name() == QLatin1String("text"))
            text += xml.readElementText();
    }
    // atEnd() is also true after an error, so the loop may have stopped early; this must hold
    // before the lists are compared.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(titles, kStops);
    EXPECT_EQ(lit, QStringList{QStringLiteral("汐見")});
    EXPECT_EQ(text, QStringLiteral("東室蘭駅東口東町タ｜ミナル汐見"));
}

TEST(RouteStripPanel, ExportsPngAndSvgAndSaysWhenItCannot) {
    QTemporaryDir dir;
    FakeMessageBox messages;
    RouteStripPanel panel(&messages);
    panel.setRoute(kStops, 0);
    const QString png = dir.filePath(QStringLiteral("route.png"));
    const QString svg = dir.filePath(QStringLiteral("route.svg"));
    ASSERT_TRUE(panel.exportPng(png));
    ASSERT_TRUE(panel.exportSvg(svg));
    EXPECT_EQ(QImage(png).size(), panel.strip().size());
    EXPECT_EQ(QImage(png).pixelColor(panel.strip().markCentre(0).toPoint()), QColor(0xFF, 0x8C, 0x00));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg"));

    EXPECT_FALSE(panel.exportPng(dir.filePath(QStringLiteral("no/such/folder.png"))));
    EXPECT_EQ(messages.shown.size(), 1u);
}

// In the route list: the chosen route's strip, its stop lit while the panel shows that route.
TEST(RouteStripInList, FollowsTheChosenRouteAndThePanel) {
    QTemporaryDir dir;
    for (const char* name : {"1.hy3", "3.hy3"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLES_DIR "/") + QLatin1String(name),
                                dir.filePath(QLatin1String(name))));
    std::pair<int, int> shown{3, 4};
    RouteListServices services;
    services.fareFolder = dir.path();
    services.tapeFolder = dir.path();
    // Captured by reference, so the assignment to shown further down changes what the window is
    // told.
    services.panelStop = [&shown] { return shown; };
    RouteListWindow window(services);
    window.settle();
    window.selectRoute(3);
    EXPECT_EQ(window.strip().strip().stops().size(), 24);
    // The panel's stops count from 1 and the strip's from 0: stop 4 of route 3 is lit as 3.
    EXPECT_EQ(window.strip().strip().lit(), 3);
    window.selectRoute(1);
    EXPECT_EQ(window.strip().strip().stops().front(), QStringLiteral("中央駅前"));
    // The panel still shows route 3, so nothing on route 1's strip is lit.
    EXPECT_EQ(window.strip().strip().lit(), -1);
    shown = {1, 2};
    // The window asks panelStop again on this call; {1, 2} now names the selected route, and stop
    // 2 is lit as 1.
    window.showPanelStop();
    EXPECT_EQ(window.strip().strip().lit(), 1);
}

} // namespace
