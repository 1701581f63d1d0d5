/*
 * Tests the settings file twice over: first as bare bytes, then through the program's windows. The
 * first half checks IniFile's layout against values built by hand. In the second, a test writes a
 * file from IniRecords, starts an Application on fake services, and reads the windows back with
 * gather() or the Get functions; answering Yes at the close question saves again. The fixture's
 * folder and message log outlive an Application, so a second start in the same test finds the
 * first one's file, and message counts add up over both. The last tests cover files that are
 * refused, cannot be written or are links.
 */
#include "settings/IniFile.h"
#include "ControlPanelControls.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "Fixtures.h"
#include "PanelWindowControls.h"
#include "app/Application.h"
#include "controls/ChimeiCtlB.h"
#include "controls/QDegit.h"
#include "settings/ColourButton.h"
#include "settings/DigitPage.h"
#include "settings/FolderPage.h"
#include "settings/IniIo.h"
#include "settings/PanelPage.h"
#include "settings/SettingsTransfer.h"
#include "settings/SoundPage.h"
#include "settings/StopNamePage.h"
#include "settings/TicketPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "windows/Backlight.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <unistd.h>

namespace {

// Offsets of the fixed parts when every string is empty.
constexpr int kPanelInfoAt = 4;
// These offsets follow from the field widths: 2 bytes for a flag or index, 4 for a colour or
// position, 2 for the count of an empty string. The panel block has 11 * 2 + 3 * 4 + 3 * 2 = 40
// bytes, and 4 + 40 = 44.
constexpr int kDegitInfoAt = 44;
constexpr int kChimeiInfoAt = 76;
// The stop name, sound and ticket blocks lie between, with 12, 38 and 12 bytes.
constexpr int kCtrlDataAt = 138;
// One flag, two 4-byte numbers, two flags and two positions make 22 bytes: 138 + 22 = 160.
constexpr int kFormInfoAt = 160;
constexpr int kCustomColorsAt = 168;
constexpr int kDegitCountAt = 236;
// Digit n starts at 238 + (n - 1) * 6, so the last one ends at byte 658.
constexpr int kDegitSettingsAt = 238;

// A failed write is reported but does not stop the test, as ASSERT cannot be used in a function
// that returns a value.
QByteArray written(const IniRecords& records) {
    const auto result = IniFile::write(records);
    EXPECT_TRUE(result.ok);
    return result.bytes;
}

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// --- The layout ---------------------------------------------------------------------------------

TEST(IniFileFormat, EmptyStringsGive658BytesWithTheDefaultsInPlace) {
    const QByteArray bytes = written(IniRecords{});
    // The eleven blocks; fields added after them come on top.
    ASSERT_EQ(IniFile::kEmptySize - emptyBytes<AddedInfo>(), 658);
    ASSERT_EQ(kFileTextCount - textCount<AddedInfo>(), 17);
    ASSERT_EQ(bytes.size(), IniFile::kEmptySize);
    EXPECT_EQ(bytes.mid(0, 4), hex("00000000")); // two empty strings
    EXPECT_EQ(bytes.mid(kPanelInfoAt, 6), hex("0100ffffff00"));
    // The flags of the eight picture choices start 18 bytes into the block, after 2 + 12 + 2 + 2.
    // Each pair holds -1 and then 0: the first button is selected.
    EXPECT_EQ(bytes.mid(kPanelInfoAt + 18, 16), hex("ffff0000ffff0000ffff0000ffff0000"));
    // The third colour, f8 d2 72 00, is 0x0072D2F8.
    EXPECT_EQ(bytes.mid(kDegitInfoAt, 12), hex("8080800096969600f8d27200"));
    EXPECT_EQ(bytes.mid(kChimeiInfoAt, 12), hex("80808000ffff0000ffff0000"));
    EXPECT_EQ(bytes.mid(kCtrlDataAt, 10), hex("00000100000000000000"));
    EXPECT_EQ(bytes.mid(kDegitCountAt, 2), hex("4600"));
}

// The tables place every field where the layout has it.
TEST(IniFileFormat, FieldsAreFoundByNameWhereTheLayoutPutsThem) {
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
    // With a three-byte string in front, the same name is found three bytes later, so an offset
    // has to be worked out from the records that were written.
    IniRecords named;
    named.Folder.FareFolder = QStringLiteral("abc");
    EXPECT_EQ(IniFile::offsetOf(named, "AutoTicketNumbers"), kPanelInfoAt + 3);
}

struct FieldCase {
    const char* name;
    std::function<void(IniRecords&)> set;
    int offset;       // where the field starts
    const char* data; // the bytes it becomes
    int growth;       // bytes the file grows by
};

class IniFileFields : public ::testing::TestWithParam<FieldCase> {};

// Comparing as hex makes a failure readable. The size check adds that the change has not pushed
// the fields behind it out of place.
TEST_P(IniFileFields, AFieldIsWrittenInItsPlaceAndForm) {
    const FieldCase& c = GetParam();
    IniRecords records;
    c.set(records);
    const QByteArray bytes = written(records);
    const QByteArray expected = hex(c.data);
    EXPECT_EQ(bytes.mid(c.offset, expected.size()).toHex(), expected.toHex());
    EXPECT_EQ(bytes.size(), IniFile::kEmptySize + c.growth);
}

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
                      // Stored as Shift, ZeroMode, FillZero. Digits are numbered from 1, so
                      // element 70 is the last one in the file.
                      r.DegitSettings[70] = {1, 2, 3};
                  },
                  kDegitSettingsAt + 69 * 6, "010002000300", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Sample records with many fields off their defaults, though not all: fields not named here keep
