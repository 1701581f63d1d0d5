/*
 * Compares the settings Options holds while no dialog exists with those the controls of frmOption
 * give, so the dialog can be built late without changing an option. Both sides are brought into an
 * IniRecords, one through Options::get and the other through GetOptionInfo, and compared block by
 * block. The parameterised cases carry the same comparison through a whole Application: a settings
 * file is written, programs start from it with and without the dialog, and the options, messages
 * and final file bytes are set against each other. The last test lets the event loop run until the
 * dialog has been built.
 */
#include "settings/Options.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "Fixtures.h"
#include "app/Application.h"
#include "settings/FolderPage.h"
#include "settings/IniFile.h"
#include "settings/PanelPage.h"
#include "settings/SettingsTransfer.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The blocks the options hold.
void expectSameOptions(const IniRecords& got, const IniRecords& expected) {
    // CustomColors is not among the blocks compared here, so a test that cares about the colours
    // has to compare them itself. EXPECT instead of ASSERT lets one run report every block that
    // differs.
    EXPECT_EQ(got.Folder, expected.Folder);
    EXPECT_EQ(got.Panel, expected.Panel);
    EXPECT_EQ(got.Degit, expected.Degit);
    EXPECT_EQ(got.Chimei, expected.Chimei);
    EXPECT_EQ(got.Sound, expected.Sound);
    EXPECT_EQ(got.Seiriken, expected.Seiriken);
    EXPECT_EQ(got.Added, expected.Added);
}

IniRecords fromDialog(const frmOption& dialog) {
    IniRecords records;
    GetOptionInfo(dialog, records);
    return records;
}

IniRecords held(const Options& options) {
    IniRecords records;
    options.get(records);
    return records;
}

// Sets every field of that type in the options' blocks.
template <typename Value> std::function<void(IniRecords&)> everyField(FieldType type, Value to) {
    // The lambda keeps its own copies of type and to, because it is stored in a test parameter and
    // runs long after everyField has returned.
    return [type, to](IniRecords& r) {
        forEachFileField(r, [&](std::string_view, FieldType fieldType, auto& value) {
            // The body is instantiated for fields of different C++ types, so the assignment must
            // vanish at compile time where Value does not fit, such as a qint16 against a QString.
            // A field is set only if both its C++ type and its FieldType match; one that matches
            // in FieldType alone is passed over silently.
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, Value>)
                if (fieldType == type)
                    value = to;
        });
    };
}

class OptionsTest : public ::testing::Test {
protected:
    FakePlatform fake;
    FakeCompanion companion;
};

TEST_F(OptionsTest, BeforeTheDialogTheOptionsAreWhatItsControlsStartWith) {
    // Both sides get the same clock and companion, so a default that depends on either cannot
    // differ between them.
    Options options(fake.platform.clock, companion);
    frmOption dialog(fake.platform.clock, companion);
    expectSameOptions(held(options), fromDialog(dialog));
    // The start defaults are a separate step after construction and have to be applied on both
    // sides before the second comparison.
    options.applyStartDefaults();
    dialog.panelPage().applyStartDefaults();
    expectSameOptions(held(options), fromDialog(dialog));
    // Neither reading the options nor applying the start defaults may build the dialog.
    EXPECT_FALSE(options.built());
}

TEST_F(OptionsTest, EveryListHasTheEntriesHeldForIt) {
    const frmOption dialog(fake.platform.clock, companion);
    IniRecords records;
    int lists = 0;
    const auto check = [&](auto& block) {
        forEachField(block, [&](const auto& field, auto&) {
            if (field.type != FieldType::Index)
                return;
            // Counting the visited lists keeps the test from passing merely because no field was
            // of type Index. The total is checked after the four blocks, so adding a list to one
            // of them means raising that number.
            ++lists;
            EXPECT_EQ(Options::listSize(field.source), listSize(dialog, field.source)) << field.source;
        });
    };
    check(records.Panel);
    check(records.Degit);
    check(records.Chimei);
    check(records.Sound);
    EXPECT_EQ(lists, 8);
}

TEST_F(OptionsTest, TheDialogBuiltLateTakesWhatWasHeldAndHoldsItFromThen) {
    Options options(fake.platform.clock, companion);
    int setUps = 0;
    options.setDialogSetUp([&setUps](frmOption&) { ++setUps; });
    std::array<quint32, kCustomColourCount> colours{};
    // One colour that is not zero is enough to show the held colours reaching the new dialog; an
    // all-zero array could match by default.
    colours[2] = 0x123456;
    options.setCustomColours(colours);
    frmOption& dialog = options.dialog();
    EXPECT_TRUE(options.built());
    EXPECT_EQ(setUps, 1);
    // A second call returns the same object and does not run the set-up again, so the count stays
    // at 1.
    EXPECT_EQ(&options.dialog(), &dialog);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(dialog.CustomColors, colours);
    // From now on the controls answer.
    dialog.folderPage().Text2[0]->setText(QStringLiteral("elsewhere"));
    // Both ways of reading, one block by type and all blocks together, must follow the edited
    // control.
    EXPECT_EQ(options.read<FolderInfo>().FareFolder, QStringLiteral("elsewhere"));
    EXPECT_EQ(held(options).Folder.FareFolder, QStringLiteral("elsewhere"));
}

// --- Stored values, through the program ----------------------------------------------------------

