/*
 * Gives BroadcastFile::parse byte strings and sample files and checks that it returns either the
 * complete list of rows or nothing. A table of named cases drives one parameterised test, which
 * compares the rows field by field. A second test holds the sample files against the stop counts
 * of their routes.
 */
#include "core/BroadcastFile.h"
#include "platform/Cp932.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// value() insists that the encoding worked, so use this for text that code page 932 can hold.
QByteArray sjis(const QString& text) {
    return Cp932::encode(text).value();
}

struct ReadCase {
    // Becomes part of the test's name, so it has to be unique in the table and free of spaces and
    // punctuation.
    const char* name;
    QByteArray data;
    bool ok;
    // Compared when ok is true; a failing case leaves it empty.
    std::vector<TapeRow> rows;
};

class BroadcastFileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BroadcastFileRead, ReadsRowsOrFailsTheFile) {
    const ReadCase& c = GetParam();
    const auto rows = BroadcastFile::parse(c.data);
    ASSERT_EQ(rows.has_value(), c.ok);
    // A file that fails has no rows to look at, and dereferencing the empty result below would be
    // undefined.
    if (!c.ok)
        return;
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(rows->size(), c.rows.size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        EXPECT_EQ((*rows)[i].Announcement, c.rows[i].Announcement) << "row " << i + 1;
        EXPECT_EQ((*rows)[i].StepFlag, c.rows[i].StepFlag) << "row " << i + 1;
        EXPECT_EQ((*rows)[i].SoundFlag, c.rows[i].SoundFlag) << "row " << i + 1;
    }
}

const QString kNext = QStringLiteral("次は、駅前です。");

// One bad row fails the whole file: in LastRowEndsEarly the good row "a,1,1" is given up as well.
// Flags must be whole numbers from -32768 to 32767, so 32768 and 1.5 fail, while " 1 " reads as 1
// and an empty flag as 0. Quotes keep a comma inside the text, so "a,b" is one field.
INSTANTIATE_TEST_SUITE_P(
    Cases, BroadcastFileRead,
    ::testing::Values(ReadCase{"ThreeLines",
                               sjis(kNext) + ",1,2\r\n\"a,b\",0,0\r\nc,-1,3\r\n",
                               true,
                               {{kNext, 1, 2}, {QStringLiteral("a,b"), 0, 0}, {QStringLiteral("c"), -1, 3}}},
                      ReadCase{"LastLineWithoutEnding", "a,1,1\r\nb,0,2", true, {{"a", 1, 1}, {"b", 0, 2}}},
                      ReadCase{"EmptyFile", "", false, {}}, ReadCase{"OnlyBlankLines", "\r\n\r\n", false, {}},
                      ReadCase{"LastRowEndsEarly", "a,1,1\r\nb,1\r\n", false, {}},
                      ReadCase{"LastRowOnlyText", "a,1,1\r\nb\r\n", false, {}},
                      ReadCase{"FlagAbove16Bits", "a,32768,1\r\n", false, {}},
                      ReadCase{"FlagBelow16Bits", "a,1,-32769\r\n", false, {}},
                      ReadCase{"FlagsAtThe16BitLimits", "a,32767,-32768\r\n", true, {{"a", 32767, -32768}}},
                      ReadCase{"FlagNotANumber", "a,x,1\r\n", false, {}},
                      ReadCase{"FlagWithFraction", "a,1.5,1\r\n", false, {}},
                      ReadCase{"FlagWithSpacesAndEmptyFlag", "a, 1 ,\r\n", true, {{"a", 1, 0}}},
                      ReadCase{"UnclosedQuote", "\"a,1,1\r\n", false, {}},
                      ReadCase{"ExtraFieldsIgnored", "a,1,2,3,4\r\n", true, {{"a", 1, 2}}},
                      ReadCase{
                          "BlankLinesPassedOver", "a,1,1\r\n\r\nb,0,0\r\n", true, {{"a", 1, 1}, {"b", 0, 0}}},
                      ReadCase{"LfEndings", "a,1,1\nb,0,0\n", true, {{"a", 1, 1}, {"b", 0, 0}}},
                      // 表 and ソ have a backslash as their second byte, 〜 is the code page's own mapping.
                      ReadCase{"CodePage932Text",
                               QByteArray("\x95\x5C\x83\x5C\x81\x60\x82\xA0,0,0\r\n"),
                               true,
                               {{QStringLiteral("表ソ～あ"), 0, 0}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Our sample routes carry one announcement per stop after the first, each moving the display on.
TEST(SampleBroadcastFiles, ReadWithOneRowPerStepOfTheRoute) {
    // Each pair is a route and its number of stops; route 1 with 10 stops therefore needs 9 rows.
    const std::pair<const char*, std::size_t> routes[] = {{"1", 10}, {"2", 42}, {"3", 24}};
    for (const auto& [route, stops] : routes) {
        QFile f(QStringLiteral(SAMPLES_DIR "/%1tp.csv").arg(QLatin1String(route)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << route;
        const auto rows = BroadcastFile::parse(f.readAll());
        ASSERT_TRUE(rows.has_value()) << route;
        EXPECT_EQ(rows->size(), stops - 1) << route;
        for (const TapeRow& row : *rows)
            EXPECT_EQ(row.StepFlag, 1) << route;
    }
}

} // namespace
