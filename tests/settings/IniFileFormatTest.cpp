/*
 * Pins down the binary layout of the settings file. Records are turned into bytes by
 * IniFile::write and back by IniFile::parse, and the results are compared with offsets and bytes
 * given here by hand, so that an error made alike in writing and reading still shows. Later tests
 * cover input that is cut short, has a false string length or carries extra bytes, where parse
 * keeps the values it was started with. Strings are stored with a two-byte count, so each offset
 * below holds only while the strings before it are empty.
 */
#include "Fixtures.h"
#include "IniFixtures.h"
#include "settings/IniFile.h"
#include "settings/SettingsTransfer.h"

#include <QFile>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Offsets of the fixed parts when every string is empty.
constexpr int kPanelInfoAt = 4;
// The panel block takes 40 bytes: eleven 2-byte numbers, three 4-byte colours and three empty
// strings of 2 bytes, so 4 + 40 = 44.
constexpr int kDegitInfoAt = 44;
// Three colours and ten 2-byte numbers take 32 bytes: 44 + 32 = 76.
constexpr int kChimeiInfoAt = 76;
// Three blocks lie between: 12 bytes for the stop name, 38 for the sounds and 12 for the ticket,
// so 76 + 62 = 138.
constexpr int kCtrlDataAt = 138;
constexpr int kFormInfoAt = 160;
constexpr int kCustomColorsAt = 168;
// Seventeen colours of 4 bytes: 168 + 68 = 236.
constexpr int kDegitCountAt = 236;
// Seventy digits of 6 bytes follow the 2-byte count: 238 + 420 = 658, the size the first test asks
// for.
constexpr int kDegitSettingsAt = 238;

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// --- The layout ---------------------------------------------------------------------------------

TEST(IniFileFormat, EmptyStringsGive658BytesWithTheDefaultsInPlace) {
    const QByteArray bytes = written(IniRecords{});
    // The eleven blocks; fields added after them come on top.
    ASSERT_EQ(IniFile::kEmptySize - emptyBytes<AddedInfo>(), 658);
    // The strings counted are 2 folders, 3 panel pictures, 10 sounds and 2 in the ticket block.
    ASSERT_EQ(kFileTextCount - textCount<AddedInfo>(), 17);
    ASSERT_EQ(bytes.size(), IniFile::kEmptySize);
    EXPECT_EQ(bytes.mid(0, 4), hex("00000000")); // two empty strings
    // AutoTicketNumbers is 1, then comes the colour 0x00FFFFFF with its low byte first.
    EXPECT_EQ(bytes.mid(kPanelInfoAt, 6), hex("0100ffffff00"));
    // Eight flags of 2 bytes, in pairs of -1 (selected) and 0 (not selected).
    EXPECT_EQ(bytes.mid(kPanelInfoAt + 18, 16), hex("ffff0000ffff0000ffff0000ffff0000"));
    EXPECT_EQ(bytes.mid(kDegitInfoAt, 12), hex("8080800096969600f8d27200"));
    EXPECT_EQ(bytes.mid(kChimeiInfoAt, 12), hex("80808000ffff0000ffff0000"));
    EXPECT_EQ(bytes.mid(kCtrlDataAt, 10), hex("00000100000000000000"));
    // 0x0046 is 70, low byte first.
    EXPECT_EQ(bytes.mid(kDegitCountAt, 2), hex("4600"));
}

// The tables place every field where the layout has it.
TEST(IniFileFormat, FieldsAreFoundByNameWhereTheLayoutPutsThem) {
    // Occurrences count from 0, so the last of 17 colours is number 16, at 16 * 4 = 64 bytes into
    // its block. An unknown name or an occurrence past the end gives -1.
    const IniRecords empty;
    struct Place {
        const char* name;
        int occurrence;
        qsizetype offset;
    };
    for (const Place& p :
         {Place{"FareFolder", 0, 0}, Place{"BroadcastFolder", 0, 2},
          Place{"AutoTicketNumbers", 0, kPanelInfoAt}, Place{"DegitBackColor", 0, kDegitInfoAt},
          Place{"ChimeiBackColor", 0, kChimeiInfoAt}, Place{"EntryPanel", 0, kCtrlDataAt},
          Place{"CtrlTop", 0, kCtrlDataAt + 18}, Place{"PanelLeft", 0, kFormInfoAt},
          Place{"CustomColors", 0, kCustomColorsAt}, Place{"CustomColors", 16, kCustomColorsAt + 64},
          Place{"DegitCount", 0, kDegitCountAt}, Place{"Shift", 0, kDegitSettingsAt},
          Place{"FillZero", 69, kDegitSettingsAt + 69 * 6 + 4}, Place{"Nothing", 0, -1},
          Place{"CustomColors", 17, -1}})
        EXPECT_EQ(IniFile::offsetOf(empty, p.name, p.occurrence), p.offset) << p.name << " " << p.occurrence;
    IniRecords named;
    named.Folder.FareFolder = QStringLiteral("abc");
    // Offsets depend on the records handed in: a string of three bytes moves all that follows it
    // by 3.
    EXPECT_EQ(IniFile::offsetOf(named, "AutoTicketNumbers"), kPanelInfoAt + 3);
}

