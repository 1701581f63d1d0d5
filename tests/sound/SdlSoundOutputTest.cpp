/*
 * Runs the real SdlSoundOutput with SDL's disk driver, which writes the mixed sound to a raw file
 * instead of a device. Most tests generate a sound of known length, play it directly or through
 * MixerSoundPlayer, close the output so that the file is complete, and measure how long the
 * recording stays above a level. The environment variables that choose the driver must be set
 * before the output opens. An event loop with a ten-second limit replaces the fake one, because
 * the audio thread runs in real time and not in fake time.
 */
#include "sound/SdlSoundOutput.h"
#include "FakePlatform.h"
#include "sound/MixerSoundPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A mono 16-bit WAV of a sine tone.
QByteArray sineWav(int milliseconds, double hz, int amplitude) {
    // 300 ms gives 22050 * 300 / 1000 = 6615 frames. The product is an int, which holds lengths up
    // to about 97 seconds.
    const int frames = kRate * milliseconds / 1000;
    // The bytes may start uninitialised because the loop writes both bytes of every frame.
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian(static_cast<qint16>(amplitude * std::sin(2 * kPi * hz * i / kRate)),
                        pcm.data() + 2 * i);
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto u16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    // The RIFF size counts what follows this field: 36 bytes of header appended below, plus the
    // samples. For 300 ms that is 36 + 13230.
    u32(static_cast<quint32>(36 + pcm.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(kRate);
    // Bytes per second: the rate times the two bytes of a mono 16-bit frame, which is the block
    // size that follows.
    u32(kRate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(static_cast<quint32>(pcm.size()));
    return wav + pcm;
}

// One quarter note of middle C at 120 beats a minute: half a second of sound.
QByteArray shortMidi() {
    const QByteArray track = QByteArray::fromHex("00c000"
                                                 "00903c64"
                                                 "8360803c00"
                                                 "00ff2f00");
    QByteArray midi = QByteArray::fromHex("4d546864000000060000000101e0") + "MTrk";
    char len[4];
    // MIDI stores its chunk lengths in big-endian order. Taking the length from the track keeps it
    // right when the events are edited.
    qToBigEndian(static_cast<quint32>(track.size()), len);
    return midi + QByteArray(len, 4) + track;
}

// Lets the audio thread run; the disk driver without delay finishes a sound in moments.
class YieldingEventLoop final : public EventLoop {
public:
    // Not owned. A test that waits sets it first, because pause uses it once the ten seconds are
    // over.
    SdlSoundOutput* output = nullptr;
    QElapsedTimer sinceStart;
    // The requested time is ignored: the real audio thread decides when a sound ends, so giving up
    // the processor is enough. After the limit every channel is halted, which lets a loop on
    // isPlaying finish, and the test's own check of the elapsed time then fails.
    void pause(int) override {
        std::this_thread::yield();
        if (sinceStart.elapsed() > 10000)
            for (int c = 0; c < kSoundChannelCount; ++c)
                output->halt(c); // a stuck output fails the test instead of hanging it
    }
    void pumpEvents() override {}
};

class SdlSoundOutputTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform fake;
    YieldingEventLoop loop;
    // Everything but the event loop comes from the fakes.
    Platform platform{fake.messages, loop,        fake.clock,  fake.executable,
                      fake.files,    fake.screen, fake.dialogs};

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // SDL reads these when the audio subsystem starts, so they must be in place before a test
        // calls open. A delay of 0 keeps the disk driver from pacing its writes like a real
        // device.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(rawPath()));
        qputenv("SDL_DISKAUDIODELAY", "0");
        loop.sinceStart.start();
    }
    // The environment belongs to the whole process, so the variables are removed lest they choose
    // the driver for later tests.
    void TearDown() override {
        qunsetenv("SDL_AUDIODRIVER");
        qunsetenv("SDL_DISKAUDIOFILE");
        qunsetenv("SDL_DISKAUDIODELAY");
    }
    QString rawPath() const { return dir.filePath(QStringLiteral("out.raw")); }
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // QFile's destructor flushes and closes the file here, so its content is complete before
        // the output loads it.
        return path;
    }
    // What the mixer wrote: 44100 Hz, 16-bit stereo.
    std::vector<qint16> mixed() const {
        QFile f(rawPath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        std::vector<qint16> samples(static_cast<std::size_t>(bytes.size() / 2));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
        return samples;
    }
    // Milliseconds between the first and the last sample louder than the level.
    static double loudSpanMs(const std::vector<qint16>& samples, int level) {
        // Starting at the size marks that nothing loud was found. For a silent recording first
        // stays above last and the result is 0.
        std::size_t first = samples.size();
        std::size_t last = 0;
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (std::abs(samples[i]) > level) {
                first = std::min(first, i);
                last = i;
            }
        // Samples are interleaved stereo, so halving their distance gives frames: 26460 samples
        // are 13230 frames, or 300 ms at 44100 Hz.
        return first > last ? 0.0 : (last - first) / 2 * 1000.0 / 44100;
    }
};

TEST_F(SdlSoundOutputTest, AWaitedWavPlaysToItsEndOnTheDiskDriver) {
    SdlSoundOutput output(QStringLiteral("MZ70"));
    loop.output = &output;
    MixerSoundPlayer player(platform, output);
    const QString chime = write(QStringLiteral("チャイム 1.wav"), sineWav(300, 880, 12000));
    player.PlaySnd(chime, QStringLiteral("S1"), true, 0);
    EXPECT_EQ(output.driverName(), QStringLiteral("disk"));
    EXPECT_FALSE(output.isPlaying(0));
    // The limit in the event loop also ends the wait, so this tells a sound that finished from one
    // that was halted.
    ASSERT_LT(loop.sinceStart.elapsed(), 10000);
    output.close(); // flushes the file
    const std::vector<qint16> samples = mixed();
    // Samples are compared by magnitude, so a negative peak counts as much as a positive one.
    const auto peak = std::abs(*std::max_element(
        samples.begin(), samples.end(), [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(peak, 10000);
    // A tone of amplitude 12000 passes the level of 2000 within a fraction of a millisecond, so
    // the measured span comes close to the full 300 ms.
    EXPECT_NEAR(loudSpanMs(samples, 2000), 300, 5);
}

TEST_F(SdlSoundOutputTest, EveryPlayReportsItsEndWithItsSerialAlsoWhenCutOff) {
    SdlSoundOutput output(QStringLiteral("MZ70"));
    loop.output = &output;
    std::vector<std::pair<int, quint64>> ended;
    output.setFinishedHandler([&ended](int channel, quint64 serial) { ended.emplace_back(channel, serial); });
    ASSERT_TRUE(output.open());
    ASSERT_TRUE(output.load(2, write(QStringLiteral("a.wav"), sineWav(200, 440, 8000)), SoundKind::Wave));
    const quint64 first = output.play(2);
    const quint64 second = output.play(2); // cuts the first off
    // A serial of 0 means that nothing was played, and each play gets a serial of its own so that
    // its end can be told apart.
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, first);
    while (output.isPlaying(2))
        loop.pause(1);
    EXPECT_TRUE(ended.empty()); // reported on this thread's event loop, not inside the audio thread
    QElapsedTimer t;
    // The ends arrive through the event loop, so events are processed until both are there or five
    // seconds have passed.
    t.start();
    while (ended.size() < 2 && t.elapsed() < 5000)
        QCoreApplication::processEvents();
    // The sound that was cut off is reported too, and before the one that replaced it.
    EXPECT_EQ(ended, (std::vector<std::pair<int, quint64>>{{2, first}, {2, second}}));
}

TEST_F(SdlSoundOutputTest, AMidiFilePlaysThroughTheSoundfont) {
    if (!QFile::exists(QString::fromLatin1(SdlSoundOutput::kDefaultSoundFont)))
        GTEST_SKIP() << "no General MIDI soundfont installed";
    SdlSoundOutput output(QStringLiteral("MZ70"));
    loop.output = &output;
    MixerSoundPlayer player(platform, output);
    player.PlaySnd(write(QStringLiteral("note.mid"), shortMidi()), QStringLiteral("S2"), true, 0);
    ASSERT_LT(loop.sinceStart.elapsed(), 10000);
    output.close();
    const std::vector<qint16> samples = mixed();
    // The note sounds for half a second and its release rings on a little; FluidSynth plays quietly.
    const double span = loudSpanMs(samples, 100);
    // The note itself lasts 500 ms; the range allows for a soft start below the level and for the
    // release after it.
    EXPECT_GT(span, 400);
    EXPECT_LT(span, 1500);
}

TEST_F(SdlSoundOutputTest, AGsmWavTheMixerCannotReadPlaysThroughLibsndfile) {
    const QString path = dir.filePath(QStringLiteral("gsm.wav"));
    {
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_GSM610;
        SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
        ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
        // 8000 * 400 / 1000 = 3200 samples, which is 400 ms.
        std::vector<short> tone(8000 * 400 / 1000);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<short>(12000 * std::sin(2 * kPi * 500 * static_cast<double>(i) / 8000));
        sf_write_short(f, tone.data(), static_cast<sf_count_t>(tone.size()));
        // The file has to be closed before it is played, since libsndfile completes the header
        // then.
        sf_close(f);
    }
    SdlSoundOutput output(QStringLiteral("MZ70"));
    loop.output = &output;
    MixerSoundPlayer player(platform, output);
    player.PlaySnd(path, QStringLiteral("S3"), true, 0);
    ASSERT_LT(loop.sinceStart.elapsed(), 10000);
    output.close();
    // GSM 6.10 is lossy and codes samples in blocks, so the edges of the tone are less exact than
    // with PCM and the tolerance is wider.
    EXPECT_NEAR(loudSpanMs(mixed(), 2000), 400, 15);
}

TEST_F(SdlSoundOutputTest, TheSampleSoundsPlay) {
    SdlSoundOutput output(QStringLiteral("MZ70"));
    loop.output = &output;
    MixerSoundPlayer player(platform, output);
    for (const char* name : {"chime.wav", "key.wav", "step.wav"}) {
        const QString path = QStringLiteral(SAMPLES_DIR "/sounds/") + QString::fromLatin1(name);
        ASSERT_TRUE(QFile::exists(path)) << name;
        player.PlaySnd(path, QStringLiteral("S1"), true, 0);
        // PlaySnd returns nothing, so a second play shows whether the load worked: the channel
        // stays loaded after a sound ends, and an empty one would give 0.
        EXPECT_NE(output.play(0), 0u) << name; // it loaded
    }
    ASSERT_LT(loop.sinceStart.elapsed(), 10000);
}

TEST_F(SdlSoundOutputTest, SoundMadeInMemoryPlaysOnTheSpeechChannel) {
    SdlSoundOutput output(QStringLiteral("MZ70"));
    loop.output = &output;
    ASSERT_TRUE(output.open());
    // 16000 * 250 / 1000 = 4000 samples. The output mixes at 44100 Hz in stereo, so the span
    // measured below also checks the conversion.
    std::vector<std::int16_t> voice(16000 * 250 / 1000); // a quarter second at 16 kHz, mono
    for (std::size_t i = 0; i < voice.size(); ++i)
        voice[i] =
            static_cast<std::int16_t>(10000 * std::sin(2 * kPi * 300 * static_cast<double>(i) / 16000));
    ASSERT_TRUE(output.loadPcm(kSpeechChannel, voice, 1, 16000));
    ASSERT_NE(output.play(kSpeechChannel), 0u);
    while (output.isPlaying(kSpeechChannel) && loop.sinceStart.elapsed() < 10000)
        loop.pause(1);
    output.close();
    EXPECT_NEAR(loudSpanMs(mixed(), 2000), 250, 5);
    // Loading after close fails instead of opening the output again.
    EXPECT_FALSE(output.loadPcm(kSpeechChannel, voice, 1, 16000)); // closed
}

TEST_F(SdlSoundOutputTest, NotAudioLoadsNothing) {
    SdlSoundOutput output(QStringLiteral("MZ70"));
    ASSERT_TRUE(output.open());
    // The ending and the kind both say wave, but the content decides. After the failed load the
    // channel is empty, so play returns 0.
    EXPECT_FALSE(output.load(0, write(QStringLiteral("text.wav"), "not a sound"), SoundKind::Wave));
    EXPECT_EQ(output.play(0), 0u);
    EXPECT_FALSE(output.load(0, dir.filePath(QStringLiteral("missing.wav")), SoundKind::Wave));
}

TEST_F(SdlSoundOutputTest, WithoutAUsableDeviceItMixesSilentlyOnTheDummyDriver) {
    // Replaces the driver chosen in SetUp, and must come before open. An unknown name makes the
    // first attempt fail, and open still succeeds by falling back.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    SdlSoundOutput output(QStringLiteral("MZ70"));
    ASSERT_TRUE(output.open());
    EXPECT_EQ(output.driverName(), QStringLiteral("dummy"));
    ASSERT_TRUE(output.load(0, write(QStringLiteral("a.wav"), sineWav(2000, 440, 8000)), SoundKind::Wave));
    EXPECT_NE(output.play(0), 0u);
    EXPECT_TRUE(output.isPlaying(0)); // the dummy driver takes real time: two seconds
    // Unloading stops the sound long before its two seconds are over.
    output.unload(0);
    EXPECT_FALSE(output.isPlaying(0));
}

TEST_F(SdlSoundOutputTest, OnlyOneOutputIsOpenAtATime) {
    SdlSoundOutput first(QStringLiteral("MZ70"));
    SdlSoundOutput second(QStringLiteral("MZ70"));
    ASSERT_TRUE(first.open());
    // The second output is refused while the first is open, and the same object can open once the
    // first has closed.
    EXPECT_FALSE(second.open());
    first.close();
    EXPECT_TRUE(second.open());
}

} // namespace