// theirs. The tests compare against fresh calls, so the values must not depend on any state.
IniRecords everythingSet() {
    IniRecords r;
    r.Folder = {QStringLiteral("C:\\運賃"), QStringLiteral("/放送/データ")};
    r.Panel.AutoTicketNumbers = 0;
    r.Panel.LabelColorOn1 = 0x010203;
    r.Panel.NumberStyle = 11;
    r.Panel.PanelAuto = 0;
    r.Panel.PanelIndividual = -1;
    r.Panel.On2PanelFile = QStringLiteral("夜.bmp");
    r.Degit.DegitBaseForeColor = 0x0A0B0C;
    r.Degit.DataColumn = 149;
    r.Degit.DataColumnCell = 69;
    r.Chimei.ChimeiFontMode = 4;
    // Half-width katakana take one byte each in code page 932 where kanji take two, so both widths
    // pass through the conversion.
    r.Sound.PreSound3 = QStringLiteral("ﾁｬｲﾑ.mid");
    r.Sound.StepSoundColumn = 7;
    r.Seiriken.FixedDate = QStringLiteral("2009/03/05");
    r.CtrlData = {1, 2000, 3000, 1, 1, 12345, -15};
    r.Form = {-30, 16200};
    r.CustomColors[5] = 0xFFFFFF;
    // The settings differ from digit to digit, so a shift by one place shows. Digit 5 gets Shift
    // 1, ZeroMode 2 and FillZero -5.
    for (int i = 1; i <= kDegitCount; ++i)
        r.DegitSettings[static_cast<std::size_t>(i)] = {static_cast<qint16>(i % 4),
                                                        static_cast<qint16>(i % 3), static_cast<qint16>(-i)};
    return r;
}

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
    QByteArray bytes;

    // Appends the value and returns the same value, so the record and the expected image are
    // filled in step.
    qint16 i16() {
        const auto v = static_cast<qint16>(++next_);
        append(v, 2);
        return v;
    }
    qint32 i32() {
        // Gives the four bytes a pattern: number 2 becomes 02 02 02 01 in the file. The sum stays
        // within 32 bits for the numbers used here.
        const qint32 v = 0x01000000 + 0x10101 * ++next_;
        append(v, 4);
        return v;
    }
    quint32 colour() { return static_cast<quint32>(i32()); }
    // "運" (89 5E in code page 932) and the field's number.
    QString text() {
        // One number of the running count goes into the text, which makes its length 3 or 4 bytes
        // here; the count in front has to follow.
        const QByteArray number = QByteArray::number(++next_);
        append(2 + number.size(), 2);
        bytes += "\x89\x5e" + number;
        return QStringLiteral("運") + QString::fromLatin1(number);
    }
    void constant(qint16 v) { append(v, 2); }

private:
    void append(qint64 v, int size) {
        // Taking the bytes by shifting gives the file's byte order whatever the order of the
        // machine.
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
        // A reference into the records, so the three calls fill the digit in place and in stored
        // order. Element 0 is skipped because the file has no such digit.
        DegitSetting& d = r.DegitSettings[static_cast<std::size_t>(i)];
        d.Shift = f.i16();
        d.ZeroMode = f.i16();
        d.FillZero = f.i16();
    }

    const QByteArray out = written(r);
    ASSERT_EQ(out.size(), f.bytes.size());
    for (qsizetype at = 0; at < out.size(); ++at)
        ASSERT_EQ(out[at], f.bytes[at]) << "first difference at byte " << at;

    // Reading is checked against the hand-built bytes, so it does not lean on the writer being
    // right.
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
    EXPECT_EQ(got.DegitCount, 70);
    EXPECT_TRUE(got.DegitSettings == r.DegitSettings);
}

// Whatever fits is read; from the first field that does not, the start values stand.
TEST(IniFileFormat, AShortFileKeepsTheStartValuesFromWhereItEnds) {
    const IniRecords stored = everythingSet();
    const QByteArray whole = written(stored);
    IniRecords start;
    start.Folder.BroadcastFolder = QStringLiteral("start");
    // 7 occurs nowhere in the stored digit 70, which has 2, 1 and -70, so a 7 in the result must
    // come from these start values.
    start.DegitSettings[70] = {7, 7, 7};
    struct Cut {
        qsizetype size;
        std::function<void(IniRecords&)> expect; // what the parse gives, from the stored records
    };
    // The cuts fall before a complete count, inside a string, inside a number and on a field's
    // boundary. A field of which one byte is missing keeps its start value entirely. Fields added
    // after the digits are lost in the last two cuts as well; the expected records still match
    // because neither set of records changes them.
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
        // Begins as plain defaults, but each case assigns the whole record first.
        IniRecords expected;
        cut.expect(expected);
        EXPECT_EQ(parsed.records, expected) << cut.size;
    }
    // Tries each possible length below the full one, so that no cut, wherever it falls, turns into
    // a failed parse.
    for (qsizetype size = 0; size < whole.size(); ++size)
        ASSERT_TRUE(IniFile::parse(QByteArrayView(whole).first(size), start).ok) << size;
    EXPECT_TRUE(IniFile::parse(whole, start).complete);
}

TEST(IniFileFormat, AStringLongerThanTheRestOfTheFileKeepsItsStartValueAndAllAfterIt) {
    QByteArray bytes = written(everythingSet());
    // The count now claims 65535 bytes, far more than are left. Without a known length the next
    // field cannot be found, so reading has to stop here.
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
    // The number is kept in the record but does not steer the reading: the digits beyond the fifth
    // are still compared below.
    bytes[countAt] = 5;
    bytes.append("more");
    const auto parsed = IniFile::parse(bytes);
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.records.DegitCount, 5);
    EXPECT_EQ(parsed.records.DegitSettings, everythingSet().DegitSettings);
}

TEST(IniFileFormat, AStringTooLongForItsCountIsNotWritten) {
    IniRecords records;
    // One byte per letter gives 65536, one more than two bytes can count. After the chop 65535
    // remain, which is the limit.
    records.Sound.ResetSound = QString(65536, QLatin1Char('a'));
    const auto result = IniFile::write(records);
    EXPECT_FALSE(result.ok);
    records.Sound.ResetSound.chop(1);
    EXPECT_TRUE(IniFile::write(records).ok);
}

