/*
 * Checks how a short text becomes a 16 x 16 dot glyph for vertical writing. Rendering picks a face
 * from the font mode and the character, picks a vertical form that may replace, move or transpose
 * the text, draws it on a white scratch image and samples the black pixels into a mask, from which
 * dots gives strip positions two pixels apart. The tests check these stages one at a time and then
 * together, mostly by building the expected mask from an upright drawing that skips the vertical
 * form. The helpers at the top work on masks alone.
 */
#include "controls/Dot16Glyph.h"
#include "controls/GlyphFaces.h"

#include <QFontInfo>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

using Mask = Dot16Glyph::Mask;

class Dot16GlyphTest : public ::testing::Test {
protected:
    // The substitutions must be in place before a font is resolved, so they are installed once
    // ahead of the suite. The two plain TEST groups do without them, since they compare only
    // texts, offsets and face choices and draw nothing.
    static void SetUpTestSuite() { installGlyphFaceSubstitutions(); }
};

// Counts the lit cells of a mask. Each of the 16 rows is a 16-bit word with one bit per column, so
// the result lies between 0 and 256.
int inkCount(const Mask& m) {
    int n = 0;
    for (quint16 row : m)
        n += std::popcount(row);
    return n;
}

// The mask moved by (dx, dy); what leaves the 16 x 16 cell is lost.
Mask shifted(const Mask& m, int dx, int dy) {
    Mask out{};
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            // Works backwards from the target cell to the cell it came from: with a move of (10,
            // -10), target column 12 in row 2 reads column 2 in row 12. A source outside the cell
            // leaves the target unlit, so nothing wraps round.
            const int sc = c - dx, sr = r - dy;
            if (sc >= 0 && sc < 16 && sr >= 0 && sr < 16 && ((m[sr] >> sc) & 1u))
                out[r] = static_cast<quint16>(out[r] | (1u << c));
        }
    return out;
}

// Lights a cell that is lit in either mask; used to put two half-width characters together.
Mask unionOf(const Mask& a, const Mask& b) {
    Mask out{};
    for (int r = 0; r < 16; ++r)
        out[r] = static_cast<quint16>(a[r] | b[r]);
    return out;
}

// The reference the other tests compare with: the text drawn in a given face with no offset and
// without asking for its vertical form.
Mask upright(const QString& text, GlyphFace face, bool bold = false) {
    return Dot16Glyph::sampleBlack(Dot16Glyph::renderScratch(text, face, bold, {0, 0}));
}

