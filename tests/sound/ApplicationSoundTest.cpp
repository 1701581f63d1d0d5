/*
 * Checks which sounds and speech an Application produces by reading the logs of fake outputs.
 * Clicks on the control panel and loaded tapes go in, and load, play, unload and speak entries
 * come out; several tests clear the log just before the step they examine. The first tests use a
 * fake speech engine. The later ones run CachedSpeechEngine with a synthesis runner that is
 * finished by hand, so each test decides whether a press comes before or after the speech is
 * ready.
 */
#include "ControlPanelControls.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSoundOutput.h"
#include "FakeSpeechEngine.h"
#include "FakeSynthesis.h"
#include "app/Application.h"
#include "settings/FolderPage.h"
#include "settings/SoundPage.h"
#include "settings/frmOption.h"
#include "sound/CachedSpeechEngine.h"
#include "windows/DigitList.h"
#include "windows/frmCtl.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The program's own sounds reach the output through the player: a key on "S1", and at the end
// the four channels are closed.
class ApplicationSoundTest : public ::testing::Test {
protected:
    // The order of these members matters: output takes elapsedMs from fake, and app is built on
    // all the others, so it comes last and is destroyed first.
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    FakeSoundOutput output{fake.events.elapsedMs};
    FakeSpeechEngine speech;
    Application app{fake.platform, companion, output, speech};
};

TEST_F(ApplicationSoundTest, AKeypadKeyPlaysTheKeySoundOnTheFirstChannel) {
    const QString key = dir.filePath(QStringLiteral("key.wav"));
    QFile f(key);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An empty file will do, because the test looks only for its path in the output's log.
    f.close();
    app.options().soundPage().txtSelectSound[1]->setText(key);
    QTest::mouseClick(controls(app.controlPanel()).CommandButton1[1], Qt::LeftButton);
    EXPECT_TRUE(output.log.contains("load 0 " + key + " wave"));
    EXPECT_TRUE(output.isPlaying(0));
}

// The start gives the first digit list the focus and so a current row: that is no press, and the
// key sound waits for the first real choice.
TEST_F(ApplicationSoundTest, NothingSoundsBeforeTheFirstPressOrChoice) {
    const QString key = dir.filePath(QStringLiteral("key.wav"));
    QFile f(key);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    app.options().soundPage().txtSelectSound[1]->setText(key);
    app.start();
    frmCtl& ctl = app.controlPanel();
    ctl.Frame1_DblClick(1); // the lists in front
    ctl.activateWindow();
    DigitList* list = controls(ctl).List2[0];
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->currentRow(), 0); // the row focus gives
    // Focus makes row 0 current without selecting it, and this difference is what tells the start
    // from a user's choice.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_TRUE(output.log.filter(QStringLiteral("load")).isEmpty()) << output.log.join(' ').toStdString();

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(output.log.filter(QStringLiteral("load 0 ") + key).size(), 1);
    // The click lands on the row the Down key has just made current. The second load therefore
    // shows that pressing a row sounds even when the current row does not change.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->currentItem()).center());
    EXPECT_EQ(output.log.filter(QStringLiteral("load 0 ") + key).size(), 2);
}

TEST_F(ApplicationSoundTest, TheEndOfTheProgramClosesTheFourChannels) {
    // The answer must be waiting before confirmQuit() asks, or the quit would not get its Yes.
    fake.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(app.confirmQuit());
    // The whole log is compared, so this also shows that nothing was loaded or played before the
    // end.
    EXPECT_EQ(output.log, (QStringList{"unload 0", "unload 1", "unload 2", "unload 3"}));
}

TEST_F(ApplicationSoundTest, TheEndReleasesTheSpeechAndStillWritesTheSettingsFile) {
    fake.messages.answers = {MessageAnswer::Yes};
    speech.onSpeak = nullptr;
    // Entries from the construction of the program are dropped, which leaves the release as the
    // only one expected.
    speech.log.clear();
    const QString ini = fake.executable.folder() + QDir::separator() + fake.executable.baseName() + ".in4";
    ASSERT_TRUE(app.confirmQuit());
    EXPECT_EQ(speech.log, (QStringList{"release"}));
    EXPECT_TRUE(QFile::exists(ini));
}

