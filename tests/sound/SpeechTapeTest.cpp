/*
 * Checks how the announcement rows of a route's tp.csv file are loaded, stepped through and
 * spoken, and which sound and fare step go with each press. The usual path is InitSpeech, then
 * LoadTape with a folder and route number, then the next and back clicks. Sounds, speech and fare
 * steps share one CallLog so that their order can be compared, while engine.log holds the calls
 * made on the speech engine. The timing suite at the end uses the real sound player instead, to
 * measure on the virtual clock when speech starts.
 */
#include "sound/SpeechTape.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakePorts.h"
#include "FakeSoundOutput.h"
#include "FakeSpeechEngine.h"
#include "platform/Cp932.h"
#include "sound/MixerSoundPlayer.h"
#include "sound/TapePanel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Keeps the last value set for each part of the frame. The buttons can be enabled but not disabled
// through this interface, so buttonsEnabled stays true once set.
class FakeTapePanel final : public TapePanel {
public:
    bool frameEnabled = false;
    QString caption = QStringLiteral("音合使用不可");
    QString toolTip;
    bool buttonsEnabled = false;
    void setTapeFrameEnabled(bool enabled) override { frameEnabled = enabled; }
    void setTapeFrameCaption(const QString& c) override { caption = c; }
    void setTapeFrameToolTip(const QString& text) override { toolTip = text; }
    void enableTapeButtons() override { buttonsEnabled = true; }
};