TEST(IniFileFormat, PositionsAreFifteenTwipsToThePixelRoundedToTheNearest) {
    EXPECT_EQ(pixelsToTwips(-3), -45);
    EXPECT_EQ(twipsToPixels(22), 1);
    EXPECT_EQ(twipsToPixels(23), 2);
    EXPECT_EQ(twipsToPixels(-8), -1);
    // The exact quotient is -143165576.53. The smallest 32-bit value is tried because rounding by
    // adding or subtracting in 32 bits would leave the range.
    EXPECT_EQ(twipsToPixels(std::numeric_limits<qint32>::min()), -143165577);
}

// --- Through the windows ------------------------------------------------------------------------

// Every source control of the file, as the settings file would gather them.
IniRecords gather(Application& app) {
    IniRecords r;
    // Fills the options part of r in place, while the two calls after it return their blocks. What
    // is not gathered, DegitCount for one, stays at its default, so two gathered records can be
    // compared as a whole.
    GetOptionInfo(app.options(), r);
    r.CtrlData = GetCtrlDataInfo(app.controlPanel());
    r.Form = GetFormInfo(app.panel());
    r.CustomColors = app.options().CustomColors;
    for (std::size_t i = 1; i <= kDegitCount; ++i) {
        // The digit settings have no control in the dialog; the digits of the panel window hold
        // them.
        const Q_Degit& d = *controls(app.panel()).Degit[i];
        r.DegitSettings[i] = {d.Shift(), d.ZeroMode(), d.FillZero()};
    }
    return r;
}

// The fakes belong to the fixture and so outlive the Application objects made in a test. Two
// starts in one test see the same folder and go on in the same message log.
class SettingsFileTest : public ::testing::Test {
protected:
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;

    // One start of the program: when it returns, the settings file has been read and any message
    // about it is in the log.
    std::unique_ptr<Application> startApp() {
        auto app = std::make_unique<Application>(fake.platform, companion, sound, speech);
        app->start();
        return app;
    }
    // Built anew at each call from the fake folder, so it follows a test that changes the folder
    // after the start.
    QString path() const { return fake.executable.dir + QStringLiteral("/MZ70.in4"); }
    // A file that is missing or cannot be opened gives an empty array, not a failure of its own.
    QByteArray fileBytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Asks to quit with the given answer waiting for the close question. Yes saves the settings
    // and No does not.
    void closeWith(Application& app, MessageAnswer answer) {
        fake.messages.answers = {answer};
        app.confirmQuit();
    }
    // The records of a start without a settings file.
    IniRecords cleanStart() {
        // Deletes the settings file, so a test has to call this before it writes its own. The
        // temporary Application lives until the end of the return statement, long enough for
        // gather() to read its windows.
        QFile::remove(path());
        return gather(*startApp());
    }
};

TEST_F(SettingsFileTest, WithoutAFileTheDefaultsStandAndTheFirstEndWritesThem) {
    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(app->options().folderPage().Text2[0]->text(), QString());

    closeWith(*app, MessageAnswer::Yes);
    ASSERT_EQ(fake.messages.shown.size(), 1u); // only the question
    const QByteArray bytes = fileBytes();
    // The date's ten characters take one byte each; the other strings are still empty.
    EXPECT_EQ(bytes.size(), IniFile::kEmptySize + 10); // today's fixed date "2009/12/19"
    const auto parsed = IniFile::parse(bytes);
    ASSERT_TRUE(parsed.ok);

    // The start-up values are the defaults the layout lists.
    IniRecords defaults;
    defaults.Seiriken.FixedDate = QStringLiteral("2009/12/19");
    // The control panel is placed at the start, so its position comes from the window, at 15 twips
    // to the pixel.
    defaults.CtrlData.CtrlLeft = app->controlPanel().geometry().x() * 15;
    defaults.CtrlData.CtrlTop = app->controlPanel().geometry().y() * 15;
    // Makes sure that a real position was saved: a 0 here would pass unnoticed as the record's
    // default.
    EXPECT_NE(defaults.CtrlData.CtrlLeft, 0);
    EXPECT_EQ(parsed.records, defaults);
}

