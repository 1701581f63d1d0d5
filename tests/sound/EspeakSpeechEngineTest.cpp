/*
 * Synthesises real speech with espeak-ng, while the fake output records the channel commands and
 * the fake platform answers the dialog. The machine therefore needs espeak-ng's Japanese voice and
 * MeCab's dictionary. Exact samples are not compared; the tests use bounds on length and loudness,
 * and compare one text's length with another's.
 */
#include "EspeakSpeechEngine.h"
#include "FakePlatform.h"
#include "FakeSoundOutput.h"

#include <QSlider>
#include <gtest/gtest.h>

namespace {

// The real engine, with its output recorded: no sound device is needed.
class EspeakSpeechEngineTest : public ::testing::Test {
protected:
    FakePlatform fake;
    FakeSoundOutput output{fake.events.elapsedMs};
    EspeakSpeechEngine engine{output, fake.dialogs};
};

TEST_F(EspeakSpeechEngineTest, SpeaksKanaIntoTheSpeechChannel) {
    ASSERT_TRUE(engine.create()) << "the Japanese voice of espeak-ng is missing";
    ASSERT_TRUE(engine.speak(QStringLiteral("つぎは、えきまえです。")));
    // The load and the play are the last two entries; without this check the index size() - 2
    // could be negative.
    ASSERT_GE(output.log.size(), 2);
    const QString load = output.log[output.log.size() - 2];
    EXPECT_TRUE(load.startsWith(QStringLiteral("loadPcm 4 "))) << load.toStdString();
    EXPECT_TRUE(load.endsWith(QStringLiteral("x1 at %1").arg(engine.sampleRate()))) << load.toStdString();
    EXPECT_EQ(output.log.back(), QStringLiteral("play 4"));
    // About a second and a half of speech.
    const auto samples = engine.synthesise(QStringLiteral("つぎは、えきまえです。"));
    // Half the sample rate is half a second, a loose lower bound that leaves room for differences
    // between voices.
    EXPECT_GT(samples.size(), static_cast<std::size_t>(engine.sampleRate() / 2));
    // One sample beyond 1000 either way is enough to show that the result is not silence.
    EXPECT_TRUE(
        std::any_of(samples.begin(), samples.end(), [](std::int16_t s) { return s > 1000 || s < -1000; }));
    engine.stop();
    EXPECT_EQ(output.log.back(), QStringLiteral("halt 4"));
}

TEST_F(EspeakSpeechEngineTest, NothingIsSpokenBeforeCreateOrAfterRelease) {
    EXPECT_FALSE(engine.speak(QStringLiteral("あ")));
    ASSERT_TRUE(engine.create());
    engine.release();
    EXPECT_FALSE(engine.speak(QStringLiteral("あ")));
    // Joining the log finds a load at any position, so neither refused text reached the output.
    EXPECT_FALSE(output.log.join(' ').contains(QStringLiteral("loadPcm")));
}

TEST_F(EspeakSpeechEngineTest, KanjiAreReadAsKanaFirst) {
    ASSERT_TRUE(engine.create());
    // Kanji alone would be spelt out as "Chinese letter", which takes far longer than the word.
    const auto kanji = engine.synthesise(QStringLiteral("駅前"));
    const auto kana = engine.synthesise(QStringLiteral("えきまえ"));
    ASSERT_FALSE(kana.empty());
    // Leaves room for a slightly different reading: if the kana took 10000 samples, the kanji must
    // stay below 15000.
    EXPECT_LT(kanji.size(), kana.size() * 3 / 2);
}

TEST_F(EspeakSpeechEngineTest, TheAdjustmentDialogSetsRatePitchAndVolume) {
    ASSERT_TRUE(engine.create());
    const auto normal = engine.synthesise(QStringLiteral("つぎは、えきまえです。"));
    QString title;
    fake.dialogs.answer = [&](QDialog& dialog) {
        title = dialog.windowTitle();
        auto& adjust = static_cast<SpeechAdjustDialog&>(dialog);
        adjust.rateSlider->setValue(350);
        adjust.pitchSlider->setValue(70);
        adjust.volumeSlider->setValue(150);
        return int(QDialog::Accepted);
    };
    engine.showAdjustDialog(nullptr, QStringLiteral("音声の調節"));
    EXPECT_EQ(title, QStringLiteral("音声の調節"));
    EXPECT_EQ(engine.settings().rate, 350);
    EXPECT_EQ(engine.settings().pitch, 70);
    EXPECT_EQ(engine.settings().volume, 150);
    // A higher rate speaks the same text in less time, so fewer samples come out.
    EXPECT_LT(engine.synthesise(QStringLiteral("つぎは、えきまえです。")).size(), normal.size());

    // The slider is moved to 100 but the dialog is rejected, so the rate must stay at the 350
    // accepted before.
    fake.dialogs.answer = [](QDialog& dialog) {
        static_cast<SpeechAdjustDialog&>(dialog).rateSlider->setValue(100);
        return int(QDialog::Rejected);
    };
    engine.showAdjustDialog(nullptr, QStringLiteral("音声の調節"));
    EXPECT_EQ(engine.settings().rate, 350);
}

TEST(KanaReadingTest, TurnsKanjiIntoKatakanaAndLeavesKanaAlone) {
    KanaReading reading;
    ASSERT_TRUE(reading.available()) << "MeCab's dictionary is missing";
    // The particle は comes out as ハ, as it is written and not as it is pronounced, and the
    // punctuation is kept.
    EXPECT_EQ(reading.toKana(QStringLiteral("次は、駅前です。")), QStringLiteral("ツギハ、エキマエデス。"));
    EXPECT_EQ(reading.toKana(QStringLiteral("つぎは、えきまえです。")),
              QStringLiteral("つぎは、えきまえです。"));
    // Checks that no kanji remain without fixing the reading of this compound name.
    EXPECT_FALSE(KanaReading::hasKanji(reading.toKana(QStringLiteral("日本製鉄球場前"))));
}

} // namespace
