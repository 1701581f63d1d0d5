/*
 * Runs the virtual clock and the sound timeline of a take together, with nothing real waiting or
 * playing. VirtualTime moves forward when told to and hands out timers and frames on the way;
 * TimelineSoundOutput places plays and halts on that clock, and collect returns them mixed into
 * one piece of sound up to the present moment. LevelDecoder makes sounds of constant level, so a
 * single sample tells which channels are heard.
 */
#include "record/TimelineSoundOutput.h"
#include "record/VirtualTime.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every file is a constant level for as many milliseconds as its name says ("250" is 250 ms at
// 0.25); speech keeps its first sample's level.
class LevelDecoder final : public SoundDecoder {
public:
    std::shared_ptr<const TakePcm> decodeFile(const QString& path) override {
        bool ok = false;
        const int ms = path.toInt(&ok);
        if (!ok)
            return nullptr;
        // 48 frames are a millisecond at 48 kHz. A name that is no number gives no sound, which
        // the last test uses to make load fail.
        return std::make_shared<TakePcm>(static_cast<std::size_t>(ms) * 48 * kTakeChannels, ms / 1000.0f);
    }
    std::shared_ptr<const TakePcm> convert(std::span<const std::int16_t> s, int channels, int rate) override {
        // Multiplied before dividing by the rate, so that little is lost to rounding: 2 samples, 1
        // channel, rate 4 give kTakeSampleRate / 2 frames, half a second.
        const std::size_t frames =
            s.size() / static_cast<std::size_t>(channels) * kTakeSampleRate / static_cast<std::size_t>(rate);
        return std::make_shared<TakePcm>(frames * kTakeChannels, s[0] / 32768.0f);
    }
};

class TimelineTest : public ::testing::Test {
protected:
    VirtualTime time{QDateTime(QDate(2026, 1, 1), QTime(9, 0))};
    LevelDecoder decoder;
    TimelineSoundOutput output{time, decoder};
    std::vector<std::pair<int, quint64>> ended;

    void SetUp() override {
        output.setFinishedHandler([this](int c, quint64 serial) { ended.emplace_back(c, serial); });
    }
    // The level of the left channel of sample frame i of what was collected.
    static float at(const TakePcm& pcm, std::size_t frame) { return pcm.at(frame * kTakeChannels); }
};

TEST_F(TimelineTest, FramesFallDueAfterTheTimersOfTheSameInstantAndInsidePauses) {
    QStringList log;
    std::unique_ptr<OneShotTimer> timer = time.create();
    // At 60 a second the frames fall at 0, 16.7, 33.3 and 50 ms. The timer is due at 0 as well and
    // goes first; its 40 ms pause then takes in frames 0 to 2, which leaves frame 3 for the second
    // runFrame.
    time.setFrames(60, [&](std::int64_t frame) { log << QStringLiteral("frame %1").arg(frame); });
    timer->start(0, [&] {
        log << QStringLiteral("timer");
        time.pause(40); // the frames of a pause are taken inside it
        log << QStringLiteral("after pause");
    });
    time.runFrame();
    EXPECT_EQ(log, (QStringList{"timer", "frame 0", "frame 1", "frame 2", "after pause"}));
    EXPECT_EQ(time.now(), std::chrono::milliseconds(40));
    time.runFrame();
    EXPECT_EQ(log.last(), QStringLiteral("frame 3"));
    EXPECT_EQ(time.now(), time.frameTime(3));
    EXPECT_EQ(time.wallClock().now(), QDateTime(QDate(2026, 1, 1), QTime(9, 0, 0, 50)));
}

TEST_F(TimelineTest, APlayLiesAtItsSampleAndEndsWhenItsSamplesDo) {
    time.runUntil(std::chrono::milliseconds(10));
    ASSERT_TRUE(output.load(0, QStringLiteral("250"), SoundKind::Wave));
    // Started at 10 ms, the play begins at frame 10 * 48 = 480, lasts 250 ms and ends at 260,
    // between the checks at 259 and 300.
    const quint64 serial = output.play(0);
    EXPECT_TRUE(output.isPlaying(0));
    time.runUntil(std::chrono::milliseconds(259));
    EXPECT_TRUE(output.isPlaying(0));
    EXPECT_TRUE(ended.empty());
    time.runUntil(std::chrono::milliseconds(300));
    EXPECT_FALSE(output.isPlaying(0));
    EXPECT_EQ(ended, (std::vector<std::pair<int, quint64>>{{0, serial}}));
    const TakePcm pcm = output.collect();
    ASSERT_EQ(pcm.size(), 300u * 48 * kTakeChannels);
    EXPECT_EQ(at(pcm, 479), 0.0f);
    EXPECT_FLOAT_EQ(at(pcm, 480), 0.25f);
    EXPECT_FLOAT_EQ(at(pcm, 480 + 250 * 48 - 1), 0.25f);
    EXPECT_EQ(at(pcm, 480 + 250 * 48), 0.0f);
}

TEST_F(TimelineTest, ChannelsAddUpClippedAndAHaltCutsOffAtItsSample) {
    ASSERT_TRUE(output.load(0, QStringLiteral("500"), SoundKind::Wave));
    ASSERT_TRUE(output.load(1, QStringLiteral("400"), SoundKind::Wave));
    const std::int16_t speech[] = {8192, 8192};
    ASSERT_TRUE(output.loadPcm(kSpeechChannel, speech, 1, 4)); // half a second at 0.25
    output.play(0);
    output.play(kSpeechChannel);
    time.runUntil(std::chrono::milliseconds(100));
    output.play(1);
    time.runUntil(std::chrono::milliseconds(200));
    output.halt(0);
    time.runUntil(std::chrono::milliseconds(300));
    const TakePcm pcm = output.collect();
    EXPECT_FLOAT_EQ(at(pcm, 50 * 48), 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(at(pcm, 150 * 48), 1.0f); // 0.5 + 0.4 + 0.25, clipped
    EXPECT_FLOAT_EQ(at(pcm, 250 * 48), 0.4f + 0.25f);
    // The other two run until 500 ms, so at 300 the halted channel is the one that has ended.
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(ended.front().first, 0); // the halt is reported
    EXPECT_FALSE(output.load(2, QStringLiteral("not a sound"), SoundKind::Wave));
    // Nothing was loaded, so there is nothing to play and the serial is 0.
    EXPECT_EQ(output.play(2), 0u);
}

} // namespace
