/*
 * Checks the conversion between QString and code page 932 bytes in both directions, and the
 * helpers that count and cut text by bytes. Strict encoding gives no value when a character does
 * not fit, while the lossy form puts in a question mark. Decoding never fails but marks bad bytes
 * with U+FFFD.
 */
#include "platform/Cp932.h"

#include <gtest/gtest.h>

TEST(Cp932, EncodesTheWindowsVariant) {
    struct Case {
        const char16_t* text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {u"A", "A"},         {u"あ", "\x82\xA0"}, {u"系統", "\x8C\x6E\x93\x9D"},
        {u"～", "\x81\x60"}, // U+FF5E, where plain Shift_JIS has the wave dash
        {u"①", "\x87\x40"},  // NEC row
        {u"ｱ", "\xB1"},      // half-width katakana is one byte
        {u"ー", "\x81\x5B"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const auto encoded = Cp932::encode(text);
        // Stops before the optional is dereferenced below.
        ASSERT_TRUE(encoded.has_value()) << text.toStdString();
        EXPECT_EQ(*encoded, c.bytes) << text.toStdString();
        EXPECT_EQ(Cp932::decode(c.bytes), text);
    }
}

TEST(Cp932, DecodesTheWaveDashBytesAsFullwidthTilde) {
    EXPECT_EQ(Cp932::decode("\x81\x60"), QString(QChar(0xFF5E)));
}

TEST(Cp932, RefusesOrReplacesWhatItCannotHold) {
    // The emoji is two UTF-16 units, yet it must become a single question mark.
    const QString text = QStringLiteral("A😀B");
    EXPECT_FALSE(Cp932::encode(text).has_value());
    EXPECT_EQ(Cp932::encodeLossy(text), QByteArray("A?B"));
}

TEST(Cp932, DecodesBadBytesAsReplacementWithoutReadingPastTheEnd) {
    EXPECT_EQ(Cp932::decode("A\x82"), QStringLiteral("A\uFFFD")); // lead byte cut off at the end
    EXPECT_EQ(Cp932::decode(""), QString());
}

TEST(Cp932, CountsAndSlicesBytes) {
    const QString text = QStringLiteral("AB停留所");
    // Two one-byte letters and three two-byte characters: 2 + 3 * 2 = 8.
    EXPECT_EQ(Cp932::byteLength(text), 8);
    // Positions count from 1: A is byte 1, B byte 2 and 停 bytes 3 and 4. Position 0 therefore
    // gives nothing.
    EXPECT_EQ(Cp932::sliceBytes(text, 3, 2), Cp932::encode(QStringLiteral("停")).value());
    EXPECT_EQ(Cp932::sliceBytes(text, 7, 10),
              Cp932::encode(QStringLiteral("所")).value()); // fewer at the end
    EXPECT_TRUE(Cp932::sliceBytes(text, 9, 2).isEmpty());   // past the end
    EXPECT_TRUE(Cp932::sliceBytes(text, 0, 2).isEmpty());
    // A two-byte character's code has the lead byte on top: 0x82 and 0xA0 give 0x82A0.
    EXPECT_EQ(Cp932::charCode(QChar(u'あ')), 0x82A0);
    EXPECT_EQ(Cp932::charCode(QChar(u'A')), 0x41);
}