struct KeptCase {
    // Also used as the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::function<void(IniRecords&)> change;
};

// GoogleTest finds this by its name and prints the case with it; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredOptions : public ::testing::TestWithParam<KeptCase> {
protected:
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;

    // A start reading the file, with the dialog built before the load or left for later.
    struct Run {
        // Declared before app so that it is destroyed after it: the Application is built on this
        // platform.
        FakePlatform fake;
        std::unique_ptr<Application> app;
        QString path() const { return fake.executable.dir + QStringLiteral("/MZ70.in4"); }
    };
    std::unique_ptr<Run> start(const QByteArray& file, bool dialogFirst) {
        // The run lives on the heap so that fake keeps its address when the run is returned. The
        // file has to be written before app->start(), and options() builds the dialog, so calling
        // it first gives the early order.
        auto run = std::make_unique<Run>();
        writeFile(run->path(), file);
        run->app = std::make_unique<Application>(run->fake.platform, companion, sound, speech);
        if (dialogFirst)
            run->app->options();
        run->app->start();
        return run;
    }
    static QByteArray endAndRead(Run& run) {
        // The answer is queued before confirmQuit() asks its question. A file that cannot be
        // opened is returned as an empty array.
        run.fake.messages.answers = {MessageAnswer::Yes};
        run.app->confirmQuit();
        QFile f(run.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Whether the dialog is built before the settings file is read or after, the options read, the
// dialog's controls and the file written at the end are the same, values the controls change
// (a flag stored as 1, two buttons of a group both selected, a text longer than a text box takes)
// included.
TEST_P(StoredOptions, AreTheSameWithTheDialogBuiltBeforeTheLoadOrAfter) {
    IniRecords records;
    records.Seiriken.FixedDate = QStringLiteral("2009/03/05");
    GetParam().change(records);
    const IniFile::WriteResult file = IniFile::write(records);
    ASSERT_TRUE(file.ok);

    auto before = start(file.bytes, true);
    auto after = start(file.bytes, false);
    // ASSERT, because the loop below indexes both lists with the size of one.
    ASSERT_EQ(after->fake.messages.shown.size(), before->fake.messages.shown.size());
    for (std::size_t i = 0; i < after->fake.messages.shown.size(); ++i)
        EXPECT_EQ(after->fake.messages.shown[i].text, before->fake.messages.shown[i].text);
    // This has to come before any call to after->app->options(), which builds the dialog and ends
    // the state under test.
    ASSERT_FALSE(after->app->optionStore().built());
    const IniRecords expected = fromDialog(before->app->options());
    expectSameOptions(held(after->app->optionStore()), expected);
    // The same rule applied directly to the records, with no file or program between.
    expectSameOptions(Options::asControlsKeep(records), expected);
    EXPECT_EQ(after->app->optionStore().customColours(), before->app->options().CustomColors);

    // A third start is needed because the next line builds the dialog of the second. This one goes
    // through the quit without ever having had a dialog, and its file must still match byte for
    // byte.
    auto untouched = start(file.bytes, false);
    expectSameOptions(fromDialog(after->app->options()), expected);
    EXPECT_EQ(endAndRead(*untouched), endAndRead(*before));
    EXPECT_FALSE(untouched->app->optionStore().built());
}

// Each case starts from default records and changes one kind of value. The 40000 characters exceed
// the 32767 a QLineEdit accepts by default, so the controls would shorten the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredOptions,
    ::testing::Values(KeptCase{"Defaults", [](IniRecords&) {}},
                      KeptCase{"EveryFlagSelected", everyField(FieldType::Flag, kFlagSelected)},
                      KeptCase{"EveryFlagStoredAsOne", everyField(FieldType::Flag, qint16{1})},
                      KeptCase{"EveryFlagClear", everyField(FieldType::Flag, qint16{0})},
                      KeptCase{"EveryCheckGreyed", everyField(FieldType::Check, qint16{2})},
                      KeptCase{"NoListEntry", everyField(FieldType::Index, qint16{-1})},
                      KeptCase{"ColoursWithAHighByte", everyField(FieldType::Colour, quint32{0xFF123456})},
                      KeptCase{"TextsWithBreaksAndTabs",
                               everyField(FieldType::Text, QStringLiteral("a\r\nb\tc　停"))},
                      KeptCase{"TextsLongerThanATextBoxTakes",
                               everyField(FieldType::Text, QString(40000, QLatin1Char('x')))},
                      KeptCase{"CustomColours",
                               [](IniRecords& r) {
                                   // Each entry gets its own value, entry 2 being 0x020202, so
                                   // that swapped or shifted colours are noticed.
                                   for (std::size_t i = 0; i < r.CustomColors.size(); ++i)
                                       r.CustomColors[i] = 0x010101u * static_cast<quint32>(i);
                               }}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

TEST(OptionsDialog, IsBuiltOnceBothWindowsAreDrawn) {
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;
    Application app(fake.platform, companion, sound, speech, Application::SpeechStart::AfterFirstPicture);
    app.start();
    EXPECT_FALSE(app.optionStore().built());
    QElapsedTimer waited;
    waited.start();
    // The wait looks at optionStore() because options() would build the dialog itself and prove
    // nothing. After five seconds the loop gives up and the check below fails.
    while (!app.optionStore().built() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(app.optionStore().built());
    EXPECT_FALSE(app.options().isVisible());
}

} // namespace