TEST_F(SettingsFileTest, NoAtTheCloseQuestionWritesNothing) {
    auto app = startApp();
    closeWith(*app, MessageAnswer::No);
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SettingsFileTest, SavingAndLoadingRestoresTheWindows) {
    auto first = startApp();
    // Everything below is set as a user would set it, so the controls' own reactions run as well.
    // What counts is the comparison of the records gathered before the save with those after the
    // second start.
    frmOption& o = first->options();
    o.folderPage().Text2[0]->setText(QStringLiteral("C:\\運賃データ"));
    o.folderPage().Text2[1]->setText(QStringLiteral("/tmp/放送"));
    o.panelPage().Check1->setChecked(false);
    o.panelPage().Command5[1]->setBackColour(0x112233);
    o.panelPage().Combo2->setCurrentIndex(5);
    o.panelPage().Check2->setChecked(true);
    o.panelPage().Option3[1]->setChecked(true);
    o.panelPage().Option3[2]->setChecked(true); // ON1 from a user picture; the backlight is OFF
    o.panelPage().txtSelectPanel[1]->setText(QStringLiteral("on1.bmp"));
    o.digitPage().Command8[0]->setBackColour(0x203040);
    o.digitPage().Command8[2]->setBackColour(0x00FF00);
    o.digitPage().Check3[0]->setChecked(true);
    o.digitPage().Combo4[0]->setCurrentIndex(9);
    o.digitPage().Check3[3]->setChecked(true);
    o.digitPage().Combo4[4]->setCurrentIndex(149);
    o.digitPage().Combo4[3]->setCurrentIndex(69);
    o.stopNamePage().Command9[0]->setBackColour(0x000040);
    o.stopNamePage().Command9[1]->setBackColour(0xFF0000);
    o.stopNamePage().Combo3->setCurrentIndex(2);
    o.stopNamePage().Check4->setChecked(true);
    o.soundPage().txtSelectSound[0]->setText(QStringLiteral("系統.wav"));
    o.soundPage().txtSelectSound[7]->setText(QStringLiteral("step.wav"));
    o.soundPage().Option6[0]->setChecked(true);
    o.soundPage().Option2[1]->setChecked(true);
    o.soundPage().Combo1->setCurrentIndex(3);
    o.soundPage().txtSelectSound[10]->setText(QStringLiteral("3.mid"));
    o.soundPage().Option7[1]->setChecked(true);
    o.soundPage().Option2[3]->setChecked(true);
    o.soundPage().txtSelectSound[6]->setText(QStringLiteral("flag3.mp3"));
    o.ticketPage().chkUseSeiriPrev->setChecked(true);
    o.ticketPage().txtSeiriPlgDir->setText(QStringLiteral("ticket.4SP"));
    o.ticketPage().Option4[2]->setChecked(true);
    o.ticketPage().Label10->setText(QStringLiteral("2009/03/05"));
    o.CustomColors[3] = 0x445566;
    frmCtl& ctl = first->controlPanel();
    // Positions are set in pixels and stored in twips; whole pixels come back exactly.
    ctl.move(500, 600);
    controls(ctl).HScroll1[0]->setValue(120);
    controls(ctl).HScroll1[1]->setValue(1500);
    controls(ctl).Check2->setChecked(true);
    controls(ctl).Check4->setChecked(true);
    // Sends the frame with index 1 behind the other one. The order of the frames is checked after
    // the reload.
    ctl.Frame1_DblClick(1);
    first->panel().move(30, 40);
    // Neighbouring digits get different settings, within 0 to 2, 0 to 1 and 0 to 3, so a mix-up
    // between digits or between the three values shows.
    for (std::size_t i = 1; i <= kDegitCount; ++i) {
        controls(first->panel()).Degit[i]->setZeroMode(static_cast<qint16>(i % 3));
        controls(first->panel()).Degit[i]->setShift(static_cast<qint16>(i % 2));
        controls(first->panel()).Degit[i]->setFillZero(static_cast<qint16>(i % 4));
    }
    // Has to be taken before the close, while the first program's windows still exist.
    const IniRecords before = gather(*first);
    closeWith(*first, MessageAnswer::Yes);
    // Ends the first program entirely, so the second can have its values from nowhere but the
    // file.
    first.reset();

    auto second = startApp();
    // The log runs on from the first start, so a count of 1 also says that the second load raised
    // no message.
    EXPECT_EQ(fake.messages.shown.size(), 1u); // the close question only
    EXPECT_EQ(gather(*second), before);
    EXPECT_EQ(second->panel().pos(), QPoint(30, 40));
    EXPECT_EQ(second->controlPanel().pos(), QPoint(500, 600));
    frmCtl& restored = second->controlPanel();
    EXPECT_EQ(controls(restored).Label1[0]->text(), QStringLiteral("120"));
    EXPECT_EQ(controls(restored).Label1[1]->text(), QStringLiteral("1500"));
    // The keypad frame went to the back, so the digit lists are in front.
    EXPECT_EQ(restored.HiddenEntryFrame(), 1);
    // Qt keeps children in stacking order, the topmost last, so the greater index is the frame in
    // front.
    EXPECT_GT(restored.children().indexOf(controls(restored).Frame1[0]),
              restored.children().indexOf(controls(restored).Frame1[1]));
    // The options reached the panel.
    Form1& panel = second->panel();
    // Gathering the options proves only that the dialog was filled. These checks show that the
    // panel's digits, its clock digits and the dialog's own sample digit took the colour over.
    EXPECT_EQ(controls(panel).Degit[1]->BackColor(), 0x203040u);
    EXPECT_EQ(controls(panel).Degit[70]->DegitForeColor(), 0x00FF00u);
    EXPECT_EQ(controls(panel).TimeDegit[0]->BackColor(), 0x203040u);
    EXPECT_EQ(second->options().digitPage().Q_Degit1->BackColor(), 0x203040u);
    EXPECT_EQ(controls(panel).ChimeiCtl->BackColor(), 0x000040u);
    // isVisibleTo asks whether the label would show if the panel did, so the answer does not
    // depend on the window being on the screen.
    EXPECT_FALSE(controls(panel).lblSeiriNum[1]->isVisibleTo(&second->panel()));
}

// A radio group normally keeps one button on, but a file may hold 0 for both flags of a pair. The
// load has to leave both off then, and with both at -1 the button set last stays on.
TEST_F(SettingsFileTest, AFlagOf0ClearsOnlyItsButtonAndTwoSetFlagsLeaveTheLaterSelected) {
    IniRecords records = cleanStart();
    records.Panel.PanelAuto = 0;
    records.Panel.PanelIndividual = 0;
    records.Sound.StepSoundSync = -1;
    records.Sound.StepSoundAsync = -1; // both set: the later one wins
    records.Seiriken.DateAtPrint = 0;
    writeFile(path(), written(records));
    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    // With both flags 0 neither button may be checked, though the start-up value has the first one
    // on.
    EXPECT_FALSE(app->options().panelPage().Option3[0]->isChecked());
    EXPECT_FALSE(app->options().panelPage().Option3[1]->isChecked());
    EXPECT_FALSE(app->options().soundPage().Option6[0]->isChecked());
    EXPECT_TRUE(app->options().soundPage().Option6[1]->isChecked());
    EXPECT_FALSE(app->options().ticketPage().Option4[0]->isChecked());
    // The group takes a selection again from the user.
    app->options().panelPage().Option3[1]->click();
    // Clearing both buttons must not leave the group broken: one click selects, and the next click
    // on the other button takes the selection away again.
    EXPECT_TRUE(app->options().panelPage().Option3[1]->isChecked());
    app->options().panelPage().Option3[0]->click();
    EXPECT_FALSE(app->options().panelPage().Option3[1]->isChecked());
}

// The value 5 belongs to neither frame. It is held and given back unchanged when the record is
// gathered, until a double click on a frame puts a real index in its place.
TEST_F(SettingsFileTest, AnEntryPanelOtherThan0Or1LeavesTheFramesAloneAndIsKept) {
    IniRecords records = cleanStart();
    records.CtrlData.EntryPanel = 5;
    writeFile(path(), written(records));
    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(app->controlPanel().HiddenEntryFrame(), 5);
    EXPECT_EQ(GetCtrlDataInfo(app->controlPanel()).EntryPanel, 5);
    app->controlPanel().Frame1_DblClick(1);
    EXPECT_EQ(GetCtrlDataInfo(app->controlPanel()).EntryPanel, 1);
}

