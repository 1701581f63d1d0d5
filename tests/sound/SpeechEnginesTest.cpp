/*
 * Tests speech from Japanese text to samples with the real espeak-ng and Open JTalk. Readings are
 * compared as kana or phonemes, and the samples are checked for length, loudness and pauses.
 * CachedSpeechEngine is run over espeak-ng with a fake output, which shows what reaches the speech
 * channel and how the dialog changes the settings. Tests that need Open JTalk's voice are skipped
 * when it cannot be used. The later Open JTalk tests use the dictionary compiled with the
 * announcement words, and the helper for pauses serves both engines.
 */
#include "FakePlatform.h"
#include "FakeSoundOutput.h"
#include "FakeSynthesis.h"
#include "platform/Cp932.h"
#include "sound/CachedSpeechEngine.h"
#include "sound/EspeakSynthesiser.h"
#include "sound/JTalkDictionarySource.h"
#include "sound/OpenJTalkSynthesiser.h"
#include "sound/SpokenText.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The real engines: espeak-ng and Open JTalk at their text-analysis level (what they would say),
// and their samples played through the engine, with the output recorded.

namespace {

// The cancel flag for synthesis that is meant to finish: it stays false throughout.
const std::atomic<bool> kGoOn{false};

// One sample beyond the level is enough, and an empty recording is not loud.
bool loud(const std::vector<std::int16_t>& samples) {
    return std::any_of(samples.begin(), samples.end(), [](std::int16_t s) { return s > 1000 || s < -1000; });
}

// The silent gaps of at least 0.15 s inside the speech, in seconds.
QList<double> pauses(const SpeechPcm& pcm) {
    QList<double> gaps;
    // The limit in samples over all channels: at 48000 Hz in mono, 0.15 s is 7200 samples.
    const std::size_t shortest = std::size_t(pcm.rate) * 15 / 100 * pcm.channels;
    std::size_t run = 0;
    // Silence before the first sound is not a gap, so runs are ignored until something has been
    // heard. Silence at the end is left out as well, because a gap is recorded only when sound
    // follows it.
    bool spoken = false;
    for (const std::int16_t s : pcm.samples) {
        if (s > 300 || s < -300) {
            if (spoken && run >= shortest)
                gaps << double(run) / pcm.channels / pcm.rate;
            spoken = true;
            // Any sound ends the run, also one too short to be recorded, so short silences inside
            // words never add up to a gap.
            run = 0;
        } else {
            ++run;
        }
    }
    return gaps;
}

// One espeak-ng for the whole program: it keeps its state process-wide.
EspeakSynthesiser& espeak() {
    // Built on first use and shared by the tests below, which therefore also share its state.
    static EspeakSynthesiser synthesiser;
    return synthesiser;
}

class EspeakTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString missing;
        // This runs before each test on the same object, so create has to succeed repeatedly.
        ASSERT_TRUE(espeak().create(missing)) << missing.toStdString();
    }
    SpeechPcm synthesise(const QString& text, SpeechSettings settings = {}) {
        return espeak().synthesise(text, settings, kGoOn);
    }
};

TEST_F(EspeakTest, SpeaksIntoTheSpeechChannel) {
    FakePlatform fake;
    FakeSoundOutput output{fake.events.elapsedMs};
    // The tests look at the log directly after speak, so the runner has to finish the synthesis
    // within that call.
    CachedSpeechEngine engine(output, fake.dialogs, std::make_unique<InlineSynthesisRunner>(), espeak());
    ASSERT_TRUE(engine.create());
    ASSERT_TRUE(engine.speak(QStringLiteral("つぎは、えきまえです。")));
    ASSERT_GE(output.log.size(), 2);
    // The last two entries are the load and the play. Reading from the end leaves room for earlier
    // calls such as opening the output.
    const QString load = output.log[output.log.size() - 2];
    EXPECT_TRUE(load.startsWith(QStringLiteral("loadPcm 4 "))) << load.toStdString();
    EXPECT_TRUE(load.endsWith(QStringLiteral("x1 at %1").arg(espeak().sampleRate()))) << load.toStdString();
    EXPECT_EQ(output.log.back(), QStringLiteral("play 4"));
    engine.stop();
    EXPECT_EQ(output.log.back(), QStringLiteral("halt 4"));
    // About a second and a half of speech.
    const SpeechPcm pcm = synthesise(QStringLiteral("つぎは、えきまえです。"));
    // Half a second is a loose lower bound, which does not depend on the exact speed of the voice.
    EXPECT_GT(pcm.samples.size(), static_cast<std::size_t>(pcm.rate / 2));
    EXPECT_TRUE(loud(pcm.samples));
}

