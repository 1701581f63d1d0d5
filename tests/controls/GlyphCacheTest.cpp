/*
 * Holds two lazy helpers against the plain route to the same result. Glyphs from a GlyphCache are
 * compared with a direct Dot16Glyph::render of the same text, mode and weight, so a cached entry
 * may not differ from a new drawing. StopNameBytes, which encodes its text piece by piece, is
 * compared with LenB_ASCII and MidB_ASCII, where byte positions count from 1.
 */
#include "controls/GlyphCache.h"
#include "companion/ByteString.h"
#include "controls/GlyphFaces.h"
#include "controls/StopNameBytes.h"
#include "platform/Cp932.h"

#include <gtest/gtest.h>

namespace {

class GlyphCacheTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installGlyphFaceSubstitutions(); }
};

QByteArray bytesOf(const QString& text) {
    return Cp932::encodeLossy(text);
}

TEST_F(GlyphCacheTest, GivesTheGlyphOfTheCellsTextInEveryModeAndWeight) {
    GlyphCache cache;
    const QString cells[] = {"系", "ー", "「", "→", "。", "申", "山", "Ｍ", "M", "AB", "ｱｲ", "～"};
    for (int round = 0; round < 2; ++round) // the second round is served from the cache
        for (const QString& text : cells)
            for (qint16 mode = -1; mode <= 4; ++mode)
                for (bool bold : {false, true}) {
                    const Dot16Glyph expected = Dot16Glyph::render(text, mode, bold);
                    const Dot16Glyph& got = cache.glyph(bytesOf(text), mode, bold);
                    ASSERT_EQ(got.mask, expected.mask)
                        << text.toStdString() << " mode " << mode << " bold " << bold;
                    ASSERT_EQ(got.form.transposed, expected.form.transposed);
                    ASSERT_EQ(got.form.text, expected.form.text);
                    ASSERT_EQ(got.face, expected.face);
                }
    // 12 cells in 6 modes (-1 to 4) and 2 weights make 144 entries; the second round must add
    // none.
    EXPECT_EQ(cache.size(), 12 * 6 * 2);
}

TEST_F(GlyphCacheTest, BytesThatAreNoCharacterDrawAsTheyDecode) {
    GlyphCache cache;
    for (const QByteArray& cell :
         {QByteArray("\x82"), QByteArray("A\x82"), QByteArray("\xFF\xFF"), QByteArray()}) {
        const Dot16Glyph expected = Dot16Glyph::render(Cp932::decode(cell), 0, false);
        EXPECT_EQ(cache.glyph(cell, 0, false).mask, expected.mask) << cell.toHex().toStdString();
    }
    // "A" alone and "A" with a lone lead byte after it are different cells.
    EXPECT_NE(cache.glyph("A", 0, false).mask, cache.glyph("A\x82", 0, false).mask);
}

TEST_F(GlyphCacheTest, StaysWithinItsCapacity) {
    GlyphCache cache(3);
    const QString text = QStringLiteral("東西南北中央");
    // Six characters share three places, so later rounds ask again for glyphs that had to make
    // way, and a redrawn one must still be right.
    for (int round = 0; round < 3; ++round)
        for (QChar c : text) {
            ASSERT_EQ(cache.glyph(bytesOf(QString(c)), 0, false).mask,
                      Dot16Glyph::render(QString(c), 0, false).mask);
            ASSERT_LE(cache.size(), 3);
        }
    // With no room at all the cache still has to hand out a correct glyph, and it keeps nothing.
    GlyphCache none(0);
    EXPECT_EQ(none.glyph(bytesOf("系"), 0, false).mask, Dot16Glyph::render("系", 0, false).mask);
    EXPECT_EQ(none.size(), 0);
}

TEST(StopNameBytes, SliceAndCountAsTheCompanionLibraryDoes) {
    QString mixed;
    // Pieces of every kind, long enough to cross the encoder's pieces at odd places.
    for (int i = 0; i < 150; ++i)
        mixed += QStringLiteral("東京ｱA") + QChar(0xD83D) + QChar(0xDE8C) + QStringLiteral("～¥\\") +
                 QString::number(i);
    const QString texts[] = {QString(), "A", "ABC", "系統選別中", "AあB", mixed};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(12).toStdString());
        const int n = LenB_ASCII(text);
        StopNameBytes lazy(text);
        // Runs from before byte 1 to past the last byte, one byte at a time near both ends and in
        // steps of 37 between them, so cuts also fall inside two-byte characters.
        for (int first = -1; first <= n + 2; first += (first < 100 || first > n - 100) ? 1 : 37)
            ASSERT_EQ(lazy.mid(first, 2).toByteArray(), MidB_ASCII(text, first, 2)) << "from byte " << first;
        EXPECT_EQ(StopNameBytes(text).size(), n);
        EXPECT_TRUE(StopNameBytes(text).hasAtLeast(n));
        EXPECT_FALSE(StopNameBytes(text).hasAtLeast(n + 1));
    }
}

TEST(StopNameBytes, EncodesOnlyAsFarAsAsked) {
    // Each character takes two bytes, so 32767 of them make 65534. Asking for 14 bytes needs only
    // seven characters, and at most 64 bytes may be encoded for it.
    const QString text(32767, QChar(u'系'));
    StopNameBytes bytes(text);
    ASSERT_TRUE(bytes.hasAtLeast(14));
    EXPECT_LE(bytes.known(), 64);
    EXPECT_FALSE(bytes.complete());
    // The last character fills bytes 65533 and 65534, so reading it forces the encoding through to
    // the end.
    EXPECT_EQ(bytes.mid(65533, 2).toByteArray(), QByteArray("\x8C\x6E"));
    EXPECT_TRUE(bytes.complete());
    EXPECT_EQ(bytes.size(), 65534);
}

} // namespace
