/*
 * Checks the system name the companion reports and its string functions, which count and cut text
 * by code page 932 bytes instead of characters.
 */
#include "companion/CompanionLibrary.h"

#include "platform/Cp932.h"

#include <gtest/gtest.h>

namespace {

class CompanionLibraryTest : public testing::Test {
protected:
    CompanionLibrary companion;
};

TEST_F(CompanionLibraryTest, OsInfoNamesTheSystemAndIsNeverVista) {
    const QString os = companion.GetOsInfo();
    EXPECT_FALSE(os.isEmpty());
    EXPECT_NE(os, "Windows Vista");
}

TEST_F(CompanionLibraryTest, ByteStringsCountAndCutCodePage932Bytes) {
    EXPECT_EQ(companion.LenB_ASCII(QString()), 0);
    EXPECT_EQ(companion.LenB_ASCII("ABC"), 3);
    // Two kanji of two bytes each and two digits of one byte make 6.
    EXPECT_EQ(companion.LenB_ASCII(QStringLiteral("系統12")), 6);
    EXPECT_EQ(companion.LenB_ASCII(QStringLiteral("ｱｲ")), 2); // half-width kana take one byte
    const QString name = QStringLiteral("ab運賃");
    // Positions count from 1: a is byte 1, b is 2, 運 is 3 and 4, 賃 is 5 and 6. A length past the
    // end is cut short, and a start at 7 gives nothing.
    EXPECT_EQ(companion.MidB_ASCII(name, 3, 2), Cp932::encode(QStringLiteral("運")).value());
    EXPECT_EQ(companion.MidB_ASCII(name, 5, 10), Cp932::encode(QStringLiteral("賃")).value());
    EXPECT_EQ(companion.MidB_ASCII(name, 7, 2), QByteArray());
    EXPECT_EQ(companion.MidB_ASCII(name, 1, 1), QByteArray("a"));
}

} // namespace