// speak returns false on both sides of the engine's life, before create and after release, and in
// neither case do samples reach the output.
TEST_F(EspeakTest, NothingIsSpokenBeforeCreateOrAfterRelease) {
    FakePlatform fake;
    FakeSoundOutput output{fake.events.elapsedMs};
    CachedSpeechEngine engine(output, fake.dialogs, std::make_unique<InlineSynthesisRunner>(), espeak());
    EXPECT_FALSE(engine.speak(QStringLiteral("あ")));
    ASSERT_TRUE(engine.create());
    engine.release();
    EXPECT_FALSE(engine.speak(QStringLiteral("あ")));
    EXPECT_FALSE(output.log.join(' ').contains(QStringLiteral("loadPcm")));
}

TEST_F(EspeakTest, KanjiAndSymbolsAreNeverSpeltOut) {
    // Spelt out ("Chinese letter", "Japanese letter"), they would take far longer than the words.
    const auto kanji = synthesise(QStringLiteral("駅前"));
    const auto kana = synthesise(QStringLiteral("えきまえ"));
    ASSERT_FALSE(kana.empty());
    // Both texts are the same words, so the kanji may take at most half as long again as the kana.
    EXPECT_LT(kanji.samples.size(), kana.samples.size() * 3 / 2);
    const auto dot = synthesise(QStringLiteral("けんりつびじゅつかん・はくぶつかんまえ"));
    const auto comma = synthesise(QStringLiteral("けんりつびじゅつかん、はくぶつかんまえ"));
    // The dot should act like the comma, a pause in its place, so the two lengths may differ by
    // only a tenth.
    EXPECT_LT(dot.samples.size(), comma.samples.size() * 11 / 10);
}

