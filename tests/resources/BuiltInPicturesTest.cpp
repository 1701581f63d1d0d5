/*
 * Checks the pictures built into the program against the layout that places the digits and texts
 * on them. The PanelPicture tests load the panel once and probe single pixels or small areas
 * around PanelLayout's rectangles, so moving a rectangle without redrawing the picture can make
 * them fail. The last tests compare the stored pictures with what PanelArt draws now and look at
 * the window icon.
 */
#include "BuiltInPictures.h"
#include "PanelArt.h"
#include "windows/PanelLayout.h"

#include <QColor>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

bool isBlack(QRgb p) {
    // The top byte is alpha, which pixel() gives as 0xFF for opaque pictures; it is masked off
    // before comparing.
    return (p & 0xFFFFFF) == 0;
}
bool isWhite(QRgb p) {
    return (p & 0xFFFFFF) == 0xFFFFFF;
}
bool isGrey(QRgb p) {
    // Bounds on the level keep black and white out, which also have three equal parts.
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 0x40 && qRed(p) < 0xC0;
}
bool isGreyGreen(QRgb p) {
    // A light colour in which green leads a little: (0xA0, 0xB0, 0xA0) passes, as green is 0x10
    // ahead and red is over 0x90.
    return qGreen(p) > qRed(p) && qGreen(p) > qBlue(p) && qGreen(p) - qRed(p) < 0x30 && qRed(p) > 0x90;
}

class PanelPicture : public ::testing::Test {
protected:
    // Loaded once for the whole suite and shared; the tests just read it.
    static void SetUpTestSuite() { image_ = BuiltInPictures::panel(); }
    static void TearDownTestSuite() { image_ = QImage(); }
    static QRgb at(int x, int y) { return image_.pixel(x, y); }
    static QImage image_;
};

QImage PanelPicture::image_;

TEST_F(PanelPicture, LoadsFromTheResourceAtTheWindowSize) {
    ASSERT_FALSE(image_.isNull());
    EXPECT_EQ(image_.size(), QSize(PanelLayout::kWidth, PanelLayout::kHeight));
}