// Black pixels of the text drawn the same way on a canvas large enough to lose nothing.
int inkOnLargeCanvas(const QString& text, GlyphFace face) {
    // Leaves 24 pixels on each side of a 16-pixel cell, as 24 + 16 + 24 = 64, so ink that the 16 x
    // 16 scratch would cut off still counts here.
    QImage big(64, 64, QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter p(&big);
    p.setFont(Dot16Glyph::fontFor(face, false));
    p.setPen(Qt::black);
    p.drawText(QPoint(24, 24 + Dot16Glyph::kBaseline), text);
    // Painting is finished before the pixels are read back below.
    p.end();
    int n = 0;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            n += (big.pixel(x, y) & 0xFFFFFFu) == 0;
    return n;
}

// QFontInfo reports the family that was really found, not the one asked for, so this fails when
// the substitution or the font itself is absent. The mask tests below depend on these faces.
TEST_F(Dot16GlyphTest, TheProgramsFacesResolveToTheIpaFaces) {
    EXPECT_EQ(QFontInfo(Dot16Glyph::fontFor(GlyphFace::Gothic, false)).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(Dot16Glyph::fontFor(GlyphFace::Mincho, false)).family(), QStringLiteral("IPAMincho"));
}

TEST(VerticalForms, FollowTheVerticalWritingTable) {
    struct Case {
        QString text;
        qint16 mode;
        QString drawn;
        QPoint offset;
        bool transposed;
    };
    const QString dash = QStringLiteral("ー");
    // The one-pixel move of 申 and 山 depends on the mode: 0 and 2 have it, while 1 and 3 do not,
    // nor do 4 and -1 as tried with 申. The move of the full stop and the comma is expected in
    // modes 0 and 3 alike. A text of two characters is not treated as its first character would
    // be.
    const Case cases[] = {
        {QString(), 0, QString(), {0, 0}, false},
        {dash, 0, QStringLiteral("丨"), {0, 0}, false},
        {dash, 1, QStringLiteral("丨"), {0, 0}, false},
        {QStringLiteral("ーー"), 0, QStringLiteral("ーー"), {0, 0}, false}, // whole text only
        {QStringLiteral("申"), 0, QStringLiteral("申"), {1, 0}, false},
        {QStringLiteral("申"), 1, QStringLiteral("申"), {0, 0}, false},
        {QStringLiteral("申"), 2, QStringLiteral("申"), {1, 0}, false},
        {QStringLiteral("申"), 3, QStringLiteral("申"), {0, 0}, false},
        {QStringLiteral("申"), 4, QStringLiteral("申"), {0, 0}, false},
        {QStringLiteral("申"), -1, QStringLiteral("申"), {0, 0}, false},
        {QStringLiteral("山"), 2, QStringLiteral("山"), {1, 0}, false},
        {QStringLiteral("山"), 3, QStringLiteral("山"), {0, 0}, false},
        {QStringLiteral("。"), 0, QStringLiteral("。"), {10, -10}, false},
        {QStringLiteral("、"), 3, QStringLiteral("、"), {10, -10}, false},
        {QStringLiteral("あ"), 0, QStringLiteral("あ"), {0, 0}, false},
        {QStringLiteral("「あ"), 0, QStringLiteral("「あ"), {0, 0}, false},
        {QStringLiteral("~"), 0, QStringLiteral("~"), {0, 0}, false}, // the half-width tilde stays upright
    };
    for (const Case& c : cases) {
        const VerticalForm f = Dot16Glyph::verticalForm(c.text, c.mode);
        EXPECT_EQ(f.text, c.drawn) << c.text.toStdString() << " mode " << c.mode;
        EXPECT_EQ(f.offset, c.offset) << c.text.toStdString() << " mode " << c.mode;
        EXPECT_EQ(f.transposed, c.transposed) << c.text.toStdString() << " mode " << c.mode;
    }
    const QString transposed = QStringLiteral("（）『』〔〕「」［］＜＞｛｝〈〉《》【】～＝→←⇒⇔");
    // Guards the loop below: were a character lost from the literal or misread by the compiler,
    // the loop would quietly test a different set. All 26 take one UTF-16 unit each, so size()
    // counts characters.
    ASSERT_EQ(transposed.size(), 26);
    for (QChar ch : transposed) {
        const VerticalForm f = Dot16Glyph::verticalForm(QString(ch), 0);
        EXPECT_TRUE(f.transposed) << QString(ch).toStdString();
        EXPECT_EQ(f.offset, QPoint(0, 0));
    }
}

// The codes named in the table are Shift-JIS codes, and they decide the face in modes 2 to 4, not
// the look of the character. So ー and 丨, though alike, fall on different sides in mode 2: the
// first lies before the kanji, the second is one. Modes outside 0 to 4, such as -1 and 5, give
// Gothic.
TEST(GlyphFaceChoice, FollowsTheFontModeAndTheCharacterCode) {
    const GlyphFace G = GlyphFace::Gothic, M = GlyphFace::Mincho;
    struct Case {
        qint16 mode;
        QString text;
        GlyphFace face;
    };
    const Case cases[] = {
        {0, QStringLiteral("あ"), G},
        {-1, QStringLiteral("あ"), G},
        {5, QStringLiteral("系"), G},
        {1, QStringLiteral("M"), M},
        {1, QStringLiteral("系"), M},
        // mode 2: kanji and single-byte characters in Gothic, the rest of the double-byte block in Mincho
        {2, QStringLiteral("あ"), M},
        {2, QStringLiteral("系"), G},
        {2, QStringLiteral("M"), G},
        {2, QStringLiteral("亜"), G}, // 0x889F, the first kanji
        {2, QStringLiteral("ー"), M},
        {2, QStringLiteral("丨"), G},
        {2, QStringLiteral("ｱ"), G},
        {2, QStringLiteral("Ｍ"), M},
        // mode 3 mirrors mode 2
        {3, QStringLiteral("あ"), G},
        {3, QStringLiteral("系"), M},
        {3, QStringLiteral("M"), M},
        // mode 4: full-width figures and Latin letters in Gothic, everything else in Mincho
        {4, QStringLiteral("Ｍ"), G},
        {4, QStringLiteral("M"), M},
        {4, QStringLiteral("０"), G},
        {4, QStringLiteral("ｚ"), G}, // 0x829A, the last of the block
        {4, QStringLiteral("ぁ"), M},
        {4, QStringLiteral("／"), M},
        {4, QStringLiteral("系"), M},
        // the first character decides
        {4, QStringLiteral("AＭ"), M},
        {4, QStringLiteral("ＭA"), G},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dot16Glyph::faceFor(c.text, c.mode), c.face) << c.text.toStdString() << " mode " << c.mode;
}

// An empty text must still yield a scratch image of full size, painted white, so that sampling it
// finds no black pixel.
TEST_F(Dot16GlyphTest, TheEmptyTextGivesNoDotsAndAClearScratch) {
    const Dot16Glyph g = Dot16Glyph::render(QString(), 0, false);
    EXPECT_TRUE(g.isBlank());
    EXPECT_TRUE(g.dots(2, 0).empty());
    ASSERT_EQ(g.scratch.size(), QSize(16, 16));
    // Drops the top byte, which carries no colour in this image format, before comparing with
    // white.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(g.scratch.pixel(x, y) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(Dot16GlyphTest, GlyphsAreTwoLevelAndSampledFromTheirScratch) {
    for (GlyphFace face : {GlyphFace::Gothic, GlyphFace::Mincho})
        for (bool bold : {false, true})
            for (const QString& t : {QStringLiteral("系"), QStringLiteral("あ"), QStringLiteral("Ｍ"),
                                     QStringLiteral("Mg"), QStringLiteral("鷗")}) {
                const QImage s = Dot16Glyph::renderScratch(t, face, bold, {0, 0});
                int black = 0;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x) {
                        const QRgb px = s.pixel(x, y) & 0xFFFFFFu;
                        // A grey pixel would mean smoothed edges. Sampling takes only pure black,
                        // so smoothing would thin the strokes without any other sign.
                        ASSERT_TRUE(px == 0 || px == 0xFFFFFFu)
                            << t.toStdString() << " grey at " << x << "," << y;
                        black += px == 0;
                    }
                // Without a lower bound an entirely white scratch would pass the two-level check
                // and the comparison of counts.
                EXPECT_GT(black, 10) << t.toStdString();
                EXPECT_EQ(inkCount(Dot16Glyph::sampleBlack(s)), black);
            }
}