TEST_F(SettingsFileTest, AGreyedCheckIsKeptUntilTheUserChangesTheBox) {
    IniRecords records = cleanStart();
    // A check is stored as 0, 1 or 2, where 2 is the greyed state.
    records.Degit.ShowStopOrder = 2;
    records.CtrlData.PreviewOpen = 2;
    writeFile(path(), written(records));
    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_TRUE(app->options().digitPage().Combo4[0]->isEnabled()); // greyed counts as ticked
    EXPECT_EQ(controls(app->controlPanel()).Check4->text(), QStringLiteral("<<"));
    IniRecords read;
    GetOptionInfo(app->options(), read);
    EXPECT_EQ(read.Degit.ShowStopOrder, 2);
    EXPECT_EQ(GetCtrlDataInfo(app->controlPanel()).PreviewOpen, 2);

    // The first click takes the two boxes in different directions: the digit page's box goes from
    // 2 to 1 and needs another click for 0, while the control panel's goes from 2 straight to 0.
    app->options().digitPage().Check3[0]->click();
    controls(app->controlPanel()).Check4->click();
    GetOptionInfo(app->options(), read);
    EXPECT_EQ(read.Degit.ShowStopOrder, 1);
    EXPECT_EQ(GetCtrlDataInfo(app->controlPanel()).PreviewOpen, 0);
    // Now ticked in the ordinary way, the box goes to 0 as usual.
    app->options().digitPage().Check3[0]->click();
    GetOptionInfo(app->options(), read);
    EXPECT_EQ(read.Degit.ShowStopOrder, 0);
}

TEST_F(SettingsFileTest, AColourWithAHighByteIsKeptAsRead) {
    IniRecords records = cleanStart();
    // The top byte is no part of the visible colour, but it has to survive in the stored value.
    records.Degit.DegitBackColor = 0x7F203040;
    writeFile(path(), written(records));
    auto app = startApp();
    EXPECT_EQ(app->options().digitPage().Command8[0]->backColour(), 0x7F203040u);
    // Red is in the lowest byte: 0x203040 is painted as red 0x40, green 0x30 and blue 0x20, and
    // the 0x7F has no effect on the screen.
    EXPECT_EQ(controls(app->panel()).Degit[1]->grab().toImage().pixelColor(0, 0), QColor(0x40, 0x30, 0x20));
}

// Every field of the options dialog's records at a value other than its start-up value.
IniRecords everyOptionChanged(const IniRecords& start) {
    // The control panel, the window position and the digits stay as in start, since they are not
    // held by the options dialog.
    IniRecords r = start;
    r.Folder = {QStringLiteral("運賃"), QStringLiteral("放送")};
    PanelInfo& p = r.Panel;
    // In each pair of flags one is 0 and the other -1, the reverse of the start-up state, so a
    // real pair of radio buttons can show them.
    p = {0, 0x010101, 0x020202, 0x030303, 4, 1, 0, -1, 0, -1, 0, -1, 0, -1, "off.bmp", "on1.bmp", "on2.bmp"};
    r.Degit = {0x040404, 0x050505, 0x060606, 1, 6, 1, 1, 7, 1, 8, 1, 9, 10};
    r.Chimei = {0x070707, 0x080808, 2, 1};
    SoundInfo& s = r.Sound;
    s = {"route.wav", "reset.wav", 0,  -1, -1, 0,         "step.wav", 11,       "one.wav", "two.wav",
         "three.wav", 0,           -1, 0,  -1, "pre.wav", "p1.wav",   "p2.wav", "p3.wav"};
    // The three date flags belong to one group, so just one of them is -1.
    r.Seiriken = {1, QStringLiteral("ticket.4SP"), 0, 0, -1, QStringLiteral("2001/02/03")};
    return r;
}

// Guards the table that ties each field to its control: a field left out of it is neither set nor
// gathered, and comes back at its start-up value.
TEST_F(SettingsFileTest, EveryOptionFieldGoesToItsControlAndComesBackFromIt) {
    const IniRecords start = cleanStart();
    const IniRecords changed = everyOptionChanged(start);
    // A value that equals its start-up value could not show that it was carried over.
    ASSERT_NE(changed.Panel, start.Panel);
    writeFile(path(), written(changed));

    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    // Starting from the start-up records makes a field that is not gathered stand out: it keeps
    // its old value and the comparison fails.
    IniRecords back = start;
    GetOptionInfo(app->options(), back);
    EXPECT_EQ(back.Folder, changed.Folder);
    EXPECT_EQ(back.Panel, changed.Panel);
    EXPECT_EQ(back.Degit, changed.Degit);
    EXPECT_EQ(back.Chimei, changed.Chimei);
    EXPECT_EQ(back.Sound, changed.Sound);
    EXPECT_EQ(back.Seiriken, changed.Seiriken);
    closeWith(*app, MessageAnswer::Yes);
    // Comparing the saved bytes as well closes the circle from file to controls to file.
    EXPECT_EQ(fileBytes().toHex(), written(changed).toHex());
}