TEST_F(EspeakTest, TheAdjustmentSetsRatePitchAndVolume) {
    FakePlatform fake;
    FakeSoundOutput output{fake.events.elapsedMs};
    CachedSpeechEngine engine(output, fake.dialogs, std::make_unique<InlineSynthesisRunner>(), espeak());
    ASSERT_TRUE(engine.create());
    QString title;
    // Called with the dialog when the engine shows it, in place of a user. It moves the sliders
    // and returns the result the dialog closes with.
    fake.dialogs.answer = [&](QDialog& dialog) {
        title = dialog.windowTitle();
        auto& adjust = static_cast<SpeechAdjustDialog&>(dialog);
        EXPECT_EQ(adjust.rateSlider->accessibleName(), QStringLiteral("速さ"));
        EXPECT_EQ(adjust.pitchSlider->accessibleName(), QStringLiteral("高さ"));
        EXPECT_EQ(adjust.volumeSlider->accessibleName(), QStringLiteral("音量"));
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
    // The new rate of 350 is above the default, so the same sentence needs fewer samples.
    EXPECT_LT(synthesise(QStringLiteral("つぎは、えきまえです。"), engine.settings()).samples.size(),
              synthesise(QStringLiteral("つぎは、えきまえです。")).samples.size());

    // A rejected dialog must leave the settings alone: the slider goes to 100, but the rate
    // remains 350.
    fake.dialogs.answer = [](QDialog& dialog) {
        static_cast<SpeechAdjustDialog&>(dialog).rateSlider->setValue(100);
        return int(QDialog::Rejected);
    };
    engine.showAdjustDialog(nullptr, QStringLiteral("音声の調節"));
    EXPECT_EQ(engine.settings().rate, 350);
}

// What espeak-ng makes of the announcements: は as "wa", the "・" a pause between clauses, and
// no letter names (espeak-ng would switch to English for them).
TEST_F(EspeakTest, ReadsTheParticleHaAsWaAndSymbolsAsPauses) {
    struct Case {
        const char16_t* text;
        const char* ha; // the phonemes of the words around は
    };
    const Case cases[] = {
        {u"次は、県立美術館・博物館前です。", "tsugiwa"},
        {u"このバスは、地球岬団地ゆきです。", "basuwa"},
        {u"つぎは、えきまえです。", "tsugiwa"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        QString phonemes = espeak().phonemes(text);
        SCOPED_TRACE(text.toStdString() + " -> " + phonemes.toStdString());
        // Stress marks, pauses and spaces are taken out so that a word and the は after it can be
        // found as one run of letters.
        EXPECT_TRUE(phonemes.remove(QRegularExpression(QStringLiteral("[',_`:\\\\ ]")))
                        .contains(QString::fromUtf8(c.ha)));
        EXPECT_FALSE(phonemes.contains(QStringLiteral("(en)")));
        EXPECT_FALSE(phonemes.contains(QStringLiteral("l'et")));
    }
    // The single dot gives exactly one break between clauses.
    EXPECT_EQ(espeak().phonemes(QStringLiteral("県立美術館・博物館前")).count(QStringLiteral(" | ")), 1);
}

TEST_F(EspeakTest, PausesLongAfterASentenceAndShortAfterAClause) {
    // Three marks lie between spoken parts: a comma, a full stop and a comma. The text ends
    // without a mark, so no further pause is expected.
    const QList<double> gaps = pauses(synthesise(QStringLiteral("次は、駅前です。お降りの方は、ボタンを")));
    ASSERT_EQ(gaps.size(), 3) << QDebug::toString(gaps).toStdString();
    // The clause pauses are about 0.4 s and the sentence pause twice that, each within a tenth of
    // a second.
    EXPECT_NEAR(gaps[0], 0.4, 0.1);
    EXPECT_NEAR(gaps[1], 0.8, 0.1);
    EXPECT_NEAR(gaps[2], 0.4, 0.1);
}

TEST(KanaReadingTest, ReadsAsPronouncedWithPausesForSymbols) {
    KanaReading reading;
    ASSERT_TRUE(reading.available()) << "MeCab's dictionary is missing";
    struct Case {
        const char16_t* text;
        const char16_t* kana;
    };
    // The particle は becomes ワ, but the は inside みなみはま stays ハ. Kanji are read with long vowels as
    // pronounced, such as チキュー, while words given in kana keep their spelling, such as ショウガッコウ.
    // Brackets, dots and slashes become one pause between words and vanish when there are no
    // words.
    const Case cases[] = {
        {u"次は、駅前です。", u"ツギワ、エキマエデス。"},
        {u"つぎは、えきまえです。", u"ツギワ、エキマエデス。"},
        {u"このバスは、地球岬団地ゆきです。", u"コノバスワ、チキューミサキダンチユキデス。"},
        {u"県立美術館・博物館前", u"ケンリツビジュツカン、ハクブツカンマエ"},
        {u"市役所（本庁舎）／東口", u"シヤクショ、ホンチョーシャ、ヒガシグチ"},
        {u"ＪＲ駅前", u"ジェイアールエキマエ"},
        {u"Bのりば", u"ビーノリバ"},
        {u"「」・", u""},
        {u"次は、みなみはましょうがっこうです。", u"ツギワ、ミナミハマショウガッコウデス。"}, // as written
        {u"次は、なかはら・おおはし", u"ツギワ、ナカハラ、オオハシ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reading.toKana(QString::fromUtf16(c.text)), QString::fromUtf16(c.kana))
            << QString::fromUtf16(c.text).toStdString();
    // A name made of kanji alone must come out wholly in kana, with no character left unread.
    EXPECT_FALSE(KanaReading::hasKanji(reading.toKana(QStringLiteral("日本製鉄球場前"))));
}

// Open JTalk with the dictionary and the voice ./dev installs; skipped, saying why, without them.
class OpenJTalkTest : public ::testing::Test {
protected:
    // Program and dictionary are looked up, while the voice comes from the build.
    OpenJTalkSynthesiser openJTalk{OpenJTalkFiles{OpenJTalkFiles::find({}).program,
                                                  OpenJTalkFiles::find({}).dictionary,
                                                  QStringLiteral(HTS_VOICE_FILE)}};

    void SetUp() override {
        QString missing;
        // An empty path means the build had no voice, which is told apart from a voice that is
        // there but cannot be used. Skipping in SetUp keeps the test body from running.
        if (QStringLiteral(HTS_VOICE_FILE).isEmpty())
            GTEST_SKIP()
                << "the Open JTalk voice was not fetched (./dev fetches it): the tape uses espeak-ng";
        if (!openJTalk.create(missing))
            GTEST_SKIP() << "Open JTalk cannot speak here: " << missing.toStdString();
    }
};

TEST_F(OpenJTalkTest, ReadsTheParticleHaAsWaAndTheDotAsAPause) {
    struct Case {
        const char16_t* text;
        const char* phonemes; // between the silences at both ends; U is a devoiced u
    };
    const Case cases[] = {
        {u"次は、県立美術館・博物館前です。",
         "ts u g i w a pau k e N r i ts u b i j u ts U k a N pau h a k u b u ts u k a N m a e d e s U"},
        {u"このバスは、地球岬団地ゆきです。",
         "k o n o b a s u w a pau ch I ky u u m i s a k i d a N ch i y u k i d e s U"},
    };
    for (const Case& c : cases) {
        const QStringList phonemes = openJTalk.phonemes(QString::fromUtf16(c.text));
        // With at least three entries there is something between the two silences that are cut off
        // below.
        ASSERT_GE(phonemes.size(), 3) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(phonemes.front(), QStringLiteral("sil"));
        EXPECT_EQ(phonemes.back(), QStringLiteral("sil"));
        EXPECT_EQ(phonemes.mid(1, phonemes.size() - 2).join(QLatin1Char(' ')), QString::fromUtf8(c.phonemes));
    }
}

TEST_F(OpenJTalkTest, SynthesisesTheSentenceIntoSamples) {
    const QString text = QStringLiteral("次は、県立美術館・博物館前です。");
    const SpeechPcm pcm = openJTalk.synthesise(text, {}, kGoOn);
    ASSERT_FALSE(pcm.empty());
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_EQ(pcm.rate, 48000);
    const double seconds = double(pcm.samples.size()) / pcm.rate;
    // The range is wide enough for a different speaking speed but would catch symbols being read
    // out by name.
    EXPECT_GT(seconds, 2.0); // as long as the sentence, no spelt-out characters
    EXPECT_LT(seconds, 5.0);
    EXPECT_TRUE(loud(pcm.samples));
    // Faster is shorter, and the same position of the dialog makes the same text. At twice the
    // speed Open JTalk's words take about 0.7 of their time.
    SpeechSettings fast;
    // Twice the default rate of 175.
    fast.rate = 350;
    const SpeechPcm quick = openJTalk.synthesise(text, fast, kGoOn);
    // Pauses and rounding keep the ratio from being exactly a half, so the bound of three quarters
    // sits just above the expected 0.7.
    EXPECT_LT(quick.samples.size(), pcm.samples.size() * 3 / 4);
}

TEST_F(OpenJTalkTest, ACancelledOrUnspeakableTextGivesNothing) {
    // The flag is already set when synthesis starts, so a normal sentence must give an empty
    // result, just as a text of spaces does.
    const std::atomic<bool> cancelled{true};
    EXPECT_TRUE(openJTalk.synthesise(QStringLiteral("次は、駅前です。"), {}, cancelled).empty());
    EXPECT_TRUE(openJTalk.synthesise(QStringLiteral("   "), {}, kGoOn).empty());
}

// Open JTalk as the program runs it: with the dictionary the build compiled with the announcement
// words.
class OpenJTalkReadingTest : public ::testing::Test {
protected:
    // Differs from the fixture above in the dictionary, which here is the one the build compiled.
    OpenJTalkSynthesiser openJTalk{OpenJTalkFiles{OpenJTalkFiles::find({}).program,
                                                  QStringLiteral(JTALK_DICTIONARY_DIR),
                                                  QStringLiteral(HTS_VOICE_FILE)}};

    void SetUp() override {
        QString missing;
        if (QStringLiteral(HTS_VOICE_FILE).isEmpty() || QStringLiteral(JTALK_DICTIONARY_DIR).isEmpty())
            GTEST_SKIP() << "no Open JTalk voice or no compiled dictionary: the tape uses espeak-ng or "
                            "Debian's dictionary";
        if (!openJTalk.create(missing))
            GTEST_SKIP() << "Open JTalk cannot speak here: " << missing.toStdString();
    }
};

TEST_F(OpenJTalkReadingTest, AKanaReadingIsSpokenAsWrittenAndParticlesAsSpoken) {
    struct Case {
        const char16_t* text;
        const char16_t* spoken;
    };
    // The は in はま and the へ at the end of きのへ belong to names and keep their written sound, even
    // right before です. The particle は still becomes ワ, and お降り comes out as オーリ, the pronunciation
    // given to it in the word list.
    const Case cases[] = {
        {u"次は、みなみはましょうがっこうです。", u"ツギワ、ミナミハマショーガッコーデス。"},
        {u"次は、なかはらしょうがっこうです。", u"ツギワ、ナカハラショーガッコーデス。"},
        {u"次は、きのへです。", u"ツギワ、キノヘデス。"},
        {u"次は、キノヘです。", u"ツギワ、キノヘデス。"},
        {u"このバスは、やまのいえゆきです。", u"コノバスワ、ヤマノイエユキデス。"},
        {u"お降りの方は、お知らせください。", u"オーリノホーワ、オシラセクダサイ。"},
        {u"次は、けんりつびじゅつかん・はくぶつかんまえです。",
         u"ツギワ、ケンリツビジュツカン、ハクブツカンマエデス。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(openJTalk.pronunciation(QString::fromUtf16(c.text)), QString::fromUtf16(c.spoken));
}

TEST_F(OpenJTalkReadingTest, EveryAnnouncementWordIsReadAsListed) {
    QFile file(QStringLiteral(ANNOUNCEMENT_WORDS_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<JTalkDictionarySource::Word> words;
    QString error;
    ASSERT_TRUE(JTalkDictionarySource::parseWords(file.readAll(), words, error)) << error.toStdString();
    // Each word is spoken alone, without a sentence around it, and must match its listed
    // pronunciation exactly.
    for (const JTalkDictionarySource::Word& word : words)
        EXPECT_EQ(openJTalk.pronunciation(word.written), word.pronunciation) << word.written.toStdString();
}

// Every reading of the sample tapes comes out of the engine mora for mora.
TEST_F(OpenJTalkReadingTest, EveryReadingOfTheSampleTapesIsSpokenAsWritten) {
    const QDir samples(QStringLiteral(SAMPLES_DIR));
    int readings = 0;
    for (const QString& name : samples.entryList({QStringLiteral("*tp.csv")})) {
        QFile file(samples.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString& line :
             Cp932::decode(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            // Drops the last two comma-separated fields and keeps the rest, so commas inside the
            // text survive: "a,b,1,2" gives "a,b".
            const QString text = line.section(u',', 0, -3);
            // Both sides of the comparison go through soundOf, so that a long vowel written ショウ
            // matches the engine's ショー.
            const QString spoken = JTalkDictionarySource::soundOf(openJTalk.pronunciation(text));
            // Only segments marked as written are compared, because the others, such as kanji and
            // particles, may be spoken differently from their spelling.
            for (const SpokenText::Segment& segment : SpokenText::segments(text))
                if (segment.asWritten) {
                    ++readings;
                    EXPECT_TRUE(spoken.contains(JTalkDictionarySource::soundOf(segment.text)))
                        << name.toStdString() << ": " << text.toStdString() << " -> " << spoken.toStdString();
                }
        }
    }
    // Guards against passing without having compared anything, for instance if no tape matched the
    // name pattern.
    EXPECT_GE(readings, 80);
}

TEST_F(OpenJTalkReadingTest, PausesLongAfterASentenceAndShortAfterAClause) {
    const SpeechPcm pcm =
        openJTalk.synthesise(QStringLiteral("次は、駅前です。お降りの方は、ボタンを"), {}, kGoOn);
    // The same sentence and limits as for espeak-ng, so the two engines pause alike.
    const QList<double> gaps = pauses(pcm);
    ASSERT_EQ(gaps.size(), 3) << QDebug::toString(gaps).toStdString();
    EXPECT_NEAR(gaps[0], 0.4, 0.1);
    EXPECT_NEAR(gaps[1], 0.8, 0.1);
    EXPECT_NEAR(gaps[2], 0.4, 0.1);
}

TEST(OpenJTalkFilesTest, AMissingVoiceIsNamed) {
    QTemporaryDir dir;
    OpenJTalkFiles files = OpenJTalkFiles::find(dir.path());
    // Only the voice is replaced by a path that does not exist, and the message must name that
    // file.
    files.voice = dir.filePath(QStringLiteral("voice/none.htsvoice"));
    OpenJTalkSynthesiser synthesiser(files);
    QString missing;
    EXPECT_FALSE(synthesiser.create(missing));
    EXPECT_TRUE(missing.contains(QStringLiteral("none.htsvoice"))) << missing.toStdString();
    // Beside the executable first, then the installed share folder, then Debian's own package.
    const QStringList candidates = OpenJTalkFiles::voiceCandidates(QStringLiteral("/opt/x/bin"));
    // The order matters, as an earlier place takes precedence. The second path is cleaned before
    // the comparison because it may contain steps such as "..".
    ASSERT_EQ(candidates.size(), 3);
    EXPECT_EQ(candidates[0], QStringLiteral("/opt/x/bin/voice/nitech_jp_atr503_m001.htsvoice"));
    EXPECT_TRUE(QDir::cleanPath(candidates[1]).startsWith(QStringLiteral("/opt/x/share/")));
    EXPECT_TRUE(candidates[2].startsWith(QStringLiteral("/usr/share/hts-voice/")));
}

TEST(OpenJTalkPiecesTest, ALongTextGoesInPiecesCutAtSentencesWhereItCan) {
    const QString sentence = QStringLiteral("次は、駅前です。"); // 24 bytes
    const QString pause = QStringLiteral("あいうえお、");        // 18 bytes
    struct Case {
        const char* what;
        QString text;
        QList<int> pieceLengths;
    };
    // The limit counts UTF-8 bytes, the expected lengths UTF-16 units. 41 sentences are 984 bytes
    // and one more would make 1008; 55 clauses are 990. Without a mark, 333 kana fill 999 bytes.
    // An emoji takes 4 bytes and two units, so 250 of them give 500 units. A blank text gives no
    // piece at all.
    const Case cases[] = {
        {"short", sentence, {8}},
        {"empty", QStringLiteral("  "), {}},
        {"sentences", sentence.repeated(50), {8 * 41, 8 * 9}},             // 41 sentences fit 1000 bytes
        {"pauses only", pause.repeated(60), {6 * 55, 6 * 5}},              // 55 clauses fit
        {"no mark at all", QStringLiteral("あ").repeated(400), {333, 67}}, // 3 bytes each
        {"surrogate pairs stay whole", QString::fromUtf16(u"😀").repeated(300), {500, 100}},
    };
    for (const Case& c : cases) {
        const QStringList pieces = OpenJTalkSynthesiser::pieces(c.text);
        QList<int> lengths;
        for (const QString& piece : pieces) {
            lengths << int(piece.size());
            EXPECT_LE(piece.toUtf8().size(), OpenJTalkSynthesiser::kPieceBytes) << c.what;
        }
        EXPECT_EQ(lengths, c.pieceLengths) << c.what;
        // Joined together the pieces must give the trimmed text again, so cutting neither loses
        // nor repeats a character.
        EXPECT_EQ(pieces.join(QString()), c.text.trimmed()) << c.what;
    }
}

TEST(OpenJTalkOptionsTest, TheDialogPositionsMapOntoOpenJTalksOptions) {
    struct Case {
        SpeechSettings settings;
        QStringList options;
    };
    // The rate is divided by 175, so 80 gives 0.457. Pitch 50 is neutral, with -8 at the bottom
    // and 9.5 at the top, so the two halves have different steps. Volume becomes decibels as 20 *
    // log10(v / 100), so 200 gives 6.02; 0 has no logarithm and maps to -96.
    const Case cases[] = {
        {{175, 50, 100}, {"-r", "1.000", "-fm", "0.00", "-g", "0.00"}},
        {{350, 100, 200}, {"-r", "2.000", "-fm", "9.50", "-g", "6.02"}},
        {{80, 0, 50}, {"-r", "0.457", "-fm", "-8.00", "-g", "-6.02"}},
        {{175, 25, 100}, {"-r", "1.000", "-fm", "-4.00", "-g", "0.00"}},
        {{175, 50, 0}, {"-r", "1.000", "-fm", "0.00", "-g", "-96.00"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenJTalkSynthesiser::options(c.settings), c.options);
}

} // namespace