// Sets one black pixel among near misses. Even (1, 0, 0) must stay unlit, so the test is for
// equality with black and not for darkness.
TEST_F(Dot16GlyphTest, OnlyExactlyBlackPixelsLight) {
    QImage s(16, 16, QImage::Format_RGB32);
    s.fill(Qt::white);
    s.setPixel(3, 4, qRgb(0, 0, 0));
    s.setPixel(5, 6, qRgb(1, 0, 0));
    s.setPixel(7, 8, qRgb(128, 128, 128));
    const Mask m = Dot16Glyph::sampleBlack(s);
    EXPECT_EQ(inkCount(m), 1);
    // Fixes the layout of the mask: pixel (3, 4) is bit 3 of row 4, so the word index is y and the
    // lowest bit is the leftmost column.
    EXPECT_TRUE((m[4] >> 3) & 1u);
}

TEST_F(Dot16GlyphTest, CharactersFillTheirCellWithoutBeingCutOff) {
    for (GlyphFace face : {GlyphFace::Gothic, GlyphFace::Mincho})
        for (const QString& t :
             {QStringLiteral("系"), QStringLiteral("ー"), QStringLiteral("「"), QStringLiteral("あ"),
              QStringLiteral("Ｍ"), QStringLiteral("M"), QStringLiteral("丨"), QStringLiteral("g")}) {
            const Mask m = upright(t, face);
            // If the cell cut off any ink, its count would be lower than the one from the large
            // canvas.
            EXPECT_EQ(inkCount(m), inkOnLargeCanvas(t, face)) << t.toStdString();
        }
    // A full-width kanji spans nearly the whole cell.
    const Mask kei = upright(QStringLiteral("系"), GlyphFace::Gothic);
    // The starting values lie outside the cell on the wrong sides, so a blank glyph leaves 16 and
    // -1 and fails both checks below.
    int top = 16, bottom = -1;
    for (int r = 0; r < 16; ++r)
        if (kei[r]) {
            top = std::min(top, r);
            bottom = std::max(bottom, r);
        }
    EXPECT_LE(top, 2);
    EXPECT_GE(bottom, 13);
}

