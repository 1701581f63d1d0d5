/*
 * Follows an announcement from text to sound: it is split into Japanese and Latin runs, each run
 * goes to its voice, and the samples are joined with pauses between. The splitting and the reading
 * of romanised names are checked by tables of cases. The mixed voice works over fakes that record
 * their texts, so sample counts and the values at the joins show what was played and in which
 * order. The real English voice is checked by comparing loudness and length, not exact samples.
 */
#include "FakeSynthesis.h"
#include "core/ScriptRuns.h"
#include "sound/FliteSynthesiser.h"
#include "sound/MixedScriptSynthesiser.h"
#include "sound/RomanisedSyllables.h"

#include <gtest/gtest.h>

using TextRun = ScriptRuns::Run;
using ScriptRuns::Script;

TEST(ScriptRuns, SplitsAnAnnouncementIntoTheRunsEachVoiceReads) {
    const Script J = Script::Japanese;
    const Script L = Script::Latin;
    // Plain UTF-16 pointers let the table be written in literals; the loop turns them into
    // strings, reading up to the closing zero.
    struct Expected {
        Script script;
        const char16_t* text;
    };
    struct Case {
        const char16_t* text;
        std::vector<Expected> runs;
    };
    // A space between two runs belongs to neither, as after "Chūō." below, while the spaces around
    // a text of one run are kept.
    const Case cases[] = {
        // Japanese alone stays one run, exactly as written.
        {u"次は、中央駅前です。", {{J, u"次は、中央駅前です。"}}},
        {u" 12番のりば ", {{J, u" 12番のりば "}}},
        // The English sentence after the Japanese one, its final stop included.
        {u"次は、中央駅前です。The next stop is Chuo-ekimae.",
         {{J, u"次は、中央駅前です。"}, {L, u"The next stop is Chuo-ekimae."}}},
        {u"This bus is bound for Chūō. 中央ゆきです。",
         {{L, u"This bus is bound for Chūō."}, {J, u"中央ゆきです。"}}},
        // Digits before an English word go with it; a lone abbreviation stays Japanese.
        {u"次は3rd Avenueです", {{J, u"次は"}, {L, u"3rd Avenue"}, {J, u"です"}}},
        {u"次はJR駅前です", {{J, u"次はJR駅前です"}}},
        {u"ＪＲ駅前", {{J, u"ＪＲ駅前"}}},
        {u"Next: 12 Ekimae", {{L, u"Next: 12 Ekimae"}}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        std::vector<TextRun> expected;
        for (const Expected& r : c.runs)
            expected.push_back({r.script, QString::fromUtf16(r.text)});
        EXPECT_EQ(ScriptRuns::split(text), expected) << text.toStdString();
    }
}

TEST(RomanisedSyllables, ReadsHepburnNamesBySyllableAndLeavesOtherWords) {
    struct Case {
        const char* word;
        const char* phones; // nullptr: not romanised Japanese
    };
    // The first vowel of a name carries 1 and the later ones 0. Vowels side by side stay separate,
    // so chuo ends in "uw1 ow0", and the double p of sapporo gives a single p. A word that is
    // refused gives no phones at all, not the part that could be read.
    const Case cases[] = {
        {"ekimae", "eh1 k iy0 m aa0 eh0"},
        {"chuo", "ch uw1 ow0"},
        {"shimbashi", "sh iy1 m b aa0 sh iy0"},
        {"tsukuba", "t s uw1 k uw0 b aa0"},
        {"sapporo", "s aa1 p ow0 r ow0"},
        {"kyoto", "k y ow1 t ow0"},
        {"honmachi", "hh ow1 n m aa0 ch iy0"},
        {"street", nullptr},
        {"stop", nullptr},
        {"x", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto phones = RomanisedSyllables::phones(QString::fromLatin1(c.word));
        // With value_or, a name wrongly refused compares as an empty text and fails with its word
        // shown, instead of reading a result that is not there.
        if (!c.phones)
            EXPECT_FALSE(phones) << c.word;
        else
            EXPECT_EQ(phones.value_or(QStringList{}).join(u' '), QLatin1String(c.phones)) << c.word;
    }
    // Only the length marks go; capitals and the hyphen stay.
    EXPECT_EQ(RomanisedSyllables::plainVowels(QStringLiteral("Chūō-ōdōri")), QStringLiteral("Chuo-odori"));
}

namespace {

// Records each voice's runs; each voice gives one sample a character, at 1000 Hz.
class MixedScriptTest : public ::testing::Test {
protected:
    // Owned by mixed and set by make, so it is null until make has run.
    FakeSynthesiser* japanese = nullptr;
    // Stays with the fixture and is lent to mixed as a bare pointer; declared first, it outlives
    // mixed.
    FakeSynthesiser english{QStringLiteral("english")};
    std::unique_ptr<MixedScriptSynthesiser> mixed;
    std::atomic<bool> cancelled{false};

    // Has to be called first in each test. A failed assertion here leaves only this helper and not
    // the test that called it. Creation is expected to succeed even when the English voice is
    // absent.
    void make(SpeechSynthesiser* englishVoice) {
        auto j = std::make_unique<FakeSynthesiser>(QStringLiteral("japanese"));
        japanese = j.get();
        mixed = std::make_unique<MixedScriptSynthesiser>(std::move(j), englishVoice);
        QString missing;
        ASSERT_TRUE(mixed->create(missing));
    }
};

} // namespace

TEST_F(MixedScriptTest, EachRunGoesToItsVoiceAndTheyPlayInOrderWithAPause) {
    make(&english);
    const QString text = QStringLiteral("次は、駅前です。The next stop is Ekimae.");
    const SpeechPcm pcm = mixed->synthesise(text, {}, cancelled);
    EXPECT_EQ(japanese->synthesised, QStringList{QStringLiteral("次は、駅前です。@175")});
    EXPECT_EQ(english.synthesised, QStringList{QStringLiteral("The next stop is Ekimae.@175")});
    EXPECT_TRUE(mixed->limitation().isEmpty());
    // Japanese first (8 samples), the pause, then the English run at the same rate.
    ASSERT_EQ(pcm.rate, 1000);
    // A sentence's pause after the Japanese sentence, at the normal speed.
    const std::size_t pause = 800;
    EXPECT_EQ(MixedScriptSynthesiser::pauseAfter(QStringLiteral("次は、駅前です。"), 175), 800);
    EXPECT_EQ(MixedScriptSynthesiser::pauseAfter(QStringLiteral("Ekimae,"), 175), 400);
    // Twice the normal rate of 175, so the pause has to shrink with the faster speech.
    EXPECT_LT(MixedScriptSynthesiser::pauseAfter(QStringLiteral("Ekimae."), 350), 800);
    // 8 Japanese characters, 800 of pause and 24 English characters make 832 samples.
    ASSERT_EQ(pcm.samples.size(), 8 + pause + 24);
    // Speech samples are 1000 and the pause is 0, so the values at 7, 8, 807 and 808 fix both
    // edges of the pause.
    EXPECT_EQ(pcm.samples[7], 1000);
    EXPECT_EQ(pcm.samples[8], 0);
    EXPECT_EQ(pcm.samples[8 + pause - 1], 0);
    EXPECT_EQ(pcm.samples[8 + pause], 1000);
}

TEST_F(MixedScriptTest, JapaneseAloneGoesUnchangedToTheJapaneseVoice) {
    make(&english);
    mixed->synthesise(QStringLiteral("次はJR駅前です"), {}, cancelled);
    // One entry shows that JR did not break the text into several calls.
    EXPECT_EQ(japanese->synthesised, QStringList{QStringLiteral("次はJR駅前です@175")});
    EXPECT_TRUE(english.synthesised.isEmpty());
}

TEST_F(MixedScriptTest, WithoutAnEnglishVoiceTheJapaneseRunsStillSpeak) {
    // The second argument makes this voice's create fail, as if its data were not installed.
    FakeSynthesiser absent(QStringLiteral("english"), QStringLiteral("cmu_us_slt"));
    make(&absent);
    EXPECT_FALSE(mixed->limitation().isEmpty());
    const SpeechPcm pcm =
        mixed->synthesise(QStringLiteral("次は、駅前です。The next stop is Ekimae."), {}, cancelled);
    // Only the Japanese characters: no pause is added for a run that is not spoken.
    EXPECT_EQ(pcm.samples.size(), 8U);
    EXPECT_TRUE(absent.synthesised.isEmpty());
    // An English line alone says nothing, and nothing blocks.
    EXPECT_TRUE(mixed->synthesise(QStringLiteral("The next stop is Ekimae."), {}, cancelled).empty());
}

TEST_F(MixedScriptTest, ARunTheEnglishVoiceCannotSayIsPassedOver) {
    make(&english);
    // Matched against the run as split, without the rate, so it must be spelt exactly as the voice
    // receives it.
    english.failing.insert(QStringLiteral("The next stop is Ekimae."));
    const SpeechPcm pcm =
        mixed->synthesise(QStringLiteral("次は、駅前です。The next stop is Ekimae."), {}, cancelled);
    // A voice that is present but gives nothing leaves no pause behind either.
    EXPECT_EQ(pcm.samples.size(), 8U);
}

// The real English voice: it speaks, louder with the volume, slower with the speed, and reads what
// it cannot say as far as it can.
TEST(FliteSynthesiser, SpeaksWithTheAdjustment) {
    FliteSynthesiser flite;
    QString missing;
    ASSERT_TRUE(flite.create(missing)) << missing.toStdString();
    std::atomic<bool> cancelled{false};
    const QString text = QStringLiteral("The next stop is Ekimae.");
    const SpeechPcm normal = flite.synthesise(text, {}, cancelled);
    ASSERT_FALSE(normal.empty());
    const auto peak = [](const SpeechPcm& pcm) {
        int most = 0;
        for (const std::int16_t s : pcm.samples)
            most = std::max(most, std::abs(int(s)));
        return most;
    };
    // Rules out a result that has samples but is close to silence.
    EXPECT_GT(peak(normal), 1000);
    SpeechSettings quiet;
    quiet.volume = 50;
    EXPECT_LT(peak(flite.synthesise(text, quiet, cancelled)), peak(normal) * 3 / 4);
    SpeechSettings slow;
    slow.rate = 100;
    // Going from 175 to 100 would stretch the speech about 1.75 times; asking for more than 1.5
    // leaves room for rounding and pauses.
    EXPECT_GT(flite.synthesise(text, slow, cancelled).samples.size(), normal.samples.size() * 3 / 2);
    EXPECT_FALSE(flite.synthesise(QStringLiteral("Chūō 🚌 stop"), {}, cancelled).empty());
    // With nothing left to say the result is empty, where the line above still spoke the words
    // around the sign.
    EXPECT_TRUE(flite.synthesise(QStringLiteral("🚌🚌"), {}, cancelled).empty());
    // The spaces on both sides of the dropped sign become one.
    EXPECT_EQ(FliteSynthesiser::speakable(QStringLiteral("Chūō 🚌 stop")), QStringLiteral("Chuo stop"));
}

TEST(ScriptRuns, SplitsTheClosingEnglishForTheEditorAndJoinsItBack) {
    struct Case {
        const char16_t* text;
        const char16_t* japanese;
        const char16_t* english;
    };
    // English is split off only where it closes the text: a text that opens in English and ends in
    // Japanese stays whole in the Japanese part. With no Japanese at all, that part is empty.
    const Case cases[] = {
        {u"次は、駅前です。The next stop is Ekimae.", u"次は、駅前です。", u"The next stop is Ekimae."},
        {u"次は、駅前です。", u"次は、駅前です。", u""},
        {u"次はJR駅前です", u"次はJR駅前です", u""},
        {u"This bus is bound for Kita. 北ゆきです。", u"This bus is bound for Kita. 北ゆきです。", u""},
        {u"The next stop is Ekimae.", u"", u"The next stop is Ekimae."},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const ScriptRuns::Parts parts = ScriptRuns::splitEnglish(text);
        EXPECT_EQ(parts.japanese, QString::fromUtf16(c.japanese)) << text.toStdString();
        EXPECT_EQ(parts.english, QString::fromUtf16(c.english)) << text.toStdString();
        // Joining the untouched parts must give back the very same text, so splitting a text for
        // editing changes nothing by itself.
        EXPECT_EQ(ScriptRuns::joined(parts.japanese, parts.english), text) << text.toStdString();
    }
}
