/*
 * Drives a live recording through the panel window's F9 key and checks the file, the window title,
 * the notices and the failure messages. The fixture joins an Application built on fakes to a
 * LiveRecording through the app's recording switch. The recording's clock reads the same fake
 * timers that call it, so recorded time moves when a test calls advance, however long the test
 * really takes. Finished files are read back with FFmpeg, by packet count for the picture's length
 * or through readMkv for the sound.
 */
#include "record/LiveRecording.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSoundOutput.h"
#include "FakeSpeechEngine.h"
#include "FakeTimers.h"
#include "MkvReader.h"
#include "app/Application.h"
#include "record/RecordingLibrary.h"
#include "record/TeeSoundOutput.h"
#include "record/VideoFile.h"
#include "settings/SoundPage.h"
#include "settings/frmOption.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Steady time that moves with the fake timers.
class TimersClock final : public MonotonicClock {
public:
    explicit TimersClock(const FakeTimers& timers) : timers_(timers) {}
    // The count of milliseconds widens to nanoseconds without loss: after advance(500) from zero
    // this reads 500,000,000 ns.
    std::chrono::nanoseconds now() const override { return std::chrono::milliseconds(timers_.nowMs); }

private:
    const FakeTimers& timers_;
};

// Frames and seconds of a video file's picture, as its container tells them.
std::pair<std::int64_t, double> videoLength(const QString& path) {
    AVFormatContext* format = nullptr;
    // A file that cannot be opened counts as no frames and no seconds, so a missing recording
    // fails the length checks instead of crashing the test.
    if (avformat_open_input(&format, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return {0, 0};
    avformat_find_stream_info(format, nullptr);
    std::int64_t frames = 0;
    AVPacket* packet = av_packet_alloc();
    const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    while (av_read_frame(format, packet) >= 0) {
        // Adds 1 for a packet of the picture's stream and 0 for one of the sound. Nothing is
        // decoded: one packet is taken as one frame.
        frames += packet->stream_index == video;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    // FFmpeg gives the container's duration in units of 1/AV_TIME_BASE second, so 2,000,000 reads
    // as 2.0.
    const double seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    avformat_close_input(&format);
    return {frames, seconds};
}

class LiveRecordingTest : public ::testing::Test {
protected:
    // The order of these members matters, since each is built from ones above it: the tee wraps
    // the device output, the app takes the tee, and the recording takes the app's panel, the tee,
    // the library, the timers and the clock. Destruction runs the other way, so the recording goes
    // before what it refers to.
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    FakeSoundOutput heard{fake.events.elapsedMs}; // what the program plays on the device
    TeeSoundOutput sound{heard};
    FakeSpeechEngine speech;
    Application app{fake.platform, companion, sound, speech};
    FakeTimers timers;
    TimersClock clock{timers};
    RecordingLibrary library{QStringLiteral(RECORD_MODULE_FILE)};
    LiveRecording live{app.panel(), sound, library, timers, clock};
    QString file = dir.filePath(QStringLiteral("live.mp4"));
    QStringList notices;

    void SetUp() override {
        // The path is read from the member at each press, so a test may change it after SetUp and
        // before F9. It is handed back on both start and stop.
        app.setRecordingSwitch([this](bool on, QString& error, QString& video) {
            video = file;
            return on ? live.start(file, error) : live.stop(error);
        });
        app.setNotices([this](const QString& line) { notices << line; });
        app.start();
    }
    void pressF9() {
        QApplication::setActiveWindow(&app.panel());
        QTest::keyClick(&app.panel(), Qt::Key_F9);
    }
};

TEST_F(LiveRecordingTest, F9RecordsTheLiveDisplayWithARedDotInTheTitleUntilF9Again) {
    pressF9();
    ASSERT_TRUE(live.recording());
    EXPECT_TRUE(app.controlPanel().windowTitle().contains(QStringLiteral(" \u25CF")));
    EXPECT_FALSE(QFile::exists(file)); // only once it is complete
    timers.advance(1000);
    app.panel().resetFareDigits(true); // a lamp test on the way
    timers.advance(1000);
    pressF9();
    EXPECT_FALSE(live.recording());
    EXPECT_FALSE(app.controlPanel().windowTitle().contains(QStringLiteral("\u25CF")));
    // Where the video went, in the title and on the terminal.
    EXPECT_TRUE(app.controlPanel().windowTitle().endsWith(file))
        << app.controlPanel().windowTitle().toStdString();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.front().contains(file)) << notices.front().toStdString();
    EXPECT_FALSE(QFile::exists(VideoFile::temporaryPath(file)));
    const auto [frames, seconds] = videoLength(file);
    // Two advances of 1000 ms make 2 s of recorded time, so 2 * kFps frames are due, with two
    // frames of slack for the edges.
    EXPECT_NEAR(static_cast<double>(frames), 2 * LiveRecording::kFps, 2);
    EXPECT_NEAR(seconds, 2.0, 0.1);
}

TEST_F(LiveRecordingTest, TheSoundsThatPlayMeanwhileAreInTheFile) {
    app.options().soundPage().txtSelectSound[1]->setText(QStringLiteral(SAMPLES_DIR "/sounds/key.wav"));
    pressF9();
    timers.advance(500);
    app.controlPanel().press(frmCtl::keypadKey(1)); // the key sound, half a second in
    timers.advance(1000);
    pressF9();
    const MkvContents take = readMkv(file);
    ASSERT_TRUE(take.ok);
    ASSERT_EQ(take.sampleRate, 48000);
    float before = 0;
    float after = 0;
    // The samples are interleaved stereo, so 2 * 48000 * 4 / 10 = 38400 values are the first 0.4
    // s. The key is pressed at 0.5 s, which leaves 0.1 s between the quiet part and the sound. The
    // conditional names the peak that is both read and written.
    for (std::size_t i = 0; i < take.samples.size(); ++i)
        (i < 2 * 48000 * 4 / 10 ? before : after) =
            std::max(i < 2 * 48000 * 4 / 10 ? before : after, std::abs(take.samples[i]));
    EXPECT_LT(before, 0.01f);
    EXPECT_GT(after, 0.05f);
}

TEST_F(LiveRecordingTest, AFolderThatCannotBeWrittenSaysSoAndRecordsNothing) {
    file = dir.filePath(QStringLiteral("missing/live.mp4"));
    pressF9();
    EXPECT_FALSE(live.recording());
    EXPECT_FALSE(app.recording());
    EXPECT_TRUE(fake.messages.lastText().startsWith(QStringLiteral("録画できません")))
        << fake.messages.lastText().toStdString();
    EXPECT_TRUE(notices.isEmpty());
}

// F9 calls the same check as a take: what stands at the temporary name is taken away as a name.
TEST_F(LiveRecordingTest, AFifoAtTheTemporaryNameNeitherHoldsF9NorTheFile) {
    // A plain open of a FIFO for writing waits until something reads it, so a start that opened
    // the name as it stands would hang the first F9.
    ASSERT_EQ(::mkfifo(QFile::encodeName(VideoFile::temporaryPath(file)).constData(), 0644), 0);
    pressF9();
    ASSERT_TRUE(live.recording());
    timers.advance(500);
    pressF9();
    EXPECT_FALSE(live.recording());
    EXPECT_NEAR(static_cast<double>(videoLength(file).first), 0.5 * LiveRecording::kFps, 2);
    EXPECT_FALSE(QFileInfo::exists(VideoFile::temporaryPath(file)));
}

// The module loads on the recording's own thread: when it cannot, the recording ends and says why.
TEST_F(LiveRecordingTest, AMissingModuleEndsTheRecordingWithWhy) {
    RecordingLibrary missing(dir.filePath(QStringLiteral("no-such-module.so")));
    LiveRecording broken(app.panel(), sound, missing, timers, clock);
    app.setRecordingSwitch([&](bool on, QString& error, QString&) {
        return on ? broken.start(file, error) : broken.stop(error);
    });
    broken.setFailureHandler([this] { app.setRecording(false); });
    pressF9();
    // Starting succeeds even here, because the load happens later on the other thread. The failure
    // has to arrive through the handler.
    ASSERT_TRUE(broken.recording());
    // The failure shows at the first frame after the thread gave up.
    const QDeadlineTimer bound(60000);
    // The bound is in real time because the thread runs on real time while the timers are fake.
    // Each turn moves the fake time by about one frame, which gives the recording the chance to
    // notice that its thread has ended.
    while (broken.recording() && !bound.hasExpired())
        timers.advance(1000 / LiveRecording::kFps);
    EXPECT_FALSE(broken.recording());
    EXPECT_FALSE(app.recording());
    EXPECT_TRUE(fake.messages.lastText().startsWith(QStringLiteral("録画できません")))
        << fake.messages.lastText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(VideoFile::temporaryPath(file)));
}

} // namespace