TEST_F(Dot16GlyphTest, TheLongVowelMarkBecomesAVerticalStroke) {
    const Dot16Glyph g = Dot16Glyph::render(QStringLiteral("ー"), 0, false);
    EXPECT_EQ(g.form.text, QStringLiteral("丨"));
    EXPECT_FALSE(g.form.transposed);
    int rows = 0;
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c)
            if (g.lit(c, r)) {
                // The stroke must stay within the four middle columns, 6 to 9, which a mark still
                // lying flat would overrun at once.
                EXPECT_TRUE(c >= 6 && c <= 9) << "dot off the middle at " << c << "," << r;
            }
        // Counts the rows with at least one dot; 12 or more of 16 makes the stroke a long one.
        rows += g.mask[r] != 0;
    }
    EXPECT_GE(rows, 12);
}

// Dots of a glyph as a set of (x, y) strip pixels.
std::set<std::pair<int, int>> dotSet(const Dot16Glyph& g, int x, int y) {
    std::set<std::pair<int, int>> s;
    for (const QPoint& p : g.dots(x, y))
        s.insert({p.x(), p.y()});
    return s;
}

TEST_F(Dot16GlyphTest, DotsArePlacedTwoPixelsApartUprightOrTransposed) {
    for (const QString& t : {QStringLiteral("あ"), QStringLiteral("「"), QStringLiteral("→")}) {
        const Dot16Glyph g = Dot16Glyph::render(t, 0, false);
        // Works out the positions independently for an origin of (2, 10). The cell in column 3,
        // row 5 lands on (8, 20) when upright and on (12, 16) when transposed, where column and
        // row change places but the origin does not.
        std::set<std::pair<int, int>> expected;
        for (int c = 0; c < 16; ++c)
            for (int r = 0; r < 16; ++r)
                if (g.lit(c, r))
                    expected.insert(g.form.transposed ? std::pair{2 + 2 * r, 10 + 2 * c}
                                                      : std::pair{2 + 2 * c, 10 + 2 * r});
        EXPECT_EQ(dotSet(g, 2, 10), expected) << t.toStdString();
        // Of the three texts only あ is upright, so both branches of the expected positions are
        // really used.
        EXPECT_EQ(g.form.transposed, t != QStringLiteral("あ"));
    }
}

