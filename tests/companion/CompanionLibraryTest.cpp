#include "companion/CompanionLibrary.h"

#include "platform/Cp932.h"

#include <gtest/gtest.h>

namespace {

class CompanionLibraryTest : public testing::Test {
protected:
    CompanionLibrary library;
    Companion& companion = library;
};

TEST_F(CompanionLibraryTest, OsInfoNamesTheSystemAndIsNeverVista) {
    const QString os = companion.GetOsInfo();
    EXPECT_FALSE(os.isEmpty());
    EXPECT_NE(os, "Windows Vista");
}

TEST_F(CompanionLibraryTest, ByteStringsCountAndCutCodePage932Bytes) {
    EXPECT_EQ(companion.LenB_ASCII(QString()), 0);
    EXPECT_EQ(companion.LenB_ASCII("ABC"), 3);
    EXPECT_EQ(companion.LenB_ASCII(QStringLiteral("系統12")), 6);
    EXPECT_EQ(companion.LenB_ASCII(QStringLiteral("ｱｲ")), 2); // half-width kana take one byte
    const QString name = QStringLiteral("ab運賃");
    EXPECT_EQ(companion.MidB_ASCII(name, 3, 2), Cp932::encode(QStringLiteral("運")).value());
    EXPECT_EQ(companion.MidB_ASCII(name, 5, 10), Cp932::encode(QStringLiteral("賃")).value());
    EXPECT_EQ(companion.MidB_ASCII(name, 7, 2), QByteArray());
    EXPECT_EQ(companion.MidB_ASCII(name, 1, 1), QByteArray("a"));
}

// The dialogs and the plug-in host are not part of the windowless library: every one of them
// answers "cancelled" or "not valid" and leaves what it was handed alone.
TEST_F(CompanionLibraryTest, OperationsWithoutWindowsNeverSucceed) {
    qint16 zeroMode = 2, shift = 1, fillZero = 3;
    EXPECT_EQ(companion.Call_dlg100(nullptr, 4, zeroMode, shift, fillZero), 0);
    EXPECT_EQ(zeroMode, 2);
    EXPECT_EQ(shift, 1);
    EXPECT_EQ(fillZero, 3);

    DateRecord date;
    EXPECT_EQ(companion.Call_dlg111(nullptr, date), 0);
    EXPECT_EQ(date.year, 0);

    quint32 colour = 0x123456;
    std::array<quint32, 17> custom{};
    custom[0] = 7;
    EXPECT_EQ(companion.ZlqChooseColor(nullptr, colour, custom), 0);
    EXPECT_EQ(colour, 0x123456u);
    EXPECT_EQ(custom[0], 7u);

    EXPECT_TRUE(
        companion.ZlqFileDlg(nullptr, 0, QStringLiteral("a\0*.a\0\0"), {}, QStringLiteral("t")).isEmpty());
    EXPECT_TRUE(companion.ZlqFolderDlg(nullptr, QStringLiteral("t")).isEmpty());

    PlgInfo info;
    EXPECT_EQ(companion.Zlk_GetPlgInfo(QStringLiteral("ticket.4SP"), info), 0);
    EXPECT_EQ(info.CorpCount, 0);
    EXPECT_EQ(info.PrevWidth, 0);
}

} // namespace
