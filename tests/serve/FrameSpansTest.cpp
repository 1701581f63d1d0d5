/*
 * Checks the binary messages that carry the panel's picture, and the token comparison. A
 * `FrameSpans` keeps the last picture: `update` merges an area into it and returns only the runs
 * that changed, while `whole` returns every dot. The tests decode these messages by hand, with
 * little-endian numbers and three bytes a dot, so a change of layout must be made here too.
 */
#include "serve/FrameSpans.h"
#include "serve/ServeToken.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QImage filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

quint16 at16(const QByteArray& m, int offset) {
    return qFromLittleEndian<quint16>(m.constData() + offset);
}
quint32 at32(const QByteArray& m, int offset) {
    return qFromLittleEndian<quint32>(m.constData() + offset);
}

struct Span {
    int row, first, length;
    bool operator==(const Span&) const = default;
};
// Decodes a message of type 2: a 32-bit count at byte 1, then for each run three 16-bit numbers
// and its dots. One run of 4 dots takes 5 + 6 + 12 = 23 bytes; the final check catches bytes left
// over.
std::vector<Span> runsOf(const QByteArray& m) {
    std::vector<Span> runs;
    if (m.isEmpty() || m[0] != 2)
        return runs;
    int at = 5;
    for (quint32 i = 0; i < at32(m, 1); ++i) {
        runs.push_back({at16(m, at), at16(m, at + 2), at16(m, at + 4)});
        at += 6 + 3 * at16(m, at + 4);
    }
    EXPECT_EQ(at, m.size());
    return runs;
}

class FrameSpansTest : public ::testing::Test {
protected:
    void SetUp() override { spans.update(filled({10, 4}, qRgb(0, 0, 0)), QRect(0, 0, 10, 4)); }
    FrameSpans spans;
};

TEST_F(FrameSpansTest, WholePictureIsEveryDotAsRgb) {
    spans.update(filled({1, 1}, qRgb(1, 2, 3)), QRect(9, 3, 1, 1));
    const QByteArray whole = spans.whole();
    // Type byte, 16-bit width and height, then 120 bytes of dots: 125 in all.
    ASSERT_EQ(whole.size(), 5 + 10 * 4 * 3);
    EXPECT_EQ(whole[0], 1);
    EXPECT_EQ(at16(whole, 1), 10);
    EXPECT_EQ(at16(whole, 3), 4);
    EXPECT_EQ(whole.right(3), QByteArray("\x01\x02\x03", 3));
}

TEST_F(FrameSpansTest, OnlyTheDotsThatChangedAreSent) {
    struct Case {
        const char* name;
        std::vector<int> changedColumns; // in row 2
        std::vector<Span> runs;
    };
    // Changed columns 1, 3 and 4 come as one run of 4 from column 1, carrying the unchanged column
    // 2 along.
    const Case cases[] = {
        {"one dot", {4}, {{2, 4, 1}}},
        {"near dots join", {1, 3, 4}, {{2, 1, 4}}},
        {"far dots apart", {0, 9}, {{2, 0, 1}, {2, 9, 1}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameSpans fresh;
        fresh.update(filled({10, 4}, qRgb(0, 0, 0)), QRect(0, 0, 10, 4));
        QImage area = filled({10, 2}, qRgb(0, 0, 0)); // rows 1 and 2
        // Row 1 of the area is row 2 of the picture, as the area is placed at y = 1.
        for (int x : c.changedColumns)
            area.setPixel(x, 1, qRgb(255, 128, 0));
        const QByteArray message = fresh.update(area, QRect(0, 1, 10, 2));
        EXPECT_EQ(runsOf(message), c.runs);
        EXPECT_EQ(message.isEmpty(), c.runs.empty());
        for (int x : c.changedColumns)
            EXPECT_EQ(fresh.picture().pixel(x, 2), qRgb(255, 128, 0));
    }
}

TEST_F(FrameSpansTest, OutsideTheShapeStaysBlack) {
    // The shape leaves out only the corner dot, so of the two dots sent just column 1 is reported.
    spans.setShape(QRegion(0, 0, 10, 4).subtracted(QRegion(0, 0, 1, 1)));
    const QByteArray message = spans.update(filled({2, 1}, qRgb(9, 9, 9)), QRect(0, 0, 2, 1));
    EXPECT_EQ(runsOf(message), (std::vector<Span>{{0, 1, 1}}));
    EXPECT_EQ(spans.picture().pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(FrameSpansTest, AnAreaOfTheWrongSizeIsIgnored) {
    EXPECT_TRUE(spans.update(filled({3, 3}, qRgb(1, 1, 1)), QRect(0, 0, 2, 2)).isEmpty());
    EXPECT_EQ(spans.picture().pixel(0, 0), qRgb(0, 0, 0));
}

TEST(ServeToken, IsRandomHexAndComparedWhole) {
    const QByteArray token = serve::randomToken();
    EXPECT_EQ(token.size(), 32);
    EXPECT_NE(token, serve::randomToken());
    EXPECT_TRUE(serve::sameToken(token, token));
    // Empty, one short, one long, and a last character that is no hex digit and so must differ.
    for (const QByteArray& wrong :
         {QByteArray(), token.left(31), token + "0", QByteArray(token).replace(31, 1, "x")})
        EXPECT_FALSE(serve::sameToken(wrong, token)) << wrong.constData();
    EXPECT_FALSE(serve::sameToken(QByteArray(), QByteArray())); // no token: nobody
}

} // namespace