TEST_F(Dot16GlyphTest, TransposedBracketAndArrowTakeTheirVerticalShapes) {
    // Read the glyph as it lands on the strip: row y, column x in dot units.
    auto onStrip = [](const Dot16Glyph& g) {
        // Halving the strip coordinates undoes the spacing of two pixels. That works without an
        // offset because the dots are asked for at origin (0, 0).
        std::array<std::array<bool, 16>, 16> seen{};
        for (const QPoint& p : g.dots(0, 0))
            seen[static_cast<std::size_t>(p.y() / 2)][static_cast<std::size_t>(p.x() / 2)] = true;
        return seen;
    };
    // "「": the corner is at the top left and the long stroke runs to the right from it.
    {
        const auto s = onStrip(Dot16Glyph::render(QStringLiteral("「"), 0, false));
        // The outer loop stops once a row with a dot is found, so this is the topmost row in use,
        // or -1 for a blank glyph.
        int topRow = -1;
        for (int y = 0; y < 16 && topRow < 0; ++y)
            for (int x = 0; x < 16; ++x)
                if (s[y][x])
                    topRow = y;
        ASSERT_GE(topRow, 0);
        // leftCol and rightCol span the top row only, while firstColAll is the leftmost dot of the
        // whole glyph. When leftCol equals firstColAll, the top stroke begins at the left edge,
        // which puts the corner there.
        int leftCol = 16, rightCol = -1, firstColAll = 16;
        for (int x = 0; x < 16; ++x)
            if (s[topRow][x]) {
                leftCol = std::min(leftCol, x);
                rightCol = std::max(rightCol, x);
            }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (s[y][x])
                    firstColAll = std::min(firstColAll, x);
        EXPECT_EQ(leftCol, firstColAll) << "the corner is at the left";
        EXPECT_GE(rightCol - leftCol, 8) << "the long stroke runs to the right";
    }
    // "→": the head, its widest part, is at the bottom.
    {
        // Upright, the arrow has its head at the right. Swapping columns and rows turns the right
        // side into the bottom, so the tall head becomes the widest row near the lower end.
        const auto s = onStrip(Dot16Glyph::render(QStringLiteral("→"), 0, false));
        int widestRow = -1, widest = 0, first = 16, last = -1;
        for (int y = 0; y < 16; ++y) {
            int w = 0;
            for (int x = 0; x < 16; ++x)
                w += s[y][x];
            if (w) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
            // Strictly greater, so among equally wide rows the topmost counts, and even that one
            // must lie below the middle of the glyph.
            if (w > widest) {
                widest = w;
                widestRow = y;
            }
        }
        EXPECT_GT(widestRow, (first + last) / 2);
        EXPECT_GE(widest, 4);
    }
}

TEST_F(Dot16GlyphTest, ThePeriodMovesUpAndRightAndIsCutAtTheEdge) {
    for (const QString& t : {QStringLiteral("。"), QStringLiteral("、")}) {
        const Dot16Glyph g = Dot16Glyph::render(t, 0, false);
        // Drawing with the offset must give the same dots as drawing without it and moving the
        // mask afterwards.
        EXPECT_EQ(g.mask, shifted(upright(t, GlyphFace::Gothic), 10, -10)) << t.toStdString();
        EXPECT_FALSE(g.isBlank());
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                if (g.lit(c, r)) {
                    // Upright, these marks sit at the lower left; after the move they must lie
                    // wholly in the upper right quarter.
                    EXPECT_TRUE(c >= 8 && r < 8) << "dot outside the upper right at " << c << "," << r;
                }
    }
    // What the offset pushes out of the 16 x 16 surface is lost, not wrapped.
    const Mask whole = upright(QStringLiteral("系"), GlyphFace::Gothic);
    // With an offset of (10, -10) only columns 0 to 5 of rows 10 to 15 stay inside, a 6 x 6 corner
    // of the glyph, so well under half the ink can be left.
    const Mask moved = Dot16Glyph::sampleBlack(
        Dot16Glyph::renderScratch(QStringLiteral("系"), GlyphFace::Gothic, false, {10, -10}));
    EXPECT_EQ(moved, shifted(whole, 10, -10));
    EXPECT_LT(inkCount(moved), inkCount(whole) / 2);
}

