/*
 * Checks the CSV form of a route: writing and parsing back, the two encodings taken without a byte
 * order mark, and the errors with their line numbers. The limits tested are 150 fares per line and
 * 301 stops.
 */
#include "core/RouteCsv.h"
#include "Fixtures.h"
#include "platform/Cp932.h"

#include <gtest/gtest.h>

TEST(RouteCsv, RoundTripsARoute) {
    std::vector<FareRow> rows = makeRoute(12);
    // The comma would split the name into two cells unless write quotes it.
    rows[3].StopName = QStringLiteral("市役所前, 東口");
    rows[4].Fare[0] = -1;
    const auto parsed = RouteCsv::parse(RouteCsv::write(rows));
    ASSERT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.rows, rows);
}

TEST(RouteCsv, ReadsCodePage932AndUtf8WithoutBom) {
    const QByteArray cp932 = Cp932::encode(QStringLiteral("駅前,1\r\n市役所,2,160\r\n")).value();
    const auto a = RouteCsv::parse(cp932);
    ASSERT_TRUE(a.errors.empty());
    ASSERT_EQ(a.rows.size(), 2u);
    EXPECT_EQ(a.rows[1].StopName, QStringLiteral("市役所"));
    EXPECT_EQ(a.rows[1].Fare[0], 160);

    const auto b = RouteCsv::parse(QStringLiteral("駅前,1\n").toUtf8());
    ASSERT_TRUE(b.errors.empty());
    EXPECT_EQ(b.rows[0].StopName, QStringLiteral("駅前"));
}

TEST(RouteCsv, NamesTheLineAndTheFaultOfEveryBadLine) {
    // B lacks a ticket number, C has one that is not a number, D fails at its second fare, and
    // 40000 in E is above the 16-bit limit of 32767.
    const QByteArray csv = "A,1,100\n"
                           "B\n"
                           "C,x\n"
                           "D,4,100,abc\n"
                           "E,5,40000\n";
    const auto parsed = RouteCsv::parse(csv);
    ASSERT_EQ(parsed.errors.size(), 4u);
    EXPECT_EQ(parsed.errors[0].line, 2);
    EXPECT_TRUE(parsed.errors[0].message.contains(QStringLiteral("ticket")));
    EXPECT_EQ(parsed.errors[1].line, 3);
    EXPECT_EQ(parsed.errors[2].line, 4);
    EXPECT_TRUE(parsed.errors[2].message.contains(QStringLiteral("fare 2")));
    EXPECT_EQ(parsed.errors[3].line, 5);
}

TEST(RouteCsv, RefusesMoreCellsOrStopsThanAFareFileHolds) {
    QByteArray wide = "A,1";
    // One fare more than the 150 a record holds.
    for (int i = 0; i < 151; ++i)
        wide += ",1";
    EXPECT_EQ(RouteCsv::parse(wide).errors.size(), 1u);

    QByteArray tall;
    for (int i = 0; i < 302; ++i)
        tall += "S," + QByteArray::number(i) + "\n";
    const auto parsed = RouteCsv::parse(tall);
    // 302 stops exceed the table by one, and the error names the line of that stop.
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].line, 302);
}