struct FieldCase {
    const char* name;
    // Changes one field of the default records, so that nothing in front of it moves and the fixed
    // offsets hold.
    std::function<void(IniRecords&)> set;
    int offset;       // where the field starts
    const char* data; // the bytes it becomes
    int growth;       // bytes the file grows by
};

class IniFileFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(IniFileFields, AFieldIsWrittenInItsPlaceAndForm) {
    const FieldCase& c = GetParam();
    IniRecords records;
    c.set(records);
    const QByteArray bytes = written(records);
    const QByteArray expected = hex(c.data);
    EXPECT_EQ(bytes.mid(c.offset, expected.size()).toHex(), expected.toHex());
    // Catches a field written with the wrong width even where its own bytes look right.
    EXPECT_EQ(bytes.size(), IniFile::kEmptySize + c.growth);
}

// Numbers are stored low byte first and negatives in two's complement: 1567 * 15 = 23505 is 0x5BD1
// and becomes d1 5b 00 00, and -150 becomes 6a ff ff ff. The first case also covers the empty
// string after the path, hence its closing zeros. A DegitCount of 3 in the records is still
// written as 70.
INSTANTIATE_TEST_SUITE_P(
    Layout, IniFileFields,
    ::testing::Values(
        // Three ASCII characters and two kanji: the byte count 7, then the code page 932 bytes.
        FieldCase{"JapanesePath", [](IniRecords& r) { r.Folder.FareFolder = QStringLiteral("abc運賃"); }, 0,
                  "0700616263895e92c00000", 7},
        FieldCase{"SecondString", [](IniRecords& r) { r.Folder.BroadcastFolder = QStringLiteral("x"); }, 2,
                  "010078", 1},
        FieldCase{"FlagNotSelected", [](IniRecords& r) { r.Panel.PanelAuto = 0; }, kPanelInfoAt + 18, "0000",
                  0},
        FieldCase{"IndexNothing", [](IniRecords& r) { r.Panel.NumberStyle = -1; }, kPanelInfoAt + 14, "ffff",
                  0},
        FieldCase{"LitColour", [](IniRecords& r) { r.Degit.DegitForeColor = 0x123456; }, kDegitInfoAt + 8,
                  "56341200", 0},
        FieldCase{"ScrollSpeed", [](IniRecords& r) { r.CtrlData.ScrollSpeed = 2000; }, kCtrlDataAt + 2,
                  "d0070000", 0},
        FieldCase{"ControlPanelInTwips", [](IniRecords& r) { r.CtrlData.CtrlLeft = 1567 * 15; },
                  kCtrlDataAt + 14, "d15b0000", 0},
        FieldCase{"NegativePosition", [](IniRecords& r) { r.Form.PanelTop = -150; }, kFormInfoAt + 4,
                  "6affffff", 0},
        FieldCase{"LastCustomColour", [](IniRecords& r) { r.CustomColors[16] = 0xABCDEF; },
                  kCustomColorsAt + 64, "efcdab00", 0},
        FieldCase{"DegitCountAlways70", [](IniRecords& r) { r.DegitCount = 3; }, kDegitCountAt, "4600", 0},
        FieldCase{"LastDigitShiftZeroModeFillZero",
                  [](IniRecords& r) {
                      // Element 70 is the last digit, and element 0 has no place in the file. That
                      // puts this one 69 * 6 = 414 bytes after the first.
                      r.DegitSettings[70] = {1, 2, 3};
                  },
                  kDegitSettingsAt + 69 * 6, "010002000300", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFileFormat, WhatIsWrittenReadsBackTheSame) {
    const IniRecords records = everythingSet();
    const auto parsed = IniFile::parse(written(records));
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.records, records);
}

// The file laid out by hand, field after field in the order of the layout table, every field a value
// of its own: two neighbouring fields of one size swapped in both reading and writing show here,
// where a round trip alone would not.
class HandBuiltImage {
public:
    // Grows with each value handed out, so the order of the calls is the layout.
    QByteArray bytes;

    // Takes the next number, appends it and returns it, so that one call fills both the record and
    // the expected bytes.
    qint16 i16() {
        const auto v = static_cast<qint16>(++next_);
        append(v, 2);
        return v;
    }
    qint32 i32() {
        // The second field, for example, would get 0x01020202. The numbers here stay below 256, so
        // the low three bytes repeat the number and the top byte stays 1.
        const qint32 v = 0x01000000 + 0x10101 * ++next_;
        append(v, 4);
        return v;
    }
    quint32 colour() { return static_cast<quint32>(i32()); }
    // "運" (89 5E in code page 932) and the field's number.
    QString text() {
        // The count covers bytes, not characters: for the first field, number 1, it is 3 and the
        // bytes are 89 5e 31.
        const QByteArray number = QByteArray::number(++next_);
        append(2 + number.size(), 2);
        bytes += "\x89\x5e" + number;
        return QStringLiteral("運") + QString::fromLatin1(number);
    }
    // Leaves the running number alone; it is meant for the digit count, whose value the file
    // fixes.
    void constant(qint16 v) { append(v, 2); }

private:
    // Appends the lowest size bytes of v, low byte first.
    void append(qint64 v, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    int next_ = 0;
};

TEST(IniFileFormat, AHandBuiltImageWithEveryFieldDifferentIsWhatIsWrittenAndRead) {
    HandBuiltImage f;
    IniRecords r;
    // Block 1
    r.Folder.FareFolder = f.text();
    r.Folder.BroadcastFolder = f.text();
    // Block 2
    r.Panel.AutoTicketNumbers = f.i16();
    r.Panel.LabelColorOff = f.colour();
    r.Panel.LabelColorOn1 = f.colour();
    r.Panel.LabelColorOn2 = f.colour();
    r.Panel.NumberStyle = f.i16();
    r.Panel.ZeroPadNumbers = f.i16();
    r.Panel.PanelAuto = f.i16();
    r.Panel.PanelIndividual = f.i16();
    r.Panel.OffPanelBuiltIn = f.i16();
    r.Panel.OffPanelUser = f.i16();
    r.Panel.On1PanelBuiltIn = f.i16();
    r.Panel.On1PanelUser = f.i16();
    r.Panel.On2PanelBuiltIn = f.i16();
    r.Panel.On2PanelUser = f.i16();
    r.Panel.OffPanelFile = f.text();
    r.Panel.On1PanelFile = f.text();
    r.Panel.On2PanelFile = f.text();
    // Block 3
    r.Degit.DegitBackColor = f.colour();
    r.Degit.DegitBaseForeColor = f.colour();
    r.Degit.DegitForeColor = f.colour();
    r.Degit.ShowStopOrder = f.i16();
    r.Degit.StopOrderCell = f.i16();
    r.Degit.StopOrderFromZero = f.i16();
    r.Degit.ShowTicketNumber = f.i16();
    r.Degit.TicketNumberCell = f.i16();
    r.Degit.ShowRouteNumber = f.i16();
    r.Degit.RouteNumberCell = f.i16();
    r.Degit.ShowDataColumn = f.i16();
    r.Degit.DataColumn = f.i16();
    r.Degit.DataColumnCell = f.i16();
    // Block 4
    r.Chimei.ChimeiBackColor = f.colour();
    r.Chimei.ChimeiForeColor = f.colour();
    r.Chimei.ChimeiFontMode = f.i16();
    r.Chimei.ChimeiFontBold = f.i16();
    // Block 5
    r.Sound.RouteSetSound = f.text();
    r.Sound.ResetSound = f.text();
    r.Sound.StepSoundAlways = f.i16();
    r.Sound.StepSoundByColumn = f.i16();
    r.Sound.StepSoundSync = f.i16();
    r.Sound.StepSoundAsync = f.i16();
    r.Sound.StepSoundFile = f.text();
    r.Sound.StepSoundColumn = f.i16();
    r.Sound.StepSound1 = f.text();
    r.Sound.StepSound2 = f.text();
    r.Sound.StepSound3 = f.text();
    r.Sound.PreSoundAlways = f.i16();
    r.Sound.PreSoundByFlag = f.i16();
    r.Sound.PreSoundSync = f.i16();
    r.Sound.PreSoundAsync = f.i16();
    r.Sound.PreSoundFile = f.text();
    r.Sound.PreSound1 = f.text();
    r.Sound.PreSound2 = f.text();
    r.Sound.PreSound3 = f.text();
    // Block 6
    r.Seiriken.UseTicketPreview = f.i16();
    r.Seiriken.TicketPluginFile = f.text();
    r.Seiriken.DateAtPrint = f.i16();
    r.Seiriken.DateAtRouteSet = f.i16();
    r.Seiriken.DateFixed = f.i16();
    r.Seiriken.FixedDate = f.text();
    // Block 7
    r.CtrlData.EntryPanel = f.i16();
    r.CtrlData.ScrollSpeed = f.i32();
    r.CtrlData.ScrollStartWait = f.i32();
    r.CtrlData.LateNightFare = f.i16();
    r.CtrlData.PreviewOpen = f.i16();
    r.CtrlData.CtrlLeft = f.i32();
    r.CtrlData.CtrlTop = f.i32();
    // Block 8
    r.Form.PanelLeft = f.i32();
    r.Form.PanelTop = f.i32();
    // Block 9
    for (quint32& c : r.CustomColors)
        c = f.colour();
    // Block 10
    f.constant(70);
    // Block 11
    for (int i = 1; i <= kDegitCount; ++i) {
        // The digits count from 1. Element 0 keeps its default on both sides and so does not
        // disturb the comparison at the end.
        DegitSetting& d = r.DegitSettings[static_cast<std::size_t>(i)];
        d.Shift = f.i16();
        d.ZeroMode = f.i16();
        d.FillZero = f.i16();
    }

    const QByteArray out = written(r);
    // The sizes have to agree before the loop below may index both arrays with the same position.
    ASSERT_EQ(out.size(), f.bytes.size());
    for (qsizetype at = 0; at < out.size(); ++at)
        ASSERT_EQ(out[at], f.bytes[at]) << "first difference at byte " << at;

    // Parses the image built by hand, not the written one, so reading is tested on its own.
    const auto parsed = IniFile::parse(f.bytes);
    ASSERT_TRUE(parsed.ok);
    const IniRecords& got = parsed.records;
    EXPECT_TRUE(got.Folder == r.Folder);
    EXPECT_TRUE(got.Panel == r.Panel);
    EXPECT_EQ(got.Degit.ShowStopOrder, r.Degit.ShowStopOrder);
    EXPECT_EQ(got.Degit.StopOrderCell, r.Degit.StopOrderCell);
    EXPECT_EQ(got.Degit.StopOrderFromZero, r.Degit.StopOrderFromZero);
    EXPECT_TRUE(got.Degit == r.Degit);
    EXPECT_TRUE(got.Chimei == r.Chimei);
    EXPECT_TRUE(got.Sound == r.Sound);
    EXPECT_TRUE(got.Seiriken == r.Seiriken);
    EXPECT_TRUE(got.CtrlData == r.CtrlData);
    EXPECT_TRUE(got.Form == r.Form);
    EXPECT_EQ(got.CustomColors, r.CustomColors);
    // The test never sets DegitCount in its records, so the 70 here was read from the image.
    EXPECT_EQ(got.DegitCount, 70);
    EXPECT_TRUE(got.DegitSettings == r.DegitSettings);
}

// Whatever fits is read; from the first field that does not, the start values stand.
TEST(IniFileFormat, AShortFileKeepsTheStartValuesFromWhereItEnds) {
    const IniRecords stored = everythingSet();
    const QByteArray whole = written(stored);
    // Start values that differ from the defaults and from the stored ones show which source a
    // field came from.
    IniRecords start;
    start.Folder.BroadcastFolder = QStringLiteral("start");
    start.DegitSettings[70] = {7, 7, 7};
    struct Cut {
        qsizetype size;
        std::function<void(IniRecords&)> expect; // what the parse gives, from the stored records
    };
    // The cuts at 0 and 1 leave no complete string count. The offsets use occurrence 69, which is
    // digit 70; the + 1 leaves one of FillZero's two bytes, and half a field counts as not there.
    const std::vector<Cut> cuts{
        {0, [&](IniRecords& r) { r = start; }},
        {1, [&](IniRecords& r) { r = start; }},
        {4, [&](IniRecords& r) { r = start; }},                      // inside the first string
        {IniFile::offsetOf(stored, "FillZero", kDegitCount - 1) + 1, // inside the last field of the digits
         [&](IniRecords& r) {
             r = stored;
             r.DegitSettings[70].FillZero = 7;
         }},
        {IniFile::offsetOf(stored, "Shift", kDegitCount - 1),
         [&](IniRecords& r) {
             r = stored;
             r.DegitSettings[70] = {7, 7, 7};
         }},
    };
    for (const Cut& cut : cuts) {
        const auto parsed = IniFile::parse(QByteArrayView(whole).first(cut.size), start);
        ASSERT_TRUE(parsed.ok) << cut.size;
        EXPECT_FALSE(parsed.complete) << cut.size;
        IniRecords expected;
        cut.expect(expected);
        EXPECT_EQ(parsed.records, expected) << cut.size;
    }
    // Ending early is no error at any length: ok stays true, and complete tells a short file from
    // a whole one.
    for (qsizetype size = 0; size < whole.size(); ++size)
        ASSERT_TRUE(IniFile::parse(QByteArrayView(whole).first(size), start).ok) << size;
    EXPECT_TRUE(IniFile::parse(whole, start).complete);
}

TEST(IniFileFormat, AStringLongerThanTheRestOfTheFileKeepsItsStartValueAndAllAfterIt) {
    QByteArray bytes = written(everythingSet());
    // Together the two bytes claim a string of 65535 bytes. As this is the first field, nothing of
    // the file is taken over.
    bytes[0] = '\xff';
    bytes[1] = '\xff';
    IniRecords start;
    start.Folder.FareFolder = QStringLiteral("start");
    const auto parsed = IniFile::parse(bytes, start);
    ASSERT_TRUE(parsed.ok);
    EXPECT_FALSE(parsed.complete);
    EXPECT_EQ(parsed.records, start);
}

TEST(IniFileFormat, TheDigitCountIsIgnoredAndTrailingBytesToo) {
    QByteArray bytes = written(everythingSet());
    const qsizetype countAt = IniFile::offsetOf(everythingSet(), "DegitCount");
    // The high byte is already 0, so the count now reads 5. It is reported as read, yet all
    // seventy digits are still taken.
    bytes[countAt] = 5;
    bytes.append("more");
    const auto parsed = IniFile::parse(bytes);
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.records.DegitCount, 5);
    EXPECT_EQ(parsed.records.DegitSettings, everythingSet().DegitSettings);
}

TEST(IniFileFormat, AStringTooLongForItsCountIsNotWritten) {
    IniRecords records;
    // The two-byte count ends at 65535, so this is one byte too many; the chop below brings it to
    // the largest length that can be written.
    records.Sound.ResetSound = QString(65536, QLatin1Char('a'));
    const auto result = IniFile::write(records);
    EXPECT_FALSE(result.ok);
    records.Sound.ResetSound.chop(1);
    EXPECT_TRUE(IniFile::write(records).ok);
}

TEST(IniFileFormat, PositionsAreFifteenTwipsToThePixelRoundedToTheNearest) {
    EXPECT_EQ(pixelsToTwips(-3), -45);
    // 22 / 15 is 1.47 and 23 / 15 is 1.53, so they fall on either side of the half.
    EXPECT_EQ(twipsToPixels(22), 1);
    EXPECT_EQ(twipsToPixels(23), 2);
    EXPECT_EQ(twipsToPixels(-8), -1);
    // -2147483648 / 15 is -143165576.5, rounded away from zero. Adding half a pixel in 32 bits
    // first would overflow at this value.
    EXPECT_EQ(twipsToPixels(std::numeric_limits<qint32>::min()), -143165577);
}

} // namespace