TEST_F(Dot16GlyphTest, TheFaceOfTheModeIsTheFaceDrawn) {
    const Mask gothicA = upright(QStringLiteral("あ"), GlyphFace::Gothic);
    const Mask minchoA = upright(QStringLiteral("あ"), GlyphFace::Mincho);
    // The comparisons below can tell which face was drawn only if the two faces give different
    // dots for the same character.
    ASSERT_NE(gothicA, minchoA);
    struct Case {
        qint16 mode;
        QString text;
        GlyphFace face;
    };
    const Case cases[] = {
        {2, QStringLiteral("あ"), GlyphFace::Mincho}, {2, QStringLiteral("系"), GlyphFace::Gothic},
        {2, QStringLiteral("M"), GlyphFace::Gothic},  {4, QStringLiteral("Ｍ"), GlyphFace::Gothic},
        {4, QStringLiteral("M"), GlyphFace::Mincho},  {4, QStringLiteral("あ"), GlyphFace::Mincho},
    };
    for (const Case& c : cases) {
        const Dot16Glyph g = Dot16Glyph::render(c.text, c.mode, false);
        EXPECT_EQ(g.face, c.face) << c.text.toStdString();
        EXPECT_EQ(g.mask, upright(c.text, c.face)) << c.text.toStdString() << " mode " << c.mode;
    }
}

TEST_F(Dot16GlyphTest, ShinAndYamaShiftOnePixelInTheGothicModes) {
    for (const QString& t : {QStringLiteral("申"), QStringLiteral("山")}) {
        const Mask gothic = upright(t, GlyphFace::Gothic);
        const Mask mincho = upright(t, GlyphFace::Mincho);
        // Both characters are kanji, so modes 0 and 2 draw them in Gothic with the move, and modes
        // 1, 3 and 4 in Mincho without it.
        for (qint16 mode : {0, 2})
            EXPECT_EQ(Dot16Glyph::render(t, mode, false).mask, shifted(gothic, 1, 0)) << "mode " << mode;
        for (qint16 mode : {1, 3, 4})
            EXPECT_EQ(Dot16Glyph::render(t, mode, false).mask, mincho) << "mode " << mode;
        // One scratch pixel is one dot column, two strip pixels.
        const Dot16Glyph g = Dot16Glyph::render(t, 0, false);
        // The same glyph with the unmoved mask put in, so that dots gives the positions there
        // would be without the shift.
        Dot16Glyph unshifted = g;
        unshifted.mask = gothic;
        std::set<std::pair<int, int>> moved;
        // From origin 2 the sixteen columns lie at x = 2 to 32. A dot of column 15 would go from
        // 32 to 34, outside the cell, and is dropped just as the scratch image loses it.
        for (auto [x, y] : dotSet(unshifted, 2, 0))
            if (x + 2 <= 32)
                moved.insert({x + 2, y});
        EXPECT_EQ(dotSet(g, 2, 0), moved);
    }
}

TEST_F(Dot16GlyphTest, TwoHalfWidthCharactersStandSideBySide) {
    // Mode 0 draws these letters in Gothic and mode 4 in Mincho, so both faces are covered.
    for (qint16 mode : {0, 4}) {
        const GlyphFace face = Dot16Glyph::faceFor(QStringLiteral("A"), mode);
        const Dot16Glyph ab = Dot16Glyph::render(QStringLiteral("AB"), mode, false);
        EXPECT_EQ(ab.face, face);
        // A half-width character takes 8 of the 16 columns, so the second letter is its own
        // upright mask moved 8 to the right.
        EXPECT_EQ(ab.mask, unionOf(upright(QStringLiteral("A"), face),
                                   shifted(upright(QStringLiteral("B"), face), 8, 0)))
            << "mode " << mode;
    }
}

TEST_F(Dot16GlyphTest, BoldThickensTheStrokes) {
    for (GlyphFace face : {GlyphFace::Gothic, GlyphFace::Mincho}) {
        const Mask thin = upright(QStringLiteral("系"), face, false);
        const Mask bold = upright(QStringLiteral("系"), face, true);
        EXPECT_GT(inkCount(bold), inkCount(thin));
        // Modes 0 and 1 choose Gothic and Mincho for this kanji, so the full rendering must pass
        // the bold flag on and end at the same mask as the direct drawing.
        EXPECT_EQ(Dot16Glyph::render(QStringLiteral("系"), face == GlyphFace::Mincho ? 1 : 0, true).mask,
                  bold);
    }
}

} // namespace
