/*
 * Checks how the text of a 4SP plug-in is parsed, refused with a line and a reason, and painted
 * into an image. Many inputs start from smallPlugin() and replace one line, add one to its
 * [Ticket] section or append a section at the end, so the fault sits in a known place. Two
 * parameterised suites run one check over a table: one of broken inputs, one of numeric keys at
 * their limits. The painting tests draw on white and look for pixels of another colour, and the
 * last test covers the text lines that describe what a plug-in can do.
 */
#include "ticket/SeirikenPlugin.h"
#include "PluginFixtures.h"
#include "ticket/PlgInfoLines.h"
#include "ticket/SeirikenPainter.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(SeirikenPluginTest, ReadsTheTicketTheRemarksTheCompaniesAndTheFields) {
    const auto plugin = SeirikenPlugin::parse(smallPlugin());
    ASSERT_TRUE(plugin);
    const PlgInfo info = plugin->info();
    EXPECT_EQ(info.first, 0);
    EXPECT_EQ(info.PrevWidth, 100);
    EXPECT_EQ(info.PrevHeight, 40);
    EXPECT_EQ(info.CanDate, 1);
    // The small plug-in has no CanTime line, so this checks the value of a flag that is left out.
    EXPECT_EQ(info.CanTime, 0);
    EXPECT_EQ(info.CanStopName, 1);
    EXPECT_EQ(info.CorpCount, 2);
    EXPECT_EQ(plugin->remarks, (QStringList{QStringLiteral("一行目"), QStringLiteral("二行目")}));
    EXPECT_EQ(plugin->companies, (QStringList{QStringLiteral("甲バス"), QStringLiteral("乙交通")}));
    ASSERT_EQ(plugin->fields.size(), 2u);
    EXPECT_EQ(plugin->fields[1].kind, SeirikenField::Kind::TicketNo);
    EXPECT_EQ(plugin->fields[1].rect, QRect(60, 0, 40, 40));
    EXPECT_TRUE(plugin->fields[1].bold);
    // Align=Center centres across the rectangle and also keeps the text in the middle of its
    // height.
    EXPECT_EQ(plugin->fields[1].align, Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST(SeirikenPluginTest, AcceptsAByteOrderMarkAndWindowsLineEnds) {
    QByteArray bytes = smallPlugin();
    bytes.replace("\n", "\r\n");
    const auto plugin = SeirikenPlugin::parse(QByteArray("\xEF\xBB\xBF") + bytes);
    ASSERT_TRUE(plugin);
    // The last company is compared in full, so a carriage return left at the end of a line would
    // make this fail.
    EXPECT_EQ(plugin->companies.value(1), QStringLiteral("乙交通"));
}

TEST(SeirikenPluginTest, TheSamplesAreValid) {
    for (const char* name : {"standard.4SP", "route.4SP"}) {
        // SAMPLES_DIR is joined to the path as a string literal, so the build must define it as a
        // quoted string.
        const auto plugin =
            SeirikenPlugin::read(QStringLiteral(SAMPLES_DIR "/plugins/") + QLatin1String(name));
        ASSERT_TRUE(plugin) << name;
        EXPECT_FALSE(plugin->fields.empty());
    }
}

struct Broken {
    const char* what;
    QByteArray bytes;
};

QByteArray withField(const QByteArray& lines) {
    return smallPlugin() + "[Field]\n" + lines;
}

QByteArray repeated(const QByteArray& text, int times) {
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

class BrokenPluginTest : public ::testing::TestWithParam<Broken> {};

// Both entry points must refuse the same bytes, and the one that gives a reason must not leave it
// empty.
TEST_P(BrokenPluginTest, IsNotAPlugin) {
    EXPECT_FALSE(SeirikenPlugin::parse(GetParam().bytes)) << GetParam().what;
    const SeirikenPlugin::Result result = SeirikenPlugin::parseWithReason(GetParam().bytes);
    EXPECT_FALSE(result.plugin) << GetParam().what;
    EXPECT_FALSE(result.refusal.reason.isEmpty()) << GetParam().what;
}

// Several cases depend on their sizes. The large file adds 70 comment lines of 1003 bytes, 70210
// in all, each short enough to pass the 1024-byte line limit. The field case adds 63 sections to
// the two already there, making 65, and the company case adds 31 names to two, making 33. The NUL
// case gives its length, 18, because a plain C string would end at the NUL: 10 bytes for the
// section line, then "Text=a", the NUL and "b".
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenPluginTest,
    ::testing::Values(
        Broken{"empty", QByteArray()}, Broken{"no mark", QByteArray(smallPlugin()).replace("4SP=1\n", "")},
        Broken{"other version", QByteArray(smallPlugin()).replace("4SP=1", "4SP=2")},
        Broken{"section before the mark", QByteArray("[Ticket]\n4SP=1\nWidth=1\nHeight=1\n")},
        Broken{"no height", QByteArray("4SP=1\n[Ticket]\nWidth=10\n")},
        Broken{"zero width", QByteArray("4SP=1\n[Ticket]\nWidth=0\nHeight=10\n")},
        Broken{"width too large", QByteArray("4SP=1\n[Ticket]\nWidth=1001\nHeight=10\n")},
        Broken{"width not a number", QByteArray("4SP=1\n[Ticket]\nWidth=ten\nHeight=10\n")},
        Broken{"flag 2", smallPlugin("CanTime=2\n")}, Broken{"key twice", smallPlugin("CanDate=0\n")},
        Broken{"unknown key", smallPlugin("Colour=000000\n")},
        Broken{"two ticket sections", smallPlugin() + "[Ticket]\n"},
        Broken{"unknown section", smallPlugin() + "[Barcode]\n"},
        Broken{"unclosed section", smallPlugin() + "[Field\n"},
        Broken{"line without '='", smallPlugin() + "Kind\n"},
        Broken{"unknown kind", withField("Kind=Barcode\n")},
        Broken{"rect of three", withField("Rect=1,2,3\n")},
        Broken{"negative width", withField("Rect=1,2,-3,4\n")},
        Broken{"font too small", withField("Size=3\n")},
        Broken{"colour not hex", withField("Color=GG0000\n")},
        Broken{"remark with another key", smallPlugin() + "[Remarks]\nName=x\n"},
        Broken{"invalid UTF-8", smallPlugin() + "[Remarks]\nText=\x82\xa0\n"},
        Broken{"NUL byte", smallPlugin() + QByteArray("[Remarks]\nText=a\0b\n", 18)},
        Broken{"line too long", smallPlugin() + "[Remarks]\nText=" + QByteArray(1100, 'a') + "\n"},
        Broken{"file too large", smallPlugin() + repeated("; " + QByteArray(1000, 'a') + "\n", 70)},
        Broken{"too many fields", smallPlugin() + repeated("[Field]\n", 63)},
        Broken{"too many companies", smallPlugin() + "[Company]\n" + repeated("Name=x\n", 31)}));

struct Refused {
    const char* what;
    QByteArray bytes;
    // 0 when the fault belongs to no single line, such as a missing Height; the text then has no
    // line number in front.
    int line;
    const char16_t* text;
};

// smallPlugin has 23 lines; its extra ticket lines start at line 8.
TEST(SeirikenPluginTest, ARefusalTellsItsLineAndReason) {
    const std::array<Refused, 13> cases{{
        {"empty", QByteArray(), 0, u"先頭に「4SP=1」の行がありません"},
        {"other version", QByteArray(smallPlugin()).replace("4SP=1", "4SP=2"), 2,
         u"2 行目：先頭の行が「4SP=1」ではありません"},
        {"no height", QByteArray("4SP=1\n[Ticket]\nWidth=10\n"), 0,
         u"[Ticket] に Width と Height がありません"},
        {"width not a number", QByteArray("4SP=1\n[Ticket]\nWidth=ten\nHeight=10\n"), 3,
         u"3 行目：「Width」の値「ten」は使えません"},
        {"flag 2", smallPlugin("CanTime=2\n"), 8, u"8 行目：「CanTime」の値「2」は使えません"},
        {"key twice", smallPlugin("CanDate=0\n"), 8, u"8 行目：キー「CanDate」が二度あります"},
        {"unknown key", smallPlugin("Colour=000000\n"), 8, u"8 行目：[Ticket] の知らないキー「Colour」です"},
        {"unknown section", smallPlugin() + "[Barcode]\n", 24, u"24 行目：知らないセクション「Barcode」です"},
        {"line without '='", smallPlugin() + "Kind\n", 24, u"24 行目：「キー=値」の形ではありません"},
        {"rect of three", withField("Rect=1,2,3\n"), 25, u"25 行目：「Rect」の値「1,2,3」は使えません"},
        {"remark with another key", smallPlugin() + "[Remarks]\nName=x\n", 25,
         u"25 行目：キー「Name」はここでは使えません（Text だけです）"},
        {"NUL byte", smallPlugin() + QByteArray("[Remarks]\nText=a\0b\n", 18), 25,
         u"25 行目：NUL 文字があります"},
        {"line too long", smallPlugin() + "[Remarks]\nText=" + QByteArray(1100, 'a') + "\n", 25,
         u"25 行目：行が 1024 バイトを超えています"},
    }};
    for (const Refused& c : cases) {
        const SeirikenPlugin::Result result = SeirikenPlugin::parseWithReason(c.bytes);
        EXPECT_FALSE(result.plugin) << c.what;
        EXPECT_EQ(result.refusal.line, c.line) << c.what;
        EXPECT_EQ(result.refusal.text(), QString::fromUtf16(c.text)) << c.what;
    }
    // The opposite case: a plug-in that parses must leave the reason empty.
    const SeirikenPlugin::Result valid = SeirikenPlugin::parseWithReason(smallPlugin());
    EXPECT_TRUE(valid.plugin);
    EXPECT_TRUE(valid.refusal.reason.isEmpty());
}

// Every numeric key at both ends of its range and one past each.
struct KeyRange {
    // Also becomes the test's name, so it must be unique and hold only letters and digits. This is
    // why the parts of Rect have names of their own, such as RectX, which are not keys of the
    // file.
    const char* key;
    int low;
    int high;
    std::function<QByteArray(int)> plugin; // the small plug-in with the key set to the value
    // Fetches the parsed value, to show that the number was stored and not merely accepted.
    std::function<int(const SeirikenPlugin&)> read;
};

QByteArray number(int value) {
    return QByteArray::number(value);
}

// Builds the range of a [Ticket] key whose value ends up in the given int member. The lambda keeps
// only the pointer to the key, so pass a string literal.
KeyRange ticketKey(const char* key, int low, int high, int SeirikenPlugin::*member) {
    return {key, low, high,
            [key](int v) {
                const QByteArray line = QByteArray(key) + '=' + number(v) + '\n';
                QByteArray bytes = smallPlugin();
                // Width and Height are in the small plug-in already, and a key may come only once.
                for (const char* given : {"Width=100\n", "Height=40\n"})
                    if (QByteArray(given).startsWith(QByteArray(key) + '='))
                        return bytes.replace(given, line);
                // Other keys are absent from the small plug-in and go in as an extra line of its
                // [Ticket] section.
                return smallPlugin(line);
            },
            [member](const SeirikenPlugin& p) { return p.*member; }};
}

// Like ticketKey(), but for a key of a field. The field under test is appended last, which is why
// it is read back through fields.back().
KeyRange fieldKey(const char* key, int low, int high, int SeirikenField::*member) {
    return {key, low, high,
            [key](int v) { return withField("Kind=Frame\n" + QByteArray(key) + '=' + number(v) + '\n'); },
            [member](const SeirikenPlugin& p) { return p.fields.back().*member; }};
}

// One of the four numbers of a field's rectangle, the others a small valid rectangle.
KeyRange rectPart(const char* name, int part, int low, int high) {
    return {name, low, high,
            [part](int v) {
                // For part 2 and the value 1001 the line becomes Rect=1,2,1001,4, so only the
                // tested number can cause a refusal.
                QList<QByteArray> numbers{"1", "2", "3", "4"};
                numbers[part] = number(v);
                return withField("Kind=Frame\nRect=" + numbers.join(',') + '\n');
            },
            [part](const SeirikenPlugin& p) {
                const QRect r = p.fields.back().rect;
                // The order here must match the order of the numbers in the Rect line, since part
                // indexes both.
                return std::array{r.x(), r.y(), r.width(), r.height()}[static_cast<std::size_t>(part)];
            }};
}

// Without this, gtest would print the struct as raw bytes.
void PrintTo(const KeyRange& k, std::ostream* os) {
    *os << k.key;
}

class PluginKeyRange : public ::testing::TestWithParam<KeyRange> {};

// For Width, 1 and 1000 must parse and read back unchanged, while 0 and 1001 must be refused. For
// RectX the refused values are -1001 and 1001.
TEST_P(PluginKeyRange, TakesBothEndsAndRefusesOnePast) {
    const KeyRange& k = GetParam();
    for (const int v : {k.low, k.high}) {
        const auto plugin = SeirikenPlugin::parse(k.plugin(v));
        // Must stop the test on failure, because the next line dereferences the plug-in.
        ASSERT_TRUE(plugin) << k.key << '=' << v;
        EXPECT_EQ(k.read(*plugin), v) << k.key;
    }
    for (const int v : {k.low - 1, k.high + 1})
        EXPECT_FALSE(SeirikenPlugin::parse(k.plugin(v))) << k.key << '=' << v;
}

// The lambda at the end names each test after its key, so a failure shows Width or RectX instead
// of a bare index.
INSTANTIATE_TEST_SUITE_P(Keys, PluginKeyRange,
                         ::testing::Values(ticketKey("Width", 1, 1000, &SeirikenPlugin::width),
                                           ticketKey("Height", 1, 1000, &SeirikenPlugin::height),
                                           ticketKey("BarcodeCount", 0, 16, &SeirikenPlugin::barcodeCount),
                                           ticketKey("RouteMax", 0, 99999, &SeirikenPlugin::routeMax),
                                           ticketKey("BarcodeScheme", 0, 1, &SeirikenPlugin::barcodeScheme),
                                           ticketKey("StopFrom", 0, 9999, &SeirikenPlugin::stopFrom),
                                           ticketKey("StopTo", 0, 9999, &SeirikenPlugin::stopTo),
                                           fieldKey("Size", 4, 200, &SeirikenField::size),
                                           fieldKey("Line", 1, 20, &SeirikenField::line),
                                           rectPart("RectX", 0, -1000, 1000),
                                           rectPart("RectY", 1, -1000, 1000),
                                           rectPart("RectWidth", 2, 0, 1000),
                                           rectPart("RectHeight", 3, 0, 1000)),
                         [](const auto& info) { return std::string(info.param.key); });

// Covers an empty path, a name that does not exist in a fresh folder, and the folder itself; each
// must give an empty result and not a crash.
TEST(SeirikenPluginTest, ReadingAMissingFileOrAFolderGivesNothing) {
    QTemporaryDir dir;
    EXPECT_FALSE(SeirikenPlugin::read(QString()));
    EXPECT_FALSE(SeirikenPlugin::read(dir.filePath(QStringLiteral("none.4SP"))));
    EXPECT_FALSE(SeirikenPlugin::read(dir.path()));
}

// Bounding box of the pixels that are not white.
QRect inked(const QImage& image, const QRect& area) {
    // Starts empty, and uniting an empty rectangle with a pixel gives that pixel, so an area
    // without ink returns an empty box. The area must lie inside the image, as pixel() is not
    // valid beyond it.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The default image is 20 pixels wider and higher than the small plug-in's 100 x 40 ticket, so
// that ink outside the ticket can be seen.
QImage drawn(const SeirikenPlugin& plugin, const SeirikenValues& values, QSize size = {120, 60}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    SeirikenPainter::draw(plugin, painter, values);
    return image;
}

TEST(SeirikenPainterTest, EachValueLandsInTheRectangleOfItsField) {
    const auto plugin = SeirikenPlugin::parse(smallPlugin());
    ASSERT_TRUE(plugin);
    // The values are, in order, stop name, date, time, route number, ticket number, row and
    // company index. Here the ticket number is 7 and no company is chosen.
    const QImage image = drawn(*plugin, {QStringLiteral("駅前"), {}, {}, 0, 7, 1, -1});
    // Both searches reach beyond their field, here to column 59 for a field that ends at 49. Text
    // that spills over then enlarges the box and fails the contains() checks.
    const QRect stop = inked(image, image.rect().intersected(QRect(0, 0, 60, 40)));
    const QRect number = inked(image, QRect(50, 0, 70, 60));
    ASSERT_FALSE(stop.isEmpty());
    ASSERT_FALSE(number.isEmpty());
    EXPECT_TRUE(QRect(0, 0, 50, 40).contains(stop)) << stop.x() << "," << stop.width();
    // right() is the last column inside a QRect, so this field covers columns 60 to 99, and the
    // centring check measures from those two.
    EXPECT_TRUE(QRect(60, 0, 40, 40).contains(number)) << number.x() << "," << number.width();
    // Centred: about as much room on the left of the figure as on its right.
    EXPECT_LE(std::abs((number.left() - 60) - (99 - number.right())), 2);
    // Nothing outside the ticket.
    EXPECT_TRUE(inked(image, QRect(0, 40, 120, 20)).isEmpty());
    // The strip to the right of the ticket, columns 100 to 119.
    EXPECT_TRUE(inked(image, QRect(100, 0, 20, 60)).isEmpty());
}

TEST(SeirikenPainterTest, AnotherTicketNumberDrawsOtherPixels) {
    const auto plugin = SeirikenPlugin::parse(smallPlugin());
    ASSERT_TRUE(plugin);
    EXPECT_NE(drawn(*plugin, {{}, {}, {}, 0, 7, 1, -1}), drawn(*plugin, {{}, {}, {}, 0, 8, 1, -1}));
    // Drawing the same values twice must give equal images; otherwise the difference between 7 and
    // 8 above would prove nothing.
    EXPECT_EQ(drawn(*plugin, {{}, {}, {}, 0, 7, 1, -1}), drawn(*plugin, {{}, {}, {}, 0, 7, 1, -1}));
}

TEST(SeirikenPainterTest, FieldTextsFollowTheirFormat) {
    const auto plugin = SeirikenPlugin::parse(smallPlugin());
    ASSERT_TRUE(plugin);
    // The blanks around the stop name are there to be trimmed. Company index 1 counts from zero
    // and so means the second name.
    const SeirikenValues values{
        QStringLiteral(" 駅前 "), QStringLiteral("03-05-2009"), QStringLiteral("08:09:10"), 12, 3, 4, 1};
    struct Case {
        SeirikenField::Kind kind;
        const char* format;
        QString expected;
    };
    // Only %1 is replaced: the percent sign in "(100%)" has to come through unchanged. A Text
    // field gives its own text, and a Frame gives none even when its format holds %1.
    const Case cases[] = {
        {SeirikenField::Kind::StopName, "%1", QStringLiteral("駅前")},
        {SeirikenField::Kind::Date, "%1", QStringLiteral("03-05-2009")},
        {SeirikenField::Kind::Time, "%1 発行", QStringLiteral("08:09:10 発行")},
        {SeirikenField::Kind::RouteNo, "系統 %1 (100%)", QStringLiteral("系統 12 (100%)")},
        {SeirikenField::Kind::TicketNo, "%1", QStringLiteral("3")},
        {SeirikenField::Kind::Row, "%1", QStringLiteral("4")},
        {SeirikenField::Kind::Company, "%1", QStringLiteral("乙交通")},
        {SeirikenField::Kind::Text, "整理券", QStringLiteral("整理券")},
        {SeirikenField::Kind::Frame, "%1", QString()},
    };
    for (const Case& c : cases) {
        SeirikenField field;
        field.kind = c.kind;
        field.text = QString::fromUtf8(c.format);
        EXPECT_EQ(SeirikenPainter::fieldText(*plugin, field, values), c.expected) << c.format;
    }
    SeirikenField company;
    company.kind = SeirikenField::Kind::Company;
    // With two companies the valid indexes are 0 and 1, so -1 and 2 lie just outside at either end
    // and must both give an empty text.
    EXPECT_EQ(SeirikenPainter::fieldText(*plugin, company, {{}, {}, {}, 0, 0, 0, -1}), QString());
    EXPECT_EQ(SeirikenPainter::fieldText(*plugin, company, {{}, {}, {}, 0, 0, 0, 2}), QString());
}

TEST(SeirikenPainterTest, AFrameStaysInsideItsRectangle) {
    const auto plugin = SeirikenPlugin::parse(QByteArray("4SP=1\n[Ticket]\nWidth=50\nHeight=30\n"
                                                         "[Field]\nKind=Frame\nRect=10,5,20,10\nLine=3\n"));
    ASSERT_TRUE(plugin);
    const QImage image = drawn(*plugin, {});
    // The box must equal the field exactly, columns 10 to 29 and rows 5 to 14, so the thick line
    // may grow only inwards.
    EXPECT_EQ(inked(image, image.rect()), QRect(10, 5, 20, 10));
    // With Line=3 the left edge fills columns 10 to 12 and the top edge rows 5 to 7. Pixel (12, 7)
    // is therefore the innermost inked one at that corner, and (13, 8) the first blank one.
    EXPECT_EQ(image.pixel(12, 7), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(13, 8), qRgb(255, 255, 255));
}

TEST(PlgInfoLinesTest, SixLinesWithoutBarcodesTenWithThem) {
    PlgInfo info;
    info.CanDate = 1;
    info.CanStopName = 1;
    // Without barcodes their details are left out, and the company line comes sixth. It reads as
    // not possible here because no company count has been set.
    EXPECT_EQ(
        PlgInfoLines::lines(info),
        (QStringList{QStringLiteral("日付の印字 ---> 可能"), QStringLiteral("時刻の印字 ---> 不可"),
                     QStringLiteral("系統番号の印字 ---> 不可"), QStringLiteral("停名の印字 ---> 可能"),
                     QStringLiteral("バーコード印字 ---> 不可"), QStringLiteral("社名切り替え:---> 不可")}));
    info.CanBarcode = 1;
    info.BarcodeCount = 2;
    info.RouteMax = 999;
    info.StopFrom = 1;
    info.StopTo = 99;
    info.CorpCount = 3;
    const QStringList lines = PlgInfoLines::lines(info);
    // Barcodes add four lines, for count, scheme, route range and stop range, which move the
    // company line from index 5 to 9.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[4], QStringLiteral("バーコード印字 ---> 可能"));
    EXPECT_EQ(lines[5], QStringLiteral("バーコード本数 ---> 2"));
    EXPECT_EQ(lines[6], QStringLiteral("バーコード系統方式 ---> 系統番号＋往復フラグ"));
    // The route range has only an upper limit in the record; the lower end is shown as 1.
    EXPECT_EQ(lines[7], QStringLiteral("設定可能な系統範囲 ---> 1 ～ 999"));
    EXPECT_EQ(lines[8], QStringLiteral("停留所認識範囲 ---> 1 ～ 99"));
    EXPECT_EQ(lines[9], QStringLiteral("社名切り替え:---> 可能"));
    // The scheme was left at its default for the text checked above; 1 selects the other wording
    // on the same line.
    info.BarcodeScheme = 1;
    EXPECT_EQ(PlgInfoLines::lines(info)[6], QStringLiteral("バーコード系統方式 ---> 連番式"));
}

} // namespace
