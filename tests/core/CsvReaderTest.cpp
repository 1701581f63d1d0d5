#include "core/CsvReader.h"

#include <gtest/gtest.h>

TEST(CsvReader, ReadsQuotedFieldsAndLineEndings) {
    // The byte order mark has a literal of its own because a hex escape swallows any hex digits
    // after it, and the a that follows is one.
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
    // The quote is never closed, yet the error has to name the length, not the open quote.
    QByteArray data = "\"" + QByteArray(300'000, 'x');
    QString error;
    EXPECT_FALSE(CsvReader::read(
        data, [](const CsvRecord&) { return true; }, &error, 100'000));
    EXPECT_TRUE(error.contains(QStringLiteral("longer"))) << error.toStdString();

    // A field that ends its line within the last piece fed is caught too, with its own line.
    const QByteArray lastOnLine = "a,b\nc," + QByteArray(100'010, 'y') + "\nd,e\n";
    // Counts the delivered records: a,b arrives before the field of 100,010 bytes breaks the limit
    // of 100,000, and d,e after it must not arrive.
    int records = 0;
    EXPECT_FALSE(CsvReader::read(
        lastOnLine, [&records](const CsvRecord&) { return ++records, true; }, &error, 100'000));
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 2:"))) << error.toStdString();
    EXPECT_EQ(records, 1);
}

TEST(CsvReader, StopsWhenTheHandlerSaysSo) {
    int seen = 0;
    // Being stopped by the handler is a success, not an error. The handler returns true for 1,
    // then false for 2, so 3 is not delivered.
    EXPECT_TRUE(CsvReader::read("1\n2\n3\n", [&seen](const CsvRecord&) { return ++seen < 2; }));
    EXPECT_EQ(seen, 2);
}

namespace {

struct Parsed {
    bool ok = false;
    QString error;
    std::vector<CsvRecord> records;
};

Parsed parseInChunks(QByteArrayView data, qsizetype chunk, qsizetype maxFieldBytes) {
    Parsed parsed;
    CsvParser parser(
        [&parsed](const CsvRecord& r) {
            parsed.records.push_back(r);
            return true;
        },
        maxFieldBytes);
    for (qsizetype pos = 0; pos < data.size(); pos += chunk)
        if (!parser.feed(data.sliced(pos, std::min(chunk, data.size() - pos))))
            break;
    // finish comes before error is read, since an unclosed quote shows itself only once the data
    // has ended. It is also called after a failed feed, and ok is its result alone, so it has to
    // return false then too.
    parsed.ok = parser.finish();
    parsed.error = parser.error();
    return parsed;
}

} // namespace

// However the data is cut into chunks, the records, their lines and the errors are those of the whole
// data: whole lines read in one chunk take the fast split, lines cut between chunks go through libcsv.
TEST(CsvParser, ChunksGiveWhatTheWholeDataGives) {
    const QByteArray cases[] = {
        "\xEF\xBB\xBF"
        "a,b\r\n\r\nc,,d\n",
        "a,\"b,\nc\",d\ne,f\n",
        "a,b\rc,d\r\r\ne\n",
        " x , y \n,\n,,\n",
        "last,line,without,break",
        "a,b\n\"open,c\n",
        "a,b\nc,d\"e\nf\n",
        "a\n" + QByteArray(40, 'x') + "\nb\n",
        "a\n\"" + QByteArray(40, 'y') + "\"\nb\n",
        "a\n" + QByteArray(32, 'z') + "\nb\n",
        "\xEF\xBB",
        "\n\n\nz\n",
        "a\n" + QByteArray(40, 'w'),
        QByteArray(40, 'v') + "\"",
        "\"a\nb\",c\r\"open\n",
        "a,b\r\nc\rd,\"e\r\"\r\n\"f\r\n\",g\r\nh\r",
        "a,b\rc\nd,\"e\r\nf\"\rg\r",
        "\"q\"\r,x\n",
    };
    for (const QByteArray& data : cases) {
        const Parsed whole = parseInChunks(data, data.size() + 1, 32);
        for (const qsizetype chunk : {1, 2, 3, 5, 8}) {
            const Parsed cut = parseInChunks(data, chunk, 32);
            SCOPED_TRACE(data.toStdString() + " in chunks of " + std::to_string(chunk));
            EXPECT_EQ(cut.ok, whole.ok);
            EXPECT_EQ(cut.error, whole.error);
            ASSERT_EQ(cut.records.size(), whole.records.size());
            for (std::size_t i = 0; i < cut.records.size(); ++i) {
                EXPECT_EQ(cut.records[i].line, whole.records[i].line);
                EXPECT_EQ(cut.records[i].fields, whole.records[i].fields);
            }
        }
    }
    // A lone CR is data, outside quotes too, unless the file's lines end in CR alone.
    const Parsed loneCr = parseInChunks("a,b\r\nc\rd,\"e\r\"\r\n", 100, 32);
    ASSERT_EQ(loneCr.records.size(), 2u);
    EXPECT_EQ(loneCr.records[1].fields, (std::vector<QByteArray>{"c\rd", "e\r"}));
    const Parsed crLines = parseInChunks("a,b\rc\nd,\"e\r\"\r", 100, 32);
    ASSERT_EQ(crLines.records.size(), 2u);
    EXPECT_EQ(crLines.records[1].line, 2);
    EXPECT_EQ(crLines.records[1].fields, (std::vector<QByteArray>{"c\nd", "e\r"}));
    // The whole data reads as CsvReader reads it.
    const Parsed crlf = parseInChunks("a,b\r\n\r\nc,,d\n", 100, 32);
    ASSERT_EQ(crlf.records.size(), 2u);
    EXPECT_EQ(crlf.records[1].line, 3);
    EXPECT_EQ(crlf.records[1].fields, (std::vector<QByteArray>{"c", "", "d"}));
    const Parsed longField = parseInChunks("a\n" + QByteArray(40, 'x') + "\nb\n", 100, 32);
    EXPECT_FALSE(longField.ok);
    EXPECT_TRUE(longField.error.startsWith(QStringLiteral("line 2: a field is longer")))
        << longField.error.toStdString();
    // A long last field without a line break after it is refused too, not dropped.
    const Parsed longLast = parseInChunks("a\n" + QByteArray(40, 'w'), 100, 32);
    EXPECT_FALSE(longLast.ok);
    EXPECT_TRUE(longLast.error.startsWith(QStringLiteral("line 2: a field is longer")))
        << longLast.error.toStdString();
}

// A CR inside the first line's quotes is the field's: it does not make the file one of CR line ends.
TEST(CsvReader, ACrInsideTheFirstQuotesDoesNotChooseTheLineEnds) {
    const auto records = CsvReader::readAll("\"a\rb\",1,2\r\nc,3,4\r\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields[0], "a\rb");
    EXPECT_EQ(records[1].fields[0], "c");
}
