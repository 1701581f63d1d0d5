/*
 * Drives a speech engine through prepare, speak, stop and release while the test decides when each
 * synthesis ends, then reads the output's log to see what was played. The fake voice gives one
 * sample a character, so a sample count in the log stands for a text. The tests of the choice
 * between two voices use a runner that works inside the call instead. The last test runs the real
 * thread pool and checks which thread does the work and which gets the answer.
 */
#include "sound/CachedSpeechEngine.h"
#include "FakePlatform.h"
#include "FakeSoundOutput.h"
#include "FakeSynthesis.h"
#include "sound/ThreadPoolSynthesisRunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <QSlider>
#include <gtest/gtest.h>

namespace {

// The engine over a fake synthesiser whose jobs the test finishes by hand, and a recording output:
// what reaches the speech channel, and when.
class CachedSpeechEngineTest : public ::testing::Test {
protected:
    FakePlatform fake;
    // Built from a member of fake, so fake has to be declared before it.
    FakeSoundOutput output{fake.events.elapsedMs};
    FakeSynthesiser synthesiser;
    // Not owned: the engine holds the runner, and this pointer is good only as long as the engine
    // lives.
    ManualSynthesisRunner* runner = nullptr;
    // Declared last, so it is destroyed first, while the output and the synthesiser it was built
    // with still exist.
    std::unique_ptr<CachedSpeechEngine> engine;

