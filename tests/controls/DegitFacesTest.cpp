/*
 * Checks the faces that the digit displays draw with, from the type size and family name of a look
 * to the finished fit. The tests take a family from degitFamily, fit it with fitDegitFace and then
 * either compare the fitted values or draw figures into an off-screen image and measure their ink.
 * The numbers come from degitSizeClass, so the position of a fitted face must agree with it. The
 * faces have to be installed before the first fit.
 */
#include "controls/DegitFaces.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

namespace {

class DegitFacesTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite. Without it the digit families would resolve
    // to whatever substitute the system has, and the checks for segmented faces would fail.
    static void SetUpTestSuite() { installDegitFaces(); }
};

TEST_F(DegitFacesTest, SizeClassesInPixels) {
    struct Case {
        int degitSize, width, height, points;
    };
    // The last two rows hold sizes outside 0 to 3: both 4 and -1 must give the measures of size 0.
    for (const Case c : {Case{0, 13, 20, 18}, Case{1, 17, 26, 24}, Case{2, 19, 29, 27}, Case{3, 11, 15, 14},
                         Case{4, 13, 20, 18}, Case{-1, 13, 20, 18}}) {
        const DegitSizeClass s = degitSizeClass(c.degitSize);
        EXPECT_EQ(s.positionWidth, c.width) << c.degitSize;
        EXPECT_EQ(s.height, c.height) << c.degitSize;
        EXPECT_EQ(s.points, c.points) << c.degitSize;
    }
}

TEST_F(DegitFacesTest, StylesNameTheirFaces) {
    EXPECT_EQ(degitFamily(0), "Q_DegitA");
    EXPECT_EQ(degitFamily(1), "Q_DegitB");
    EXPECT_EQ(degitFamily(2), "Q_DegitC");
    // A style outside 0 to 2, on either side, falls back to the family of style 0.
    EXPECT_EQ(degitFamily(3), "Q_DegitA");
    EXPECT_EQ(degitFamily(-1), "Q_DegitA");
}

TEST_F(DegitFacesTest, FacesResolveToThreeDifferentSegmentFaces) {
    // Holds the families that the fonts really resolve to. If two styles ended up in the same face
    // the set would hold fewer than three names.
    std::set<QString> families;
    for (int style = 0; style < 3; ++style) {
        const DegitFace face = fitDegitFace(degitFamily(style), 0, true);
        EXPECT_TRUE(face.segmented) << style;
        families.insert(QFontInfo(face.font).family());
    }
    EXPECT_EQ(families.size(), 3u);
    EXPECT_EQ(QFontInfo(fitDegitFace("Q_DegitB", 0, true).font).family(), "DSEG7 Classic");
}

// Every figure of every face and size class inks inside its position, one pixel clear of the
// next position and of the top and bottom edges.
TEST_F(DegitFacesTest, FiguresFitTheirPosition) {
    for (int style = 0; style < 3; ++style) {
        for (int size = 0; size < 4; ++size) {
            for (const bool bold : {true, false}) {
                const DegitFace face = fitDegitFace(degitFamily(style), size, bold);
                EXPECT_EQ(face.position,
                          QSize(degitSizeClass(size).positionWidth, degitSizeClass(size).height));
                EXPECT_FALSE(face.font.styleStrategy() & QFont::PreferAntialias);
                EXPECT_TRUE(face.font.styleStrategy() & QFont::NoAntialias);
                EXPECT_EQ(face.font.bold(), bold);
                // The figure is drawn in the middle one of three by three positions, so ink that
                // strays over an edge is still in the image and gets measured instead of being
                // clipped.
                const QPoint origin = QPoint(face.position.width(), face.position.height());
                for (const QChar c : QStringLiteral("0123456789-")) {
                    QImage image(face.position * 3, QImage::Format_ARGB32_Premultiplied);
                    image.fill(Qt::transparent);
                    {
                        QPainter painter(&image);
                        painter.setFont(face.font);
                        painter.drawText(origin + face.pen, QString(c));
                    }
                    // Starts as a null rectangle and grows by each inked pixel. A figure that
                    // draws nothing leaves it null, and contains() is false for that, so a blank
                    // figure fails too.
                    QRect ink;
                    for (int y = 0; y < image.height(); ++y)
                        for (int x = 0; x < image.width(); ++x)
                            if (qAlpha(image.pixel(x, y)) != 0)
                                ink |= QRect(x, y, 1, 1);
                    // Size 0 has a position of 13 x 20 with its origin at (13, 20), so ink may
                    // cover x 13 to 24 and y 21 to 38. The left column may be inked; the right
                    // column and the top and bottom rows may not.
                    const QRect clear(origin + QPoint(0, 1),
                                      QSize(face.position.width() - 1, face.position.height() - 2));
                    EXPECT_TRUE(clear.contains(ink)) << "style " << style << " size " << size << " bold "
                                                     << bold << " figure " << QString(c).toStdString();
                }
            }
        }
    }
}

// The fitting sizes one face anew rather than asking for a font of each size: the ink must be
// the one a font of that size draws, for every face, type size and size tried.
TEST_F(DegitFacesTest, TheInkOfASizedFaceIsTheInkOfAFontOfThatSize) {
    for (int style = 0; style <= 2; ++style)
        for (int degitSize = 0; degitSize <= 3; ++degitSize)
            for (bool bold : {false, true}) {
                const DegitFace face = fitDegitFace(degitFamily(style), degitSize, bold);
                QFont font = face.font;
                // Converts points to pixels at 96 dots per inch; adding 36, half of 72, rounds to
                // the nearest. For 14 points this is (1344 + 36) / 72 = 19.
                const int nominal = (degitSizeClass(degitSize).points * 96 + 36) / 72;
                font.setPixelSize(nominal);
                EightInk eight(font);
                for (int pixels = nominal; pixels >= 4; --pixels) {
                    // Sizes a copy, so that the font of nominal size stays as it is for the next
                    // round.
                    QFont sized = font;
                    sized.setPixelSize(pixels);
                    ASSERT_EQ(eight.at(pixels), inkOfEight(sized))
                        << "style " << style << " size " << degitSize << " bold " << bold << " at " << pixels;
                }
            }
}

TEST_F(DegitFacesTest, MissingFaceStillFitsButIsNotSegmented) {
    // An unknown family still gets a usable font by substitution, and its position still comes
    // from the size class, here 13 x 20 for size 0.
    const DegitFace face = fitDegitFace("No Such Digit Face", 0, true);
    EXPECT_FALSE(face.segmented);
    EXPECT_FALSE(QFontInfo(face.font).family().startsWith("DSEG"));
    EXPECT_EQ(face.position, QSize(13, 20));
}

} // namespace