TEST_F(PanelPicture, KeepsEveryPixelOfTheFileInLessMemory) {
    const QImage file = QImage(BuiltInPictures::panelPath()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(image_.convertToFormat(QImage::Format_RGB32), file);
    // A palette picture takes one byte a pixel instead of four, about a quarter, so half leaves
    // room for padding.
    EXPECT_LT(image_.sizeInBytes(), file.sizeInBytes() / 2);
    // Stored with its palette, it is read without a conversion of every pixel.
    EXPECT_EQ(QImageReader(BuiltInPictures::panelPath()).imageFormat(), QImage::Format_Indexed8);
}

TEST_F(PanelPicture, FrameIsGreyGreenAndPanelBlack) {
    ASSERT_FALSE(image_.isNull());
    // Left, bottom and right edge of the frame, then two points on the panel inside it.
    EXPECT_TRUE(isGreyGreen(at(3, 150)));
    EXPECT_TRUE(isGreyGreen(at(377, 303)));
    EXPECT_TRUE(isGreyGreen(at(751, 150)));
    EXPECT_TRUE(isBlack(at(120, 150)));
    EXPECT_TRUE(isBlack(at(377, 295)));
    // Rounded panel corners: the frame reaches past the corner of the black area.
    EXPECT_TRUE(isGreyGreen(at(7, 7)));
}

TEST_F(PanelPicture, GridLinesRunBetweenTheCells) {
    ASSERT_FALSE(image_.isNull());
    using namespace PanelLayout;
    // Cells are counted from 1; entry 0 of the tables is not looked at.
    for (int i = 1; i <= kCellCount; ++i) {
        const QRect d = kDigits[static_cast<std::size_t>(i)];
        const QRect l = kLabels[static_cast<std::size_t>(i)];
        // A white column in the gap left of the cell, at the height of its label.
        bool left = false;
        // Looks through the 6 columns left of whichever rectangle reaches further left; a white
        // pixel in one of them is enough, so the line's exact place is free.
        for (int x = std::min(d.left(), l.left()) - 6; x < std::min(d.left(), l.left()); ++x)
            left = left || isWhite(at(x, l.center().y()));
        EXPECT_TRUE(left) << "cell " << i;
        // A white row between the digit and whatever lies below it.
        bool below = false;
        for (int y = d.bottom() + 1; y <= d.bottom() + 3; ++y)
            below = below || isWhite(at(d.center().x(), y));
        EXPECT_TRUE(below) << "cell " << i;
    }
}

TEST_F(PanelPicture, DigitsAndLabelsSitInClearSpaces) {
    ASSERT_FALSE(image_.isNull());
    using namespace PanelLayout;
    for (int i = 1; i <= kCellCount; ++i) {
        const QRect d = kDigits[static_cast<std::size_t>(i)];
        const QRect l = kLabels[static_cast<std::size_t>(i)];
        // A white pixel here would be a grid line or caption reaching into the digit's window.
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                ASSERT_FALSE(isWhite(at(x, y))) << "digit " << i << " at " << x << "," << y;
        // Above the digit's bezel the label's space is plain panel.
        for (int y = l.top(); y < d.top() - 2; ++y)
            for (int x = l.left(); x <= l.right(); ++x)
                ASSERT_TRUE(isBlack(at(x, y))) << "label " << i << " at " << x << "," << y;
        // The bezel frames the digit window above and at both sides.
        EXPECT_FALSE(isBlack(at(d.center().x(), d.top() - 1))) << "digit " << i;
        EXPECT_FALSE(isBlack(at(d.left() - 1, d.center().y()))) << "digit " << i;
        EXPECT_FALSE(isBlack(at(d.right() + 1, d.center().y()))) << "digit " << i;
    }
}

TEST_F(PanelPicture, GreyStripFramesTheStopNameDisplay) {
    ASSERT_FALSE(image_.isNull());
    const QRect c = PanelLayout::kChimei;
    // The strip lies outside the rectangle at the sides but on its own first and last row above
    // and below. Eight pixels to the left the panel is black again.
    EXPECT_TRUE(isGrey(at(c.left() - 2, c.center().y())));
    EXPECT_TRUE(isGrey(at(c.right() + 2, c.center().y())));
    EXPECT_TRUE(isGrey(at(c.center().x(), c.top())));
    EXPECT_TRUE(isGrey(at(c.center().x(), c.bottom())));
    EXPECT_TRUE(isBlack(at(c.left() - 8, c.center().y())));
}

TEST_F(PanelPicture, CaptionsAreWhiteInTheLeftColumn) {
    ASSERT_FALSE(image_.isNull());
    const QRect c = PanelLayout::kChimei;
    // Counting white pixels shows that a text is there without tying the test to the shape of its
    // letters.
    auto whiteIn = [](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += isWhite(image_.pixel(x, y)) ? 1 : 0;
        return n;
    };
    const QRect firstLabelRow(8, PanelLayout::kLabels[1].top(), 130, PanelLayout::kLabelHeight);
    EXPECT_GT(whiteIn(firstLabelRow), 100) << "整理券番号 and its arrow";
    EXPECT_GT(whiteIn(QRect(c.left() - 10, PanelLayout::kLabels[1].bottom() + 1, c.width() + 20, 15)), 40)
        << "運賃は";
    EXPECT_GT(whiteIn(QRect(c.left() - 10, c.bottom() + 4, c.width() + 20, 20)), 30) << "まで";
}

// The pictures in the program are what the drawing program makes from the current layout.
TEST(BuiltInPictures, MatchWhatTheArtProgramDraws) {
    // Without its font PanelArt could not draw the same letters, and the comparison would mean
    // nothing.
    ASSERT_TRUE(PanelArt::fontAvailable());
    const auto same = [](const QImage& a, const QImage& b) {
        // The panel is stored with a palette, so both are brought to one format first; ARGB32
        // keeps the icons' transparency in the comparison.
        return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_TRUE(same(BuiltInPictures::panel(), PanelArt::panel()));
    EXPECT_TRUE(same(QImage(QStringLiteral(":/icons/icon.png")), PanelArt::icon(64)));
    EXPECT_TRUE(same(QImage(QStringLiteral(":/icons/icon-32.png")), PanelArt::icon(32)));
}

TEST(BuiltInPictures, WindowIconHasBothSizes) {
    const QIcon icon = BuiltInPictures::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
    EXPECT_EQ(icon.pixmap(QSize(64, 64)).size(), QSize(64, 64));
    // Transparent outside the case, opaque on it.
    const QImage big = icon.pixmap(QSize(64, 64)).toImage();
    EXPECT_EQ(qAlpha(big.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(big.pixel(32, 32)), 255);
}

} // namespace