    CachedSpeechEngineTest() {
        auto manual = std::make_unique<ManualSynthesisRunner>();
        // Taken before the move below, which leaves manual null.
        runner = manual.get();
        engine = std::make_unique<CachedSpeechEngine>(output, fake.dialogs, std::move(manual), synthesiser);
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(engine->create());
    }
    // The texts played, by their sample count (one per character).
    QStringList played() const {
        QStringList out;
        // A load counts only if the very next entry plays the channel. The third field up to its x
        // is the sample count, so an entry starting "loadPcm 4 3x" gives "3". The bound i + 1
        // keeps the look ahead inside the log, and an empty log gives an empty list.
        for (qsizetype i = 0; i + 1 < output.log.size(); ++i)
            if (output.log[i].startsWith(QStringLiteral("loadPcm 4 ")) && output.log[i + 1] == "play 4")
                out << output.log[i].section(' ', 2, 2).section('x', 0, 0);
        return out;
    }
};

TEST_F(CachedSpeechEngineTest, APreparedTextIsSpokenAtOnce) {
    engine->prepare({QStringLiteral("つぎは"), QStringLiteral("まえ")});
    // Fatal, since the next line indexes the first job.
    ASSERT_EQ(runner->jobs.size(), 2u);
    EXPECT_FALSE(runner->jobs[0].urgent);
    runner->finishAll();
    EXPECT_TRUE(played().isEmpty()); // prepared, not spoken
    EXPECT_TRUE(engine->speak(QStringLiteral("つぎは")));
    EXPECT_TRUE(runner->jobs.empty()); // from the cache
    EXPECT_EQ(played(), QStringList{"3"});
}

TEST_F(CachedSpeechEngineTest, AMissIsSpokenWhenItsSynthesisEnds) {
    EXPECT_TRUE(engine->speak(QStringLiteral("abcd")));
    ASSERT_EQ(runner->jobs.size(), 1u);
    EXPECT_TRUE(runner->jobs[0].urgent);
    EXPECT_TRUE(played().isEmpty());
    // Runs the work and its answer on this thread, so the play is already logged when it returns.
    runner->finish(0);
    EXPECT_EQ(played(), QStringList{"4"});
}

// Speaking from the press on: through the synthesis, then while the channel plays.
TEST_F(CachedSpeechEngineTest, SpeaksFromThePressToTheEndOfThePlay) {
    EXPECT_FALSE(engine->speaking());
    engine->speak(QStringLiteral("abcd"));
    EXPECT_TRUE(engine->speaking());
    runner->finish(0);
    EXPECT_TRUE(engine->speaking());
    // Four samples at 1000 Hz last 4 ms, so a minute on the fake clock is far past the end of the
    // play.
    fake.events.elapsedMs += 60 * 1000;
    EXPECT_FALSE(engine->speaking());
    engine->speak(QStringLiteral("efg"));
    // The synthesis of efg is still waiting here, so stop alone has to end the speaking state.
    engine->stop();
    EXPECT_FALSE(engine->speaking());
}

TEST_F(CachedSpeechEngineTest, APreparedTextStillRunningIsSpokenWhenItEnds) {
    engine->prepare({QStringLiteral("abc")});
    // The speak takes over the job that prepare started, so that job's end now has to play as well
    // as cache.
    engine->speak(QStringLiteral("abc"));
    EXPECT_EQ(runner->jobs.size(), 1u); // no second synthesis of the same text
    runner->finish(0);
    EXPECT_EQ(played(), QStringList{"3"});
}

// Two presses in quick succession, whichever synthesis ends first: only the newest is spoken.
TEST_F(CachedSpeechEngineTest, TheNewestSpeakWins) {
    for (const bool firstEndsFirst : {true, false}) {
        SCOPED_TRACE(firstEndsFirst);
        output.log.clear();
        // Starts each round afresh: both texts must be synthesised again, as a text still in the
        // cache would start no job to put in order.
        engine->release();
        ASSERT_TRUE(engine->create());
        engine->speak(QStringLiteral("a"));
        engine->speak(QStringLiteral("bb"));
        if (firstEndsFirst)
            runner->finishAll();
        else {
            // The last job is the one for bb. The job for a then ends late, and its result must
            // not be played over the newer text.
            runner->finish(runner->jobs.size() - 1);
            runner->finishAll();
        }
        EXPECT_EQ(played(), QStringList{"2"});
    }
}

TEST_F(CachedSpeechEngineTest, StopDuringSynthesisSpeaksNothingAndCancelsIt) {
    engine->speak(QStringLiteral("abc"));
    engine->stop();
    // The job still waits in the manual runner, so the engine's count leaves out cancelled work
    // before that work has returned.
    EXPECT_EQ(engine->runningJobs(), 0);
    runner->finishAll();
    EXPECT_TRUE(played().isEmpty());
    // The halt from stop is still the last entry, so the late end of the job sent nothing to the
    // output.
    EXPECT_EQ(output.log.back(), QStringLiteral("halt 4"));
    // The cancel reached the synthesiser: it gave nothing, so nothing was cached either.
    EXPECT_FALSE(engine->isCached(QStringLiteral("abc")));
}

TEST_F(CachedSpeechEngineTest, StopKeepsWhatWasPreparedForTheNextPress) {
    engine->prepare({QStringLiteral("next")});
    // Unlike a spoken text, a prepared one is not cancelled: its job runs on and fills the cache.
    engine->stop();
    runner->finishAll();
    EXPECT_TRUE(engine->isCached(QStringLiteral("next")));
}

TEST_F(CachedSpeechEngineTest, AFailedSynthesisIsSkippedAndTheNextTextSpeaks) {
    synthesiser.failing = {QStringLiteral("bad")};
    // True says only that the synthesis was started; the failure shows later, as an empty result.
    EXPECT_TRUE(engine->speak(QStringLiteral("bad")));
    runner->finishAll();
    EXPECT_TRUE(played().isEmpty());
    engine->speak(QStringLiteral("ok"));
    runner->finishAll();
    EXPECT_EQ(played(), QStringList{"2"});
}

TEST_F(CachedSpeechEngineTest, TextsThatCannotBeSpokenStartNothing) {
    // Half of a surrogate pair, which is no character by itself.
    const QChar loneSurrogate(char16_t(0xD800));
    for (const QString& text :
         {QString(), QStringLiteral("  "), QStringLiteral("\r\n"), QString(loneSurrogate)}) {
        EXPECT_FALSE(engine->speak(text));
        engine->prepare({text});
    }
    EXPECT_TRUE(runner->jobs.empty());
    // Line breaks inside a text become spaces.
    engine->speak(QStringLiteral("a\r\nb"));
    runner->finishAll();
    // The carriage return and the line feed each become a space, hence two between a and b; 175 is
    // the rate of the default settings.
    EXPECT_EQ(synthesiser.synthesised.back(), QStringLiteral("a  b@175"));
}

TEST_F(CachedSpeechEngineTest, TheCacheIsKeyedByTheAdjustmentToo) {
    engine->prepare({QStringLiteral("abc")});
    runner->finishAll();
    // Stands in for the user at the dialog. The cast is unchecked, so it relies on the engine
    // opening a SpeechAdjustDialog here.
    fake.dialogs.answer = [](QDialog& dialog) {
        static_cast<SpeechAdjustDialog&>(dialog).rateSlider->setValue(300);
        return int(QDialog::Accepted);
    };
    engine->showAdjustDialog(nullptr, QStringLiteral("音声の調節"));
    EXPECT_EQ(engine->settings().rate, 300);
    // The prepared text is synthesised again in the new adjustment, ahead of the press.
    ASSERT_EQ(runner->jobs.size(), 1u);
    // The sound made at 175 does not count for 300, so the text is missing until the new job ends.
    EXPECT_FALSE(engine->isCached(QStringLiteral("abc")));
    runner->finishAll();
    EXPECT_TRUE(engine->isCached(QStringLiteral("abc")));
    EXPECT_EQ(synthesiser.synthesised, (QStringList{"abc@175", "abc@300"}));
}

TEST_F(CachedSpeechEngineTest, TheVoicesOwnPauseBeforeTheSpeechIsCutToALeadIn) {
    synthesiser.silenceBefore = 300; // 0.3 s
    engine->speak(QStringLiteral("abc"));
    runner->finishAll();
    // At 1000 Hz the 20 ms are 20 samples, and with the 3 of the text that makes 23; the other 280
    // zeros are cut.
    EXPECT_EQ(played(), QStringList{"23"}); // 20 ms kept
}

TEST_F(CachedSpeechEngineTest, TheCacheStaysSmall) {
    // Two texts more than the cache holds, each finished before the next, so the order in which
    // they enter is fixed and text 0 is the oldest.
    for (std::size_t i = 0; i < CachedSpeechEngine::kCacheSize + 2; ++i) {
        engine->prepare({QStringLiteral("text %1").arg(i)});
        runner->finishAll();
    }
    EXPECT_FALSE(engine->isCached(QStringLiteral("text 0")));
    EXPECT_TRUE(engine->isCached(QStringLiteral("text %1").arg(CachedSpeechEngine::kCacheSize + 1)));
}

TEST_F(CachedSpeechEngineTest, NothingIsSpokenAfterRelease) {
    engine->speak(QStringLiteral("abc"));
    engine->release();
    // The runner is still used after release, so release must leave it in place and the engine
    // must ignore what its old jobs hand back.
    runner->finishAll();
    EXPECT_FALSE(engine->speak(QStringLiteral("abc")));
    EXPECT_TRUE(played().isEmpty());
}

TEST(CachedSpeechEngineChoiceTest, WithoutThePreferredVoiceTheFallbackSpeaksAndSaysWhy) {
    FakePlatform fake;
    FakeSoundOutput output{fake.events.elapsedMs};
    // A second argument that is not empty makes create fail and give that text as the reason.
    FakeSynthesiser preferred(QStringLiteral("Open JTalk"), QStringLiteral("/x/voice.htsvoice がありません"));
    FakeSynthesiser fallback(QStringLiteral("espeak-ng"));
    CachedSpeechEngine engine(output, fake.dialogs, std::make_unique<InlineSynthesisRunner>(), preferred,
                              &fallback);
    ASSERT_TRUE(engine.create());
    EXPECT_EQ(engine.synthesiser(), &fallback);
    EXPECT_EQ(engine.description(),
              QStringLiteral("音声: espeak-ng（Open JTalk: /x/voice.htsvoice がありません）"));
    // The inline runner finishes the synthesis within this call, so the record can be read
    // straight away.
    engine.speak(QStringLiteral("abc"));
    EXPECT_EQ(fallback.synthesised, QStringList{"abc@175"});
    EXPECT_TRUE(preferred.synthesised.isEmpty());
}

TEST(CachedSpeechEngineChoiceTest, ThePreferredVoiceIsNamedWhenItSpeaks) {
    FakePlatform fake;
    FakeSoundOutput output{fake.events.elapsedMs};
    FakeSynthesiser preferred(QStringLiteral("Open JTalk"));
    FakeSynthesiser fallback(QStringLiteral("espeak-ng"));
    CachedSpeechEngine engine(output, fake.dialogs, std::make_unique<InlineSynthesisRunner>(), preferred,
                              &fallback);
    ASSERT_TRUE(engine.create());
    EXPECT_EQ(engine.synthesiser(), &preferred);
    // The fallback could speak too, but it is not mentioned when the preferred voice works.
    EXPECT_EQ(engine.description(), QStringLiteral("音声: Open JTalk"));
}

TEST(CachedSpeechEngineChoiceTest, WithNeitherThereIsNoSpeech) {
    FakePlatform fake;
    FakeSoundOutput output{fake.events.elapsedMs};
    FakeSynthesiser preferred(QStringLiteral("Open JTalk"), QStringLiteral("no voice"));
    FakeSynthesiser fallback(QStringLiteral("espeak-ng"), QStringLiteral("no data"));
    CachedSpeechEngine engine(output, fake.dialogs, std::make_unique<InlineSynthesisRunner>(), preferred,
                              &fallback);
    EXPECT_FALSE(engine.create());
    EXPECT_FALSE(engine.speak(QStringLiteral("a")));
}

// The real runner: work off the calling thread, the result back on it; nothing after it is gone.
TEST(ThreadPoolSynthesisRunnerTest, WorksOffThreadAndAnswersOnTheCallersThread) {
    // Captured by reference below and checked after the block, so these have to outlive the
    // runner.
    QThread* workThread = nullptr;
    QThread* doneThread = nullptr;
    int samples = 0;
    {
        ThreadPoolSynthesisRunner runner;
        runner.run(
            [&] {
                workThread = QThread::currentThread();
                return SpeechPcm{{1, 2, 3}, 1, 1000};
            },
            [&](SpeechPcm pcm) {
                doneThread = QThread::currentThread();
                samples = static_cast<int>(pcm.samples.size());
            },
            true);
        // Ends the wait after 10 seconds, so an answer that never comes fails the checks instead
        // of hanging the test.
        const QDeadlineTimer deadline(10000);
        // The answer is delivered through this thread's event loop, so without turning events here
        // it would never arrive.
        while (!doneThread && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(doneThread, QThread::currentThread());
    EXPECT_EQ(samples, 3);

    bool called = false;
    {
        ThreadPoolSynthesisRunner runner;
        runner.run([] { return SpeechPcm{}; }, [&](SpeechPcm) { called = true; }, false);
    } // waits for the work; its answer goes with the runner
    // Gives an answer left in the event queue its chance to run; called must stay false even so.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

} // namespace