// The tape over recording fakes: the sounds it plays, what it says and where it steps all land in
// one log, in order.
class SpeechTapeTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    FakeOptions options;
    CallLog log;
    FakeSound sound{log};
    FakeSpeechEngine engine;
    FakeTapePanel panel;
    // The tape is declared last because it is built from the members above. Its callback logs the
    // fare step: index 1 for a step forward, 0 for a step back.
    SpeechTape tape{companion, fake.files, options, sound, engine, panel, [this](int index) {
                        log.calls << QStringLiteral("Step(%1)").arg(index);
                    }};

    SpeechTapeTest() {
        // Speech is copied into the shared log so that it can be ordered against sounds and steps.
        // The engine also keeps its own entry for it.
        engine.onSpeak = [this](const QString& text) { log.calls << QStringLiteral("speak(%1)").arg(text); };
        options.records.Sound.PreSoundFile = QStringLiteral("always.wav");
        options.records.Sound.PreSound1 = QStringLiteral("pre1.wav");
        options.records.Sound.PreSound2 = QStringLiteral("pre2.wav");
        options.records.Sound.PreSound3 = QStringLiteral("pre3.wav");
    }

    // The trailing separator is needed because the route number is appended directly: folder()
    // plus 7 plus tp.csv must name a file inside dir.
    QString folder() const { return dir.path() + QDir::separator(); }
    // WriteOnly truncates, so writing the same route again replaces its rows. A failed ASSERT
    // leaves this helper but not the test that called it.
    void writeRoute(const QString& routeFileNo, const QByteArray& bytes) {
        QFile f(folder() + routeFileNo + QStringLiteral("tp.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Three rows: a, b, c with the given step and sound flags.
    void loadThree(const char* steps = "000", const char* soundFlags = "000") {
        // Both strings need at least three characters, one flag digit per row. With steps "101"
        // and soundFlags "020" the rows are a,1,0 then b,0,2 then c,1,0.
        QByteArray data;
        for (int i = 0; i < 3; ++i)
            data += QByteArray(1, char('a' + i)) + ',' + steps[i] + ',' + soundFlags[i] + "\r\n";
        writeRoute(QStringLiteral("7"), data);
        tape.InitSpeech();
        tape.LoadTape(folder(), QStringLiteral("7"));
        ASSERT_EQ(tape.TapeRowCount(), 3);
        // Drops what InitSpeech and the load recorded, so that tests see just the calls of their
        // own presses. engine.prepared is kept, since one test reads what the load prepared.
        log.calls.clear();
        engine.log.clear();
    }
    // Swaps the sound played at every next press for the one chosen by the row's sound flag. Both
    // options are written, so that just one of the two modes is on.
    void byFlag() {
        options.records.Sound.PreSoundAlways = 0;
        options.records.Sound.PreSoundByFlag = kFlagSelected;
    }
};

TEST_F(SpeechTapeTest, ALoadReadsTheRoutesFileAndEnablesTheButtonsBeforeTheFirstRow) {
    writeRoute(QStringLiteral("12"), "a,1,2\r\nb,0,0\r\nc,1,3\r\n");
    tape.InitSpeech();
    // InitSpeech has already enabled the frame. Turning it off here makes the check below prove
    // that the load enables it again.
    panel.frameEnabled = false;
    tape.LoadTape(folder(), QStringLiteral("12"));
    EXPECT_EQ(tape.TapeRowCount(), 3);
    // Rows are numbered from 1, and position 0 stands before the first of them.
    EXPECT_EQ(tape.TapePos(), 0);
    EXPECT_EQ(tape.Announcement(3), QStringLiteral("c"));
    EXPECT_EQ(tape.StepFlag(1), 1);
    EXPECT_EQ(tape.SoundFlag(3), 3);
    // Flags asked for outside rows 1 to 3 read as 0. Within a row the second field is the step
    // flag and the third the sound flag.
    EXPECT_EQ(tape.SoundFlag(0), 0);
    EXPECT_EQ(tape.StepFlag(4), 0);
    EXPECT_TRUE(panel.frameEnabled);
    EXPECT_TRUE(panel.buttonsEnabled);
}

struct FailedLoad {
    const char* name;
    std::optional<QByteArray> file; // none: no file at all
};

class SpeechTapeFailedLoad : public SpeechTapeTest, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(SpeechTapeFailedLoad, DisablesTheFrameSilentlyAndLeavesNoRows) {
    // Loads three good rows first, so that the failed load has something to discard.
    loadThree();
    if (GetParam().file)
        writeRoute(QStringLiteral("8"), *GetParam().file);
    tape.LoadTape(folder(), QStringLiteral("8"));
    EXPECT_FALSE(panel.frameEnabled);
    EXPECT_EQ(tape.TapeRowCount(), 0);
    EXPECT_EQ(tape.TapePos(), 0);
    EXPECT_TRUE(fake.messages.shown.empty());
    // Re-enabled by the display clear, the tape has nothing to say.
    tape.cmdTapeNext_Click();
    tape.cmdTapeBack_Click();
    EXPECT_TRUE(log.calls.isEmpty());
}

// One bad row rejects the whole file: in LastRowEndsEarly the complete first row is not kept
// either. 40000 fails because a signed 16-bit value ends at 32767. The names become test names, so
// they must hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SpeechTapeFailedLoad,
                         ::testing::Values(FailedLoad{"MissingFile", std::nullopt},
                                           FailedLoad{"EmptyFile", ""},
                                           FailedLoad{"LastRowEndsEarly", "a,1,1\r\nb,1\r\n"},
                                           FailedLoad{"FlagAbove16Bits", "a,40000,1\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeechTapeTest, ANewLoadStartsBeforeTheFirstRowAndKeepsNothingOfALongerFile) {
    loadThree();
    tape.cmdTapeNext_Click();
    tape.cmdTapeNext_Click();
    // The same route number now holds one row, so anything left over from the three earlier rows
    // would show at row 2.
    writeRoute(QStringLiteral("7"), "x,0,0\r\n");
    tape.LoadTape(folder(), QStringLiteral("7"));
    EXPECT_EQ(tape.TapeRowCount(), 1);
    EXPECT_EQ(tape.TapePos(), 0);
    EXPECT_EQ(tape.Announcement(2), QString());
}

// One press of next or back, with the position and the shared log entries expected after it.
struct Press {
    bool next;
    qint32 pos;
    QStringList calls;
};

// 送り and 戻し walk the rows and stop silently at the ends; each spoken row is cut off first.
TEST_F(SpeechTapeTest, NextAndBackMoveOneRowAndStopSilentlyAtTheEnds) {
    // Without this the always sound would add a PlaySnd entry to each next press. All sound flags
    // are 0, so speech alone is logged.
    byFlag();
    loadThree();
    // Each press starts where the one before it ended, so the order matters: from 0 the positions
    // run 1, 2, 3, 3, 2, 1, 1.
    const std::vector<Press> presses{
        {false, 1, {}},                          // the first 戻し moves to row 1 silently
        {true, 2, {"speak(b)"}},                 // and the 送り after it announces row 2
        {true, 3, {"speak(c)"}},  {true, 3, {}}, // past the last row
        {false, 2, {"speak(b)"}}, {false, 1, {"speak(a)"}},
        {false, 1, {}}, // before row 1
    };
    for (std::size_t i = 0; i < presses.size(); ++i) {
        log.calls.clear();
        engine.log.clear();
        presses[i].next ? tape.cmdTapeNext_Click() : tape.cmdTapeBack_Click();
        EXPECT_EQ(tape.TapePos(), presses[i].pos) << "press " << i;
        EXPECT_EQ(log.calls, presses[i].calls) << "press " << i;
        if (!presses[i].calls.isEmpty()) {
            EXPECT_EQ(engine.log.first(), QStringLiteral("stop")) << "press " << i;
        }
    }
}

TEST_F(SpeechTapeTest, AfterALoadTheFirstNextAnnouncesRowOne) {
    loadThree();
    tape.cmdTapeNext_Click();
    EXPECT_EQ(engine.log, (QStringList{"stop", "speak(a)"}));
}

// The step flag of the row the tape stands on after the press moves the fare display, also when the
// tape did not move at an end.
TEST_F(SpeechTapeTest, TheStepFlagOfTheRowStepsTheFareDisplayInTheSameDirection) {
    byFlag();
    // Rows 1 and 3 carry the step flag, row 2 does not.
    loadThree("101");
    tape.cmdTapeNext_Click();
    tape.cmdTapeNext_Click();
    tape.cmdTapeNext_Click();
    tape.cmdTapeNext_Click(); // still on row 3
    tape.cmdTapeBack_Click();
    tape.cmdTapeBack_Click();
    tape.cmdTapeBack_Click(); // still on row 1
    // Speech comes before the step of the same press. The fourth press stays on row 3 and adds a
    // Step(1) without speech; the last stays on row 1 and adds a Step(0) in the same way.
    EXPECT_EQ(log.calls, (QStringList{"speak(a)", "Step(1)", "speak(b)", "speak(c)", "Step(1)", "Step(1)",
                                      "speak(b)", "speak(a)", "Step(0)", "Step(0)"}));
}

TEST_F(SpeechTapeTest, WithTheAlwaysSoundNextPlaysItWhileBackPlaysByTheRowsFlag) {
    // Just row 2 has a sound flag, 2, which selects pre2.wav.
    loadThree("000", "020");
    tape.cmdTapeNext_Click();
    tape.cmdTapeNext_Click();
    tape.cmdTapeNext_Click();
    tape.cmdTapeBack_Click();
    tape.cmdTapeBack_Click();
    // Next plays always.wav on S3 even for rows whose flag is 0. Back uses S2: row 2 plays
    // pre2.wav, and row 1 with flag 0 plays nothing. The 1 in each entry means the tape asked to
    // wait.
    EXPECT_EQ(log.calls, (QStringList{"PlaySnd(always.wav,S3,1,0)", "speak(a)", "PlaySnd(always.wav,S3,1,0)",
                                      "speak(b)", "PlaySnd(always.wav,S3,1,0)", "speak(c)",
                                      "PlaySnd(pre2.wav,S2,1,0)", "speak(b)", "speak(a)"}));
}

TEST_F(SpeechTapeTest, ByFlagEachRowPlaysItsOwnSoundAndOtherFlagsPlayNone) {
    byFlag();
    options.records.Sound.PreSoundSync = 0;
    options.records.Sound.PreSoundAsync = kFlagSelected;
    // The flags 4 and -1 are valid numbers, so rows d and e load and are spoken, but they select
    // none of the three sounds.
    writeRoute(QStringLiteral("7"), "a,0,1\r\nb,0,2\r\nc,0,3\r\nd,0,4\r\ne,0,-1\r\n");
    tape.InitSpeech();
    tape.LoadTape(folder(), QStringLiteral("7"));
    for (int i = 0; i < 5; ++i)
        tape.cmdTapeNext_Click();
    EXPECT_EQ(log.calls,
              (QStringList{"PlaySnd(pre1.wav,S3,0,0)", "speak(a)", "PlaySnd(pre2.wav,S3,0,0)", "speak(b)",
                           "PlaySnd(pre3.wav,S3,0,0)", "speak(c)", "speak(d)", "speak(e)"}));
}

TEST_F(SpeechTapeTest, AnEmptySoundBoxPlaysNothing) {
    // The always mode stays on with no file name. No PlaySnd call is made at all, and the row is
    // still spoken.
    options.records.Sound.PreSoundFile.clear();
    loadThree();
    tape.cmdTapeNext_Click();
    EXPECT_EQ(log.calls, (QStringList{"speak(a)"}));
}

TEST_F(SpeechTapeTest, StopAndAdjustGoToTheEngineAndTheEndReleasesIt) {
    loadThree();
    engine.log.clear();
    tape.cmdTapeStop_Click();
    tape.cmdTapeSet_Click(nullptr);
    tape.ReleaseSpeech();
    EXPECT_EQ(engine.log, (QStringList{"stop", "adjust(音声の調節)", "release"}));
}

TEST_F(SpeechTapeTest, WithoutAnEngineTheFrameSaysSoAndALoadLeavesItDisabled) {
    engine.canCreate = false;
    // The panel starts with the very state expected below, so both values are changed first to
    // prove that InitSpeech sets them.
    panel.frameEnabled = true;
    panel.caption.clear();
    tape.InitSpeech();
    EXPECT_FALSE(tape.SpeechAvailable());
    EXPECT_FALSE(panel.frameEnabled);
    EXPECT_EQ(panel.caption, QStringLiteral("音合使用不可"));
    writeRoute(QStringLiteral("7"), "a,0,0\r\n");
    tape.LoadTape(folder(), QStringLiteral("7"));
    EXPECT_EQ(tape.TapeRowCount(), 1); // read, but unusable
    EXPECT_FALSE(panel.frameEnabled);
    EXPECT_FALSE(panel.buttonsEnabled);
}

TEST_F(SpeechTapeTest, AnEngineEnablesTheFrameWithItsCaption) {
    tape.InitSpeech();
    EXPECT_TRUE(tape.SpeechAvailable());
    EXPECT_TRUE(panel.frameEnabled);
    EXPECT_EQ(panel.caption, QStringLiteral("音合使用可"));
    EXPECT_FALSE(panel.buttonsEnabled); // until a load succeeds
}

// After a load and after every step the engine hears what the next 送り, then the next 戻し, would
// speak: nothing past either end.
TEST_F(SpeechTapeTest, TheNextAnnouncementsArePreparedAfterEveryLoadAndStep) {
    loadThree();
    ASSERT_FALSE(engine.prepared.empty());
    // From position 0 next would speak a, while back would move to row 1 silently, so a is the
    // only text prepared.
    EXPECT_EQ(engine.prepared.back(), QStringList{"a"});
    // Hides the outer Press within this test. This one names the click method to call and lists
    // the texts of each prepare call expected from it.
    struct Press {
        void (SpeechTape::*click)();
        std::vector<QStringList> prepared; // none where the tape stays at an end
    };
    using T = SpeechTape;
    // Next comes first, then back: on row 2 that is c and a. On row 1 or 3 just b is left, as the
    // other direction is past the end.
    const Press presses[] = {
        {&T::cmdTapeNext_Click, {{"b"}}},      {&T::cmdTapeNext_Click, {{"c", "a"}}},
        {&T::cmdTapeNext_Click, {{"b"}}},      {&T::cmdTapeNext_Click, {}},
        {&T::cmdTapeBack_Click, {{"c", "a"}}}, {&T::cmdTapeBack_Click, {{"b"}}},
        {&T::cmdTapeBack_Click, {}},
    };
    int number = 0;
    for (const Press& press : presses) {
        engine.prepared.clear();
        (tape.*press.click)();
        EXPECT_EQ(engine.prepared, press.prepared) << "press " << number++;
    }
    // A failed load leaves nothing to prepare.
    tape.LoadTape(folder(), QStringLiteral("none"));
    // The last press stayed on row 1 and left the cleared list empty, so this entry comes from the
    // failed load, which passes on an empty list.
    EXPECT_EQ(engine.prepared.back(), QStringList{});
}

TEST_F(SpeechTapeTest, TheFramesToolTipNamesTheVoice) {
    engine.description_ = QStringLiteral("音声: espeak-ng（Open JTalk: voice.htsvoice がありません）");
    tape.InitSpeech();
    EXPECT_EQ(panel.toolTip, engine.description_);
}

// Without an English voice the caption says so once, at the first row with an English run; a tape
// of Japanese alone keeps the caption as it is.
TEST_F(SpeechTapeTest, AMissingEnglishVoiceIsSaidOnceInTheCaption) {
    engine.limitation_ = QStringLiteral("英語の音声なし（Flite）");
    // The route file is read as CP932, so the Japanese text is encoded before writing. Row 1 is
    // Japanese alone; row 2 adds an English sentence.
    writeRoute(QStringLiteral("7"), Cp932::encodeLossy(u"次は、駅前です。,0,0\r\n"
                                                       u"次は、駅前です。The next stop is Ekimae.,0,0\r\n"));
    tape.InitSpeech();
    tape.LoadTape(folder(), QStringLiteral("7"));
    tape.cmdTapeNext_Click();
    EXPECT_EQ(panel.caption, QStringLiteral("音合使用可"));
    tape.cmdTapeNext_Click();
    EXPECT_EQ(panel.caption, QStringLiteral("音合使用可・英語なし"));
    EXPECT_TRUE(panel.toolTip.contains(engine.limitation_));
    // Two entries for two rows: the missing voice neither drops the second row nor splits it into
    // several calls.
    EXPECT_EQ(engine.log.filter(QStringLiteral("speak(")).size(), 2); // the row is still spoken
}

TEST_F(SpeechTapeTest, OnVistaNoEngineIsMadeAndNoFileRead) {
    companion.osInfo = QStringLiteral("Windows Vista");
    tape.InitSpeech();
    EXPECT_FALSE(engine.log.contains("create"));
    EXPECT_EQ(panel.caption, QStringLiteral("音合使用不可"));
    writeRoute(QStringLiteral("7"), "a,0,0\r\n");
    tape.LoadTape(folder(), QStringLiteral("7"));
    // A missing engine alone still lets the file be read, as the one row in the test without an
    // engine shows. Here the load stops earlier and leaves 0 rows.
    EXPECT_EQ(tape.TapeRowCount(), 0);
}

// The real player over the recording output: a waited sound holds the announcement back on the
// event loop's virtual clock; without waiting both start together.
class SpeechTapeTiming : public ::testing::TestWithParam<bool> {
protected:
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    FakeOptions options;
    FakeSoundOutput output{fake.events.elapsedMs};
    MixerSoundPlayer player{fake.platform, output};
    FakeSpeechEngine engine;
    FakeTapePanel panel;
    // No step callback is given. The single row used, a,0,0, has step flag 0 and asks for no step.
    SpeechTape tape{companion, fake.files, options, player, engine, panel, nullptr};
};

TEST_P(SpeechTapeTiming, TheAnnouncementStartsAfterAWaitedSound) {
    const bool sync = GetParam();
    options.records.Sound.PreSoundSync = sync ? kFlagSelected : 0;
    options.records.Sound.PreSoundAsync = sync ? 0 : kFlagSelected;
    // The real player ignores a missing file, so an empty one is created and its full path goes
    // into the options. Its 800 ms length comes from the fake output.
    const QString chime = dir.filePath(QStringLiteral("chime.wav"));
    QFile c(chime);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.close();
    output.durationMs[chime] = 800;
    options.records.Sound.PreSoundFile = chime;
    QFile f(dir.filePath(QStringLiteral("1tp.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a,0,0\r\n");
    f.close();
    // Time 0 is the expected answer without waiting, so -1 marks that nothing was spoken.
    qint64 spokeAt = -1;
    engine.onSpeak = [&](const QString&) { spokeAt = fake.events.elapsedMs; };
    tape.InitSpeech();
    tape.LoadTape(dir.path() + QDir::separator(), QStringLiteral("1"));
    tape.cmdTapeNext_Click();
    // Channel 2 belongs to alias S3, the one that next plays its sound on.
    EXPECT_TRUE(output.log.contains("load 2 " + chime + " wave"));
    // The wait may end up to one poll late, so the waited case accepts 800 or more. Without
    // waiting the only pause is 0 ms, so speech starts at exactly 0.
    if (sync)
        EXPECT_GE(spokeAt, 800);
    else
        EXPECT_EQ(spokeAt, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, SpeechTapeTiming, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("Sync") : std::string("Async");
});

} // namespace