// Setting a control runs its reaction, so the load sets the sound page's controls in a fixed
// order: each sound's play mode before its choice.
TEST_F(SettingsFileTest, TheSoundsAreSetEachPlayModeBeforeItsChoice) {
    auto app = startApp();
    frmOption& o = app->options();
    QStringList order;
    // Listens to each named control of the sound page by its kind: text for boxes, switching on
    // for buttons and a new index for lists. The line boxes are asked for first and the others
    // follow in turn.
    for (QWidget* control : o.soundPage().findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Widgets without a name, such as the inner parts Qt makes for itself, could not be told
        // apart in the list.
        if (name.isEmpty())
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(control))
            QObject::connect(box, &QLineEdit::textChanged, [&order, name] { order << name; });
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            QObject::connect(button, &QAbstractButton::toggled, [&order, name](bool on) {
                // Switching one radio button on switches another off; recording both would put a
                // second name beside each choice.
                if (on)
                    order << name;
            });
        else if (auto* list = qobject_cast<QComboBox*>(control))
            QObject::connect(list, &QComboBox::currentIndexChanged, [&order, name] { order << name; });
    }
    Backlight backlight(o, app->panel(), fake.platform.messages);
    // The call to cleanStart() makes and ends a second program, but the listeners hang on the
    // first one's controls, so nothing of it gets into the list.
    SetOptionInfo(o, everyOptionChanged(cleanStart()), app->controlPanel(), backlight);
    // Option6 and Option7 hold the play modes, and each comes before the Option2 button that makes
    // its choice. Signals are sent when a value changes, which is why the records must differ from
    // the start-up state in each field expected here.
    EXPECT_EQ(
        order.join(QLatin1Char(' ')),
        QStringLiteral("txtSelectSound(0) txtSelectSound(1) Option6(0) Option2(1) txtSelectSound(7) Combo1 "
                       "txtSelectSound(8) txtSelectSound(9) txtSelectSound(10) Option7(1) Option2(3) "
                       "txtSelectSound(3) txtSelectSound(4) txtSelectSound(5) txtSelectSound(6)"));
}

// Guards the control panel's table the same way: every field of its record at a value other than
// its start-up value reaches fresh windows and comes back from them.
TEST_F(SettingsFileTest, EveryControlPanelFieldGoesToItsControlAndComesBackFromIt) {
    const IniRecords start = cleanStart();
    IniRecords changed = start;
    CtrlDataInfo& c = changed.CtrlData;
    c.EntryPanel = 1;
    c.ScrollSpeed = 1500;
    c.ScrollStartWait = 2500;
    c.LateNightFare = 2; // greyed
    c.PreviewOpen = 1;
    // Multiples of 15 are whole pixels, so the way through the window's position loses nothing:
    // 500 * 15 = 7500 gives 500 and back.
    c.CtrlLeft = 500 * 15;
    c.CtrlTop = 600 * 15;
    const CtrlDataInfo& s = start.CtrlData;
    // Guards the test itself: if a start-up value ever came to equal the one chosen above, the
    // field would pass without having been carried over.
    ASSERT_NE(c.EntryPanel, s.EntryPanel);
    ASSERT_NE(c.ScrollSpeed, s.ScrollSpeed);
    ASSERT_NE(c.ScrollStartWait, s.ScrollStartWait);
    ASSERT_NE(c.LateNightFare, s.LateNightFare);
    ASSERT_NE(c.PreviewOpen, s.PreviewOpen);
    ASSERT_NE(c.CtrlLeft, s.CtrlLeft);
    ASSERT_NE(c.CtrlTop, s.CtrlTop);
    writeFile(path(), written(changed));

    auto app = startApp();
    EXPECT_TRUE(fake.messages.shown.empty());
    // Read before the close, so a fault in loading shows here and one in saving shows in the byte
    // comparison below.
    const CtrlDataInfo back = GetCtrlDataInfo(app->controlPanel());
    EXPECT_EQ(back.EntryPanel, c.EntryPanel);
    EXPECT_EQ(back.ScrollSpeed, c.ScrollSpeed);
    EXPECT_EQ(back.ScrollStartWait, c.ScrollStartWait);
    EXPECT_EQ(back.LateNightFare, c.LateNightFare);
    EXPECT_EQ(back.PreviewOpen, c.PreviewOpen);
    EXPECT_EQ(back.CtrlLeft, c.CtrlLeft);
    EXPECT_EQ(back.CtrlTop, c.CtrlTop);
    closeWith(*app, MessageAnswer::Yes);
    EXPECT_EQ(fileBytes().toHex(), written(changed).toHex());
}

// A window's record names what keeps each field: its place, a control of its own, or a property;
// a name that matches nothing would be gathered as 0 and set nowhere.
TEST_F(SettingsFileTest, EveryWindowFieldNamesOneThingOfItsWindow) {
    auto app = startApp();
    const auto check = [](const QWidget& window, const auto& fields) {
        for (const auto& field : fields) {
            // Built with an explicit length, so the source does not have to end in a zero
            // character.
            const QString source = QString::fromLatin1(field.source.data(), qsizetype(field.source.size()));
            const bool place = source == QLatin1String("Left") || source == QLatin1String("Top");
            const auto controls = window.findChildren<QWidget*>(source);
            // The search goes through all descendants, which can include those of other windows;
            // the window() check leaves these out. Two controls of the same name do not count
            // either.
            const bool control = controls.size() == 1 && controls[0]->window() == &window;
            const bool property = window.property(source.toLatin1().constData()).isValid();
            // The sum must be exactly 1: 0 means that the name matches nothing, and 2 that it
            // could be taken in two ways.
            EXPECT_EQ(int(place) + int(control) + int(property), 1) << field.name;
        }
    };
    check(app->controlPanel(), kCtrlDataInfoFields);
    check(app->panel(), kFormInfoFields);
}

TEST_F(SettingsFileTest, ASettingsFileOfAnotherModelIsNotRead) {
    IniRecords records = cleanStart();
    records.Folder.FareFolder = QStringLiteral("other");
    // The folder is right and the content is good; only the name differs from the one this program
    // looks for. cleanStart() has already removed the right file.
    writeFile(fake.executable.dir + QStringLiteral("/OTHER.in4"), written(records));
    auto app = startApp();
    EXPECT_EQ(app->options().folderPage().Text2[0]->text(), QString());
}

struct BadFileCase {
    const char* name;
    const char* field; // where the stored value is one its control cannot take
    qint32 value;
    // Either 2 or 4, and it has to agree with the field's type in the layout, because the bytes
    // are patched in without any other check.
    int bytes; // the field's width
    // A field the load sets before the refused one, and one it sets after it.
    std::function<qint64(const IniRecords&)> applied;
    // Returned as 64 bits so that signed positions and unsigned colours both fit and compare by
    // value.
    std::function<qint64(const IniRecords&)> unapplied;
};