TEST_F(ApplicationSoundTest, WithSpeechTheTapeButtonsWorkAfterALoad) {
    frmCtl& ctl = app.controlPanel();
    EXPECT_TRUE(controls(ctl).grpQ_Tape->isEnabled());
    EXPECT_EQ(controls(ctl).grpQ_Tape->title(), QStringLiteral("音合使用可"));
    // The frame is enabled as soon as speech is available, but its buttons wait until a tape is
    // loaded.
    EXPECT_FALSE(controls(ctl).cmdTapeNext->isEnabled());
    QFile f(dir.filePath(QStringLiteral("5tp.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One row is enough; its first column is the text that appears later as speak(a).
    f.write("a,0,0\r\n");
    f.close();
    app.tape().LoadTape(dir.path() + QDir::separator(), QStringLiteral("5"));
    for (QPushButton* b : {controls(ctl).cmdTapeNext, controls(ctl).cmdTapeBack, controls(ctl).cmdTapeStop,
                           controls(ctl).cmdTapeSet})
        EXPECT_TRUE(b->isEnabled());
    speech.log.clear();
    QTest::mouseClick(controls(ctl).cmdTapeNext, Qt::LeftButton);
    QTest::mouseClick(controls(ctl).cmdTapeStop, Qt::LeftButton);
    QTest::mouseClick(controls(ctl).cmdTapeSet, Qt::LeftButton);
    // The first press gives two entries, since whatever is being spoken is stopped before the new
    // text starts. The other two buttons add one entry each.
    EXPECT_EQ(speech.log, (QStringList{"stop", "speak(a)", "stop", "adjust(音声の調節)"}));

    // A failed load disables the frame again.
    app.tape().LoadTape(dir.path() + QDir::separator(), QStringLiteral("6"));
    // No 6tp.csv was written, so the load fails, and the tape loaded before does not keep the
    // frame enabled.
    EXPECT_FALSE(controls(ctl).grpQ_Tape->isEnabled());
}

TEST(ApplicationSpeechTest, WithoutSpeechTheTapeFrameSaysSoAndStaysDisabled) {
    FakePlatform fake;
    FakeCompanion companion;
    FakeSoundOutput output{fake.events.elapsedMs};
    // The false makes the engine report that speech is not available.
    FakeSpeechEngine speech{false};
    Application app{fake.platform, companion, output, speech};
    EXPECT_FALSE(app.tape().SpeechAvailable());
    EXPECT_FALSE(controls(app.controlPanel()).grpQ_Tape->isEnabled());
    EXPECT_EQ(controls(app.controlPanel()).grpQ_Tape->title(), QStringLiteral("音合使用不可"));
}

// The tape's buttons on the real engine, whose synthesis the test finishes by hand: what reaches the
// speech channel, by sample count (the fake synthesiser gives one sample per character).
class ApplicationTapeSpeechTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    FakeSoundOutput output{fake.events.elapsedMs};
    FakeSynthesiser synthesiser;
    // The raw pointer has to be taken before ownRunner is moved into the engine, so these members
    // must keep their order. Afterwards the engine owns the runner, and the pointer is valid as
    // long as speech exists.
    std::unique_ptr<ManualSynthesisRunner> ownRunner = std::make_unique<ManualSynthesisRunner>();
    ManualSynthesisRunner* runner = ownRunner.get();
    CachedSpeechEngine speech{output, fake.dialogs, std::move(ownRunner), synthesiser};
    Application app{fake.platform, companion, output, speech};

    void SetUp() override {
        QFile f(dir.filePath(QStringLiteral("5tp.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The texts have 1, 2 and 3 characters, so the sample count alone tells which row was
        // spoken.
        f.write("a,0,0\r\nbb,0,0\r\nccc,0,0\r\n");
        f.close();
        app.tape().LoadTape(dir.path() + QDir::separator(), QStringLiteral("5"));
        ASSERT_TRUE(controls(app.controlPanel()).cmdTapeNext->isEnabled());
        // Clears what the load logged, so that played() reports only what the presses cause.
        output.log.clear();
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Lists the sample counts sent to channel 4. From "loadPcm 4 2x1 at 1000" the third word is
    // "2x1", and the part before the x gives "2".
    QStringList played() const {
        QStringList out;
        for (const QString& line : output.log)
            if (line.startsWith(QStringLiteral("loadPcm 4 ")))
                out << line.section(' ', 2, 2).section('x', 0, 0);
        return out;
    }
};

TEST_F(ApplicationTapeSpeechTest, ThePreparedAnnouncementIsSpokenOnThePress) {
    EXPECT_EQ(runner->jobs.size(), 1u); // the first row, during the load
    // Finishing the job before the press puts the speech in store, so the click alone is enough to
    // play it.
    runner->finishAll();
    click(controls(app.controlPanel()).cmdTapeNext);
    EXPECT_EQ(played(), QStringList{"1"});
    EXPECT_EQ(output.log.back(), QStringLiteral("play 4"));
}

TEST_F(ApplicationTapeSpeechTest, TwoQuickPressesSpeakTheSecondTextOnly) {
    click(controls(app.controlPanel()).cmdTapeNext);
    click(controls(app.controlPanel()).cmdTapeNext);
    // Both presses came before any synthesis was finished. The result for "a" arrives too late and
    // must be dropped, leaving only the 2 samples of "bb", while the tape has still moved on two
    // rows.
    runner->finishAll();
    EXPECT_EQ(played(), QStringList{"2"});
    EXPECT_EQ(app.tape().TapePos(), 2);
}

TEST_F(ApplicationTapeSpeechTest, StopDuringSynthesisSpeaksNothing) {
    click(controls(app.controlPanel()).cmdTapeNext);
    click(controls(app.controlPanel()).cmdTapeStop);
    // The synthesis is still completed after the stop, but its result must no longer reach the
    // output.
    runner->finishAll();
    EXPECT_TRUE(played().isEmpty());
}

TEST_F(ApplicationTapeSpeechTest, AFailingSynthesisLeavesTheTapeWorking) {
    // Set after the load has already queued the first row; it works because the job is not carried
    // out until finishAll().
    synthesiser.failing = {QStringLiteral("a")};
    click(controls(app.controlPanel()).cmdTapeNext);
    runner->finishAll();
    EXPECT_TRUE(played().isEmpty());
    click(controls(app.controlPanel()).cmdTapeNext);
    runner->finishAll();
    // The failed row is passed over and the next press speaks "bb", so one failure does not block
    // the engine.
    EXPECT_EQ(played(), QStringList{"2"});
    EXPECT_TRUE(controls(app.controlPanel()).grpQ_Tape->isEnabled());
    EXPECT_EQ(controls(app.controlPanel()).grpQ_Tape->toolTip(), QStringLiteral("音声: fake"));
}

// Sample route 1 as a user drives it: 系統 1, リセット; the first announcement is synthesised during
// the lamp test, so 送り speaks it at once, and the next one is prepared meanwhile.
TEST(ApplicationTapeRouteTest, AfterResetTheFirstAnnouncementIsReadyForTheFirstPress) {
    FakePlatform fake;
    FakeCompanion companion;
    FakeSoundOutput output{fake.events.elapsedMs};
    FakeSynthesiser synthesiser;
    auto ownRunner = std::make_unique<ManualSynthesisRunner>();
    // Taken before the move below, after which ownRunner is empty.
    ManualSynthesisRunner* runner = ownRunner.get();
    CachedSpeechEngine speech{output, fake.dialogs, std::move(ownRunner), synthesiser};
    Application app{fake.platform, companion, output, speech};
    app.start();
    frmCtl& ctl = app.controlPanel();
    app.options().folderPage().Text2[0]->setText(QStringLiteral(SAMPLES_DIR));
    app.options().folderPage().Text2[1]->setText(QStringLiteral(SAMPLES_DIR));
    controls(ctl).CommandButton1[10]->click(); // 系統
    controls(ctl).CommandButton1[1]->click();
    controls(ctl).Command1[1]->click(); // リセット
    ASSERT_TRUE(controls(ctl).cmdTapeNext->isEnabled());
    const QString first = app.tape().Announcement(1);
    ASSERT_FALSE(first.isEmpty());
    // Only the first announcement is prepared at this point; the second is asked for after the
    // press.
    ASSERT_EQ(runner->jobs.size(), 1u);
    runner->finishAll();

    // Cleared so that the single loadPcm entry expected below can only come from the press.
    output.log.clear();
    controls(ctl).cmdTapeNext->click();
    ASSERT_EQ(output.log.filter(QStringLiteral("loadPcm 4 ")).size(), 1);
    // The expected count is the length of the text, as the fake synthesiser gives one sample per
    // character.
    EXPECT_EQ(output.log.filter(QStringLiteral("loadPcm 4 ")).front(),
              QStringLiteral("loadPcm 4 %1x1 at 1000").arg(first.size()));
    // Runs the job the press left behind, which must be the second announcement, so that the next
    // press finds it ready too.
    runner->finishAll();
    EXPECT_EQ(synthesiser.synthesised.back(), app.tape().Announcement(2) + QStringLiteral("@175"));

    // The end releases the engine: nothing more is spoken.
    fake.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(app.confirmQuit());
    // This text was synthesised and spoken earlier, so the refusal comes from the release and not
    // from missing speech data.
    EXPECT_FALSE(speech.speak(first));
}

} // namespace
