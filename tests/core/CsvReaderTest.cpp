#include "core/CsvReader.h"

#include <gtest/gtest.h>

TEST(CsvReader, ReadsQuotedFieldsAndLineEndings) {
    const QByteArray data = "\xEF\xBB\xBF"
                            "a,\"b,c\",\"say \"\"hi\"\"\"\r\n"
                            "\r\n"
                            " x , y \n"
                            "\"two\nlines\",z";
    QString error;
    const auto records = CsvReader::readAll(data, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[0].fields, (std::vector<QByteArray>{"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(records[1].line, 3);
    EXPECT_EQ(records[1].fields, (std::vector<QByteArray>{" x ", " y "}));
    EXPECT_EQ(records[2].line, 4);
    EXPECT_EQ(records[2].fields, (std::vector<QByteArray>{"two\nlines", "z"}));
}

TEST(CsvReader, ReportsAnUnclosedQuoteWithItsLine) {
    QString error;
    const auto records = CsvReader::readAll("a,b\n\"open,c\n", &error);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 2"))) << error.toStdString();
}

TEST(CsvReader, RefusesAFieldLongerThanTheLimit) {
    QByteArray data = "\"" + QByteArray(300'000, 'x');
    QString error;
    EXPECT_FALSE(CsvReader::read(
        data, [](const CsvRecord&) { return true; }, &error, 100'000));
    EXPECT_TRUE(error.contains(QStringLiteral("longer"))) << error.toStdString();

    // A field that ends its line within the last piece fed is caught too, with its own line.
    const QByteArray lastOnLine = "a,b\nc," + QByteArray(100'010, 'y') + "\nd,e\n";
    int records = 0;
    EXPECT_FALSE(CsvReader::read(
        lastOnLine, [&records](const CsvRecord&) { return ++records, true; }, &error, 100'000));
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 2:"))) << error.toStdString();
    EXPECT_EQ(records, 1);
}

TEST(CsvReader, StopsWhenTheHandlerSaysSo) {
    int seen = 0;
    EXPECT_TRUE(CsvReader::read("1\n2\n3\n", [&seen](const CsvRecord&) { return ++seen < 2; }));
    EXPECT_EQ(seen, 2);
}