class SettingsFileRefused : public SettingsFileTest, public ::testing::WithParamInterface<BadFileCase> {
protected:
    // everythingSet() with the control panel on the screen (a place off it is moved onto it).
    static IniRecords stored() {
        IniRecords records = everythingSet();
        // Other choices than those of everythingSet(), and still different from the start values.
        records.Panel.NumberStyle = 3;
        records.Chimei.ChimeiFontMode = 1;
        records.CtrlData.CtrlTop = 300 * 15;
        return records;
    }
    // The same with the case's bad value in it.
    static QByteArray badFile() {
        QByteArray bytes = written(stored());
        // The offset has to come from the same records as the bytes, since their strings move the
        // later fields. A name that is not found would give -1, hence the check below.
        const qsizetype at = IniFile::offsetOf(stored(), GetParam().field);
        EXPECT_GE(at, 0);
        // Puts the value in low byte first. For -2 in two bytes that is fe ff, and 70000 in four
        // bytes is 70 11 01 00.
        for (int i = 0; i < GetParam().bytes; ++i)
            bytes[at + i] = static_cast<char>((GetParam().value >> (8 * i)) & 0xFF);
        return bytes;
    }
};

// The message is shown; what the load sets before the refused control is applied, the rest keeps
// the start values, and the panel shows what the options hold.
TEST_P(SettingsFileRefused, TheMessageIsShownAndOnlyWhatComesBeforeIsApplied) {
    const IniRecords clean = cleanStart();
    // If stored and start values agreed, the checks at the end could not tell an applied field
    // from an untouched one.
    ASSERT_NE(GetParam().applied(stored()), GetParam().applied(clean));
    ASSERT_NE(GetParam().unapplied(stored()), GetParam().unapplied(clean));
    writeFile(path(), badFile());

    auto app = startApp();
    // One refused value raises one message, even though the fields behind it are not applied
    // either.
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    const MessageRequest& shown = fake.messages.shown[0];
    EXPECT_EQ(shown.text,
              QStringLiteral(
                  "エラー Code:380\r\n内容:プロパティの値が不正です。\r\nモジュール:mdlIniIo.LoadIni()"));
    EXPECT_EQ(shown.title, QStringLiteral("ミモザ盤Ver4"));
    EXPECT_EQ(shown.icon, MessageIcon::None);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    const IniRecords now = gather(*app);
    EXPECT_EQ(GetParam().applied(now), GetParam().applied(stored()));
    EXPECT_EQ(GetParam().unapplied(now), GetParam().unapplied(clean));
    // The digits and the custom colours are taken over in all cases, whichever control refused its
    // value.
    EXPECT_EQ(now.DegitSettings, stored().DegitSettings);
    EXPECT_EQ(now.CustomColors, stored().CustomColors);
    EXPECT_EQ(controls(app->panel()).Degit[1]->BaseForeColor(), now.Degit.DegitBaseForeColor);
}

// はい writes the file back as it was read, the refused value too.
TEST_P(SettingsFileRefused, YesWritesTheFileBackAsItWasRead) {
    // After such a load some controls hold start values that are not in the file. A save made from
    // the controls alone would lose what the load did not reach, so the bytes have to come back as
    // they were read.
    const QByteArray bad = badFile();
    writeFile(path(), bad);
    auto app = startApp();
    closeWith(*app, MessageAnswer::Yes);
    EXPECT_EQ(fileBytes().toHex(), bad.toHex());
}

// What the user changes after the load is saved, on either side of the refused value; the rest
// comes back as it was read.
TEST_P(SettingsFileRefused, WhatTheUserChangesIsSavedAndNothingElse) {
    writeFile(path(), badFile());
    auto app = startApp();
    frmOption& o = app->options();
    o.folderPage().Text2[0]->setText(QStringLiteral("新しい運賃"));
    o.soundPage().txtSelectSound[6]->setText(QStringLiteral("新.wav"));
    QCheckBox* lateNight = controls(app->controlPanel()).Check2;
    // Switches the box from whatever state the load left it in. In some cases the stored value
    // never reached it, so the expected value below is read from the box and not fixed here.
    lateNight->setChecked(!lateNight->isChecked());
    closeWith(*app, MessageAnswer::Yes);

    IniRecords expected = stored();
    expected.Folder.FareFolder = QStringLiteral("新しい運賃");
    expected.Sound.PreSound3 = QStringLiteral("新.wav");
    expected.CtrlData.LateNightFare = lateNight->isChecked() ? 1 : 0;
    QByteArray bytes = written(expected);
    // Worked out again from the changed records: the new folder name takes 10 bytes where the old
    // one took 7, so the later fields have moved by 3.
    const qsizetype at = IniFile::offsetOf(expected, GetParam().field);
    for (int i = 0; i < GetParam().bytes; ++i)
        bytes[at + i] = static_cast<char>((GetParam().value >> (8 * i)) & 0xFF);
    EXPECT_EQ(fileBytes().toHex(), bytes.toHex());
}

// Several values lie just past an edge, such as 12 for the number style, -2 for a column where -1
// means nothing, and 3001 for the wait. The last two members tell the load's order, which is not
// the file's: CtrlLeft stands behind ScrollSpeed in the file, yet it is already applied when a
// speed of 0 is refused.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, SettingsFileRefused,
    ::testing::Values(BadFileCase{"NumberStyleBeyondTheList", "NumberStyle", 12, 2,
                                  [](const IniRecords& r) { return r.Panel.LabelColorOn1; },
                                  [](const IniRecords& r) { return r.Degit.DegitBaseForeColor; }},
                      BadFileCase{"FontModeBeyondTheList", "ChimeiFontMode", 5, 2,
                                  [](const IniRecords& r) { return r.Degit.DataColumn; },
                                  [](const IniRecords& r) { return r.Sound.StepSoundColumn; }},
                      BadFileCase{"DataColumnBelowNothing", "DataColumn", -2, 2,
                                  [](const IniRecords& r) { return r.Degit.DegitBaseForeColor; },
                                  [](const IniRecords& r) { return r.Degit.DataColumnCell; }},
                      BadFileCase{"CheckOf3", "PreviewOpen", 3, 2,
                                  [](const IniRecords& r) { return r.CtrlData.ScrollStartWait; },
                                  [](const IniRecords& r) { return r.CtrlData.EntryPanel; }},
                      BadFileCase{"ScrollSpeedOfZero", "ScrollSpeed", 0, 4,
                                  [](const IniRecords& r) { return r.CtrlData.CtrlLeft; },
                                  [](const IniRecords& r) { return r.CtrlData.ScrollStartWait; }},
                      BadFileCase{"ScrollSpeedOf70000", "ScrollSpeed", 70000, 4,
                                  [](const IniRecords& r) { return r.Sound.StepSoundColumn; },
                                  [](const IniRecords& r) { return r.Form.PanelTop; }},
                      BadFileCase{"ScrollWaitBeyondTheBar", "ScrollStartWait", 3001, 4,
                                  [](const IniRecords& r) { return r.CtrlData.ScrollSpeed; },
                                  [](const IniRecords& r) { return r.CtrlData.PreviewOpen; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileIsAnAccessError) {
    // A folder has the settings file's name. Something is there, so this must not pass for a first
    // start, which shows no message, but has to report that it cannot be opened.
    ASSERT_TRUE(QDir().mkpath(path()));
    auto app = startApp();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_TRUE(fake.messages.shown[0].text.startsWith(QStringLiteral("エラー Code:75\r\n内容:")));
    EXPECT_TRUE(fake.messages.shown[0].text.endsWith(QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()")));
}

TEST_F(SettingsFileTest, ASaveThatCannotWriteShowsItsMessageAndTheProgramStillEnds) {
    auto app = startApp();
    // Changed after the start, so the load still saw the real folder and only the save goes to one
    // that does not exist.
    fake.executable.dir += QStringLiteral("/missing");
    closeWith(*app, MessageAnswer::Yes);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    // Entry 0 is the close question and entry 1 the error. Unlike a message from the load, this
    // one has no line naming a module.
    const MessageRequest& shown = fake.messages.shown[1];
    EXPECT_EQ(shown.text, QStringLiteral("エラー Code:76\r\n内容:パスが見つかりません。"));
    EXPECT_EQ(shown.title, QStringLiteral("ミモザ盤Ver4"));
    EXPECT_EQ(shown.icon, MessageIcon::None);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
}

TEST_F(SettingsFileTest, AFolderThatMayNotBeWrittenRefusesTheSave) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write anywhere";
    auto app = startApp();
    // Without write permission on the folder no new file can be made in it, though it can still be
    // read and entered.
    QFile::setPermissions(fake.executable.dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    closeWith(*app, MessageAnswer::Yes);
    // Given back before the first ASSERT, which could leave the test early, so that the folder can
    // be cleaned up afterwards.
    QFile::setPermissions(fake.executable.dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].text, QStringLiteral("エラー Code:70\r\n内容:書き込みできません。"));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SettingsFileTest, AReadOnlyFileInAWritableFolderRefusesTheSaveAsAccessDenied) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write anywhere";
    const QByteArray old = written(IniRecords{});
    writeFile(path(), old);
    // The folder alone would allow a new file to be put in place of this one, so the save has to
    // heed the file's own permission.
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    auto app = startApp();
    closeWith(*app, MessageAnswer::Yes);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].text, QStringLiteral("エラー Code:70\r\n内容:書き込みできません。"));
    EXPECT_EQ(fileBytes(), old);
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFile) {
    const QByteArray old = written(IniRecords{});
    writeFile(path(), old);
    auto app = startApp();
    // A string the count cannot hold: nothing is written.
    app->options().folderPage().Text2[0]->setMaxLength(40000);
    // 40000 characters of two bytes make 80000 bytes, more than the 65535 a count can hold. The
    // limit raised above is needed because a QLineEdit stops at 32767 characters by default.
    app->options().folderPage().Text2[0]->setText(QString(40000, QChar(0x904B))); // 運, two bytes each
    closeWith(*app, MessageAnswer::Yes);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].text,
              QStringLiteral("エラー Code:5\r\n内容:プロシージャの呼び出し、または引数が不正です。"));
    // The old bytes must still be there, so the failure may not come after the file has been
    // emptied.
    EXPECT_EQ(fileBytes(), old);
}

} // namespace

namespace {

// A settings file that is a link to something else than a settings file is never written through.
TEST_F(SettingsFileTest, ALinkToAnotherKindOfFileRefusesTheSaveAndLeavesItAlone) {
    QTemporaryDir elsewhere;
    const QString passwd = elsewhere.filePath(QStringLiteral("passwd"));
    // Text that does not begin like a settings file, so that the save can tell that the link's
    // target is something else.
    const QByteArray passwdBytes =
        "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n";
    writeFile(passwd, passwdBytes);
    ASSERT_TRUE(QFile::link(passwd, path()));
    auto app = startApp();
    fake.messages.shown.clear(); // the load's own message about a short file, if any
    closeWith(*app, MessageAnswer::Yes);
    // After the clear above, the close question and the refusal are what remains.
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].text, QStringLiteral("エラー Code:75\r\n内容:パス名が無効です。"));
    // Two things must hold: the link has not been replaced by a plain file, and the file it points
    // to is unchanged.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    QFile f(passwd);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), passwdBytes);
}

// A link to a real settings file is how some keep it on another disk: it is written through.
TEST_F(SettingsFileTest, ALinkToASettingsFileIsWrittenThrough) {
    QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath(QStringLiteral("MZ70.in4"));
    // The target already is a settings file before the program starts; this sets the case apart
    // from the refused link above.
    writeFile(real, written(IniRecords{}));
    ASSERT_TRUE(QFile::link(real, path()));
    auto app = startApp();
    app->options().folderPage().Text2[0]->setText(QStringLiteral("fares"));
    closeWith(*app, MessageAnswer::Yes);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // A save that simply put a new file in place of the path would turn the link into a plain file
    // and leave the real one old. Reading the target below shows that the new value arrived there.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    QFile f(real);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto parsed = IniFile::parse(f.readAll());
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.records.Folder.FareFolder, QStringLiteral("fares"));
}

} // namespace
