/*
 * Records short scenes and checks the files: pictures, sound, timing, codecs and metadata, and
 * also which targets and options are refused. RecordingTest runs a take inside this process with
 * fakes and a tone for a voice, so it can compare the file with the panel window itself.
 * RecordingProgramTest starts the built program as a separate process and judges it by exit code,
 * error output and files. The remaining tests call the target check, the option parser and the
 * credits directly. Files are read back with readMkv, and the sound helpers count on interleaved
 * stereo.
 */
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "MkvReader.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/RecordedRun.h"
#include "core/RouteSource.h"
#include "platform/Cp932.h"
#include "record/RecordingLibrary.h"
#include "record/TakeCredits.h"
#include "record/VideoFile.h"
#include "settings/FolderPage.h"
#include "settings/SoundPage.h"
#include "settings/frmOption.h"
#include "sound/SpeechSynthesiser.h"
#include "sound/SpokenText.h"
#include "windows/Form1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Half a second of a steady level for any text.
class ToneVoice final : public SpeechSynthesiser {
public:
    bool create(QString&) override { return true; }
    SpeechPcm synthesise(const QString&, const SpeechSettings&, const std::atomic<bool>&) override {
        // 8000 samples at 16000 a second make the half second. The level, 6000 of 32768, is about
        // 0.18 of full scale, well over the 0.1 the speech checks ask for.
        return SpeechPcm{std::vector<std::int16_t>(8000, 6000), 1, 16000};
    }
    QString name() const override { return QStringLiteral("tone"); }
};

// Finds the panel among the open windows, because the Application that owns it lives inside the
// RecordedRun, out of the tests' reach. Gives null when no panel is open, so it is for use while a
// take runs.
Form1* panelWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form1*>(w))
            return form;
    return nullptr;
}

// The loudest sample between two times, in seconds.
float loudest(const MkvContents& take, double from, double to) {
    float peak = 0;
    // The time is cut to a whole sample before it is doubled for stereo, so the index stays even
    // and starts on the first channel: 5.2 s at 48000 is sample 249600, index 499200.
    const auto first = static_cast<std::size_t>(from * take.sampleRate) * 2;
    // The end is held to the samples there are, and a range wholly past them gives 0. A check for
    // silence is therefore worth something only beside one of the take's length.
    const auto last = std::min(take.samples.size(), static_cast<std::size_t>(to * take.sampleRate) * 2);
    for (std::size_t i = first; i < last; ++i)
        peak = std::max(peak, std::abs(take.samples[i]));
    return peak;
}

// A take of a short scene on sample route 1, recorded in this process.
class RecordingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    ToneVoice voice;
    RecordingLibrary library{QStringLiteral(RECORD_MODULE_FILE)};
    // The panel window's own picture at the frames asked for, as it drew itself then.
    std::map<std::int64_t, QImage> shown;
    QRegion shape; // the panel window's, cut at its corners

    // Records the scene's text into the file and returns the run's exit code. The options go
    // through the real command-line parser, so the defaults, 60 frames a second among them, are
    // those a user gets. The pictures of the watched frames gather in shown.
    int record(const QString& file, const QString& scene, std::vector<std::int64_t> watched = {}) {
        QFile script(dir.filePath(QStringLiteral("take.scene")));
        const Scene::ReadResult read = Scene::read(scene);
        EXPECT_TRUE(read.ok);
        CommandLine line;
        EXPECT_TRUE(line.parse({QStringLiteral("MZ70"), QStringLiteral("--record"), file}));
        RecordedRun take(fake.platform, companion, voice, nullptr, library);
        take.messages = nullptr;
        // Sets the folders and the route-set chime in the app's own option pages, so the takes
        // find the sample data and a known sound.
        take.prepare = [](Application& app) {
            app.options().folderPage().Text2[0]->setText(QStringLiteral(SAMPLES_DIR));
            app.options().folderPage().Text2[1]->setText(QStringLiteral(SAMPLES_DIR));
            app.options().soundPage().txtSelectSound[0]->setText(
                QStringLiteral(SAMPLES_DIR "/sounds/chime.wav"));
        };
        // The recorder's image is ignored on purpose: the window is grabbed afresh, so the file is
        // later compared with what the panel shows and not with the recorder's own idea of it.
        take.frameWatcher = [this, watched](std::int64_t frame, const QImage&) {
            if (std::find(watched.begin(), watched.end(), frame) == watched.end())
                return;
            shown[frame] = panelWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            shape = panelWindow()->mask();
        };
        return take.run(line.options(), read.lines);
    }
};

// The route starts a lamp test of 3 s. The waits then put "next" at 4 s (frame 240) and "tape
// next" at 5.5 s (frame 330), and the take ends at 6.5 s (frame 390).
const char* const kScene = "route 1 1\nwait 1\nnext\nwait 1.5\ntape next\nwait 1\n";

TEST_F(RecordingTest, TheFramesReadBackAreThePanelsOwnPictureAtTheirMoments) {
    const QString file = dir.filePath(QStringLiteral("take.mkv"));
    // 1 s into the lamp test; the first fare row; the row the tape stepped to.
    ASSERT_EQ(record(file, QString::fromLatin1(kScene), {60, 250, 390}), 0);
    EXPECT_FALSE(QFile::exists(VideoFile::temporaryPath(file)));
    const MkvContents take = readMkv(file);
    ASSERT_TRUE(take.ok);
    EXPECT_EQ(take.fps, 60);
    // 3 s of lamp test, then the scene's 3.5 s of waits.
    EXPECT_NEAR(static_cast<double>(take.frames.size()), 6.5 * 60, 2);
    ASSERT_EQ(shown.size(), 3u);
    ASSERT_FALSE(shape.isEmpty());
    for (const auto& [frame, picture] : shown) {
        const QImage& got = take.frames.at(static_cast<std::size_t>(frame));
        ASSERT_EQ(got.size(), picture.size());
        int differing = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x) {
                // A window grab is a full rectangle, but the recording is black where the mask
                // cuts the corners. An exact comparison works because this format is lossless.
                const QRgb want = shape.contains(QPoint(x, y)) ? picture.pixel(x, y) : qRgb(0, 0, 0);
                differing += got.pixel(x, y) != want;
            }
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
    // The three moments must also differ from each other. Otherwise a scene in which nothing
    // happened would pass the comparison above.
    EXPECT_NE(take.frames.at(60), take.frames.at(250));
    EXPECT_NE(take.frames.at(250), take.frames.at(390));
}

TEST_F(RecordingTest, TheSoundHoldsTheRouteSetChimeAndTheSpeechWhereTheyPlayed) {
    const QString file = dir.filePath(QStringLiteral("take.mkv"));
    ASSERT_EQ(record(file, QString::fromLatin1(kScene)), 0);
    const MkvContents take = readMkv(file);
    ASSERT_TRUE(take.ok);
    EXPECT_EQ(take.sampleRate, 48000);
    EXPECT_EQ(take.channels, 2);
    // Half the values are one channel, so this is the sound's length in seconds. It may differ
    // from the picture's by one frame at most.
    EXPECT_NEAR(static_cast<double>(take.samples.size()) / 2 / 48000, take.frames.size() / 60.0, 1.0 / 60);
    EXPECT_GT(loudest(take, 0, 1), 0.05f); // the route-set chime
    // The tape's speech starts as 送り is pressed, at 5.5 s; nothing sounds in the 0.3 s before.
    EXPECT_EQ(loudest(take, 5.2, 5.5), 0.0f);
    EXPECT_GT(loudest(take, 5.5, 5.9), 0.1f);
}

// The waits on a condition run on the take's clock: the quiet comes as the speech ends, and a
// wait that runs out keeps the take up to there and fails the run.
TEST_F(RecordingTest, TheConditionalWaitsHoldOnTheTakesOwnTime) {
    const QString quiet = dir.filePath(QStringLiteral("quiet.mkv"));
    ASSERT_EQ(record(quiet, QStringLiteral("route 1 1\ntape next\nwait-until-idle\nwait 1\n")), 0);
    const MkvContents take = readMkv(quiet);
    ASSERT_TRUE(take.ok);
    const double seconds = take.frames.size() / 60.0;
    // The tone lasts 0.5 s, so the quiet should come at 3.5 s and the take end at 4.5 s.
    EXPECT_NEAR(seconds, 3 + 0.5 + 1, 0.1); // lamp test, speech, the last wait
    // With a take of 4.5 s this is 3.3 to 3.5 s, the end of the speech. The silent range below
    // starts at 3.55 s, which leaves 0.05 s for rounding.
    EXPECT_GT(loudest(take, seconds - 1.2, seconds - 1), 0.1f);
    EXPECT_EQ(loudest(take, seconds - 0.95, seconds), 0.0f);

    const QString faulted = dir.filePath(QStringLiteral("faulted.mkv"));
    // The condition is not met, so the wait gives up after 1 s and the run returns 1. The last
    // wait is not reached: with it the take would be 7 s long instead of 4.
    EXPECT_EQ(record(faulted, QStringLiteral("route 1 1\nwait-until-stop 5 1\nwait 3\n")), 1);
    const MkvContents kept = readMkv(faulted);
    ASSERT_TRUE(kept.ok);
    EXPECT_NEAR(kept.frames.size() / 60.0, 3 + 1, 0.1);
}

TEST_F(RecordingTest, TheSameSceneGivesTheSameFramesAndSamples) {
    const QString first = dir.filePath(QStringLiteral("first.mkv"));
    const QString second = dir.filePath(QStringLiteral("second.mkv"));
    const char* scene = "route 3 1\nwait 2\nnext\nwait 5\n"; // a long name scrolls
    // Two complete runs into a lossless format. Anything taken from real time, such as a scroll
    // position, would show up as a differing frame or sample.
    ASSERT_EQ(record(first, QString::fromLatin1(scene)), 0);
    ASSERT_EQ(record(second, QString::fromLatin1(scene)), 0);
    const MkvContents a = readMkv(first);
    const MkvContents b = readMkv(second);
    ASSERT_TRUE(a.ok && b.ok);
    ASSERT_EQ(a.frames.size(), b.frames.size());
    for (std::size_t i = 0; i < a.frames.size(); ++i)
        ASSERT_EQ(a.frames[i], b.frames[i]) << "frame " << i;
    EXPECT_EQ(a.samples, b.samples);
}

// The first sound above a whisper, in seconds of the file's own time.
double onset(const MkvContents& take) {
    for (std::size_t i = 0; i < take.samples.size(); ++i)
        if (std::abs(take.samples[i]) > 0.02f)
            return take.audioStart + static_cast<double>(i / 2) / take.sampleRate;
    return -1;
}

// The panel's yellow: the stop name's dots.
int yellowPixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Adds 1 for a pixel with strong red and green and little blue, which leaves out
            // white. The wide limits let the lossy formats shift the colour a little.
            count += c.red() > 160 && c.green() > 160 && c.blue() < 90;
        }
    return count;
}

// Each extension's container and codecs, its colour tags, and its timing: both streams start at
// 0, every frame at its moment, and the route-set chime, asked for 0.5 s in, sounds on the frame
// that shows the lamp test it starts with. The stop name's dots keep their yellow in every format.
TEST_F(RecordingTest, EachFormatHasItsCodecsColoursAndTiming) {
    const struct {
        const char* extension;
        const char* muxer;
        const char* video;
        const char* audio;
        const char* colourSpace;
        const char* colourRange;
        int scale; // of the panel's 1x picture at the default zoom
    } formats[] = {
        {"mkv", "matroska,webm", "ffv1", "flac", "gbr", "pc", 1},
        {"mp4", "mov,mp4,m4a,3gp,3g2,mj2", "h264", "aac", "bt709", "tv", 2},
        {"webm", "matroska,webm", "vp9", "opus", "bt709", "tv", 2},
    };
    // The scene waits 0.5 s before it sets the route, which is frame 30 at 60 frames a second.
    constexpr int kRouteSetFrame = 30;
    // 30 + 180 + 20 = 230: the lamp test ends at frame 210, and 20 more frames give the stop name
    // time to show. The scene lasts 7 s, so the frame is well inside the take.
    constexpr int kStopNameFrame = kRouteSetFrame + 3 * 60 + 20; // after the lamp test
    // The yellow count of the lossless picture, which the other formats are measured against. The
    // mkv row must stay first in the table, as it is the one that sets this.
    int masterYellow = 0;
    for (const auto& f : formats) {
        SCOPED_TRACE(f.extension);
        const QString file = dir.filePath(QStringLiteral("take.") + QLatin1String(f.extension));
        ASSERT_EQ(record(file, QStringLiteral("wait 0.5\nroute 1 1\nwait 3.5\n")), 0);
        // Asks for one converted picture, since keeping each frame of the YUV formats would cost
        // much memory. For mkv the request changes nothing, as its RGB frames are all kept.
        const MkvContents take = readMkv(file, {kStopNameFrame});
        ASSERT_TRUE(take.ok);
        EXPECT_EQ(take.muxer, QLatin1String(f.muxer));
        EXPECT_EQ(take.videoCodec, QLatin1String(f.video));
        EXPECT_EQ(take.audioCodec, QLatin1String(f.audio));
        EXPECT_EQ(take.colourSpace, QLatin1String(f.colourSpace));
        EXPECT_EQ(take.colourRange, QLatin1String(f.colourRange));
        EXPECT_EQ(take.colourPrimaries, QLatin1String("bt709"));
        ASSERT_EQ(take.fps, 60);
        ASSERT_GT(take.frameTimes.size(), static_cast<std::size_t>(kStopNameFrame));
        // Matroska commonly stores times in whole milliseconds, so frame 1, due at 16.67 ms, reads
        // as 17. Half a millisecond of tolerance covers that rounding and nothing more.
        for (std::size_t i = 0; i < take.frameTimes.size(); ++i)
            ASSERT_NEAR(take.frameTimes[i], static_cast<double>(i) / 60, 0.0005) << "frame " << i;
        EXPECT_NEAR(take.audioStart, 0, 0.0005);
        const double heard = onset(take);
        // Rounding down gives the frame on screen when the sound begins, so the onset must lie
        // from 0.5 s up to, but not including, 0.5167 s.
        EXPECT_EQ(static_cast<int>(std::floor(heard * 60)), kRouteSetFrame) << heard;
        const QImage& picture =
            take.frames.empty() ? take.converted.at(kStopNameFrame) : take.frames.at(kStopNameFrame);
        EXPECT_EQ(picture.width(), 755 * f.scale);
        // At scale 2 each panel pixel covers 2 * 2 = 4 in the video, so dividing by the square
        // makes the counts comparable.
        const int yellow = yellowPixels(picture) / (f.scale * f.scale);
        if (f.scale == 1)
            masterYellow = yellow;
        EXPECT_GT(masterYellow, 100);
        // A lossy format may lose a tenth of the yellow to blurred edges: against a count of 200,
        // at least 180 must remain.
        EXPECT_GE(yellow, masterYellow * 9 / 10) << yellow << " against " << masterYellow;
    }
}

// What stands at a take's temporary name: a link is taken away as a name, never written
// through; a FIFO is never waited on; a dead take's file is replaced; a running take's is left.
TEST_F(RecordingTest, WhatStandsAtTheTemporaryNameIsNeitherWrittenThroughNorWaitedOn) {
    const QString target = dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile notes(target);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("the user's own text\n");
    }
    // What is placed at the temporary name before the take. Each kind gets its own target file, so
    // one case leaves nothing in the way of the next.
    enum class Planted { LinkToText, LinkToNothing, Fifo, DeadTakesFile };
    for (const Planted planted :
         {Planted::LinkToText, Planted::LinkToNothing, Planted::Fifo, Planted::DeadTakesFile}) {
        SCOPED_TRACE(static_cast<int>(planted));
        const QString file = dir.filePath(QStringLiteral("take%1.mp4").arg(static_cast<int>(planted)));
        const QByteArray part = QFile::encodeName(VideoFile::temporaryPath(file));
        switch (planted) {
        case Planted::LinkToText:
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), part.constData()), 0);
            break;
        case Planted::LinkToNothing:
            // The link points to a file that does not exist. Writing through it would create
            // made.txt, which the last check of the loop looks for.
            ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath(QStringLiteral("made.txt"))).constData(),
                                part.constData()),
                      0);
            break;
        case Planted::Fifo:
            ASSERT_EQ(::mkfifo(part.constData(), 0644), 0);
            break;
        // The braces end the QFile, and so close it, before the take begins: what stays is a file
        // no running take holds.
        case Planted::DeadTakesFile: {
            QFile dead(QFile::decodeName(part));
            ASSERT_TRUE(dead.open(QIODevice::WriteOnly));
            dead.write("half a take");
            break;
        }
        }
        QString message;
        // The check and the take are both run with the object in place, since either could block
        // on the FIFO or follow the link.
        ASSERT_TRUE(checkRecordingTarget(file, message)) << message.toStdString();
        ASSERT_EQ(record(file, QStringLiteral("wait 0.2\n")), 0);
        EXPECT_TRUE(readMkv(file).ok);
        EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(part)));
        QFile notes(target);
        ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
        // Checked after each case, though one link points here, so a write through any of the
        // planted names would be seen at once.
        EXPECT_EQ(notes.readAll(), QByteArray("the user's own text\n"));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("made.txt"))));
    }
}

TEST(RecordingTargetTest, ATakeStillWritingItsTemporaryKeepsIt) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("take.mkv"));
    QString error;
    // The object stands for a take in progress and must live to the end of the test. The refusal
    // and the sweep below are both judged while it holds the temporary file.
    const auto running = VideoFile::Temporary::create(file, error);
    ASSERT_TRUE(running) << error.toStdString();
    EXPECT_FALSE(VideoFile::writable(file, error));
    EXPECT_TRUE(error.contains(QLatin1String("another recording"))) << error.toStdString();
    // The sweep returns how many files it dealt with. Here that is none, because the one temporary
    // in the folder still belongs to someone.
    EXPECT_EQ(VideoFile::sweepStale(dir.path()), 0);
    EXPECT_TRUE(QFileInfo::exists(VideoFile::temporaryPath(file)));
}

TEST(RecordingTargetTest, UnknownExtensionsAndUnwritableFoldersAreRefusedWithTheirMessage) {
    QTemporaryDir dir;
    const struct {
        QString path;
        bool ok;
        const char* says;
    } cases[] = {
        {dir.filePath(QStringLiteral("out.mp4")), true, ""},
        {dir.filePath(QStringLiteral("OUT.MKV")), true, ""},
        {dir.filePath(QStringLiteral("out.webm")), true, ""},
        {dir.filePath(QStringLiteral("out.avi")), false, "unknown video format"},
        {dir.filePath(QStringLiteral("out")), false, "unknown video format"},
        {dir.filePath(QStringLiteral("missing/out.mkv")), false, "cannot be written"},
    };
    // The upper-case name shows that the extension's case does not matter. The last case has a
    // good extension but no folder, so it gets past the format check and fails on writing.
    for (const auto& c : cases) {
        QString message;
        EXPECT_EQ(checkRecordingTarget(c.path, message), c.ok) << c.path.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.says))) << message.toStdString();
        // The check must leave no temporary file behind, whether it accepts the target or refuses
        // it.
        EXPECT_FALSE(QFile::exists(VideoFile::temporaryPath(c.path)));
    }
}

TEST(RecordingOptionsTest, TheTakesOptionsAreReadAndBadOnesRefused) {
    // A quality of -1 stands for none given, by way of value_or below. In the refused rows the
    // last three columns are fillers, as the loop moves on before reading them.
    const struct {
        QStringList arguments;
        bool ok;
        int fps;
        int quality;
        bool both;
    } cases[] = {
        {{"--record", "a.mp4"}, true, 60, -1, false},
        {{"--record", "a.mp4", "--fps", "30", "--quality", "18", "--record-panel", "both"},
         true,
         30,
         18,
         true},
        {{"--record", "a.mkv", "--record-panel", "display"}, true, 60, -1, false},
        {{"--fps", "25"}, false, 0, 0, false},
        {{"--quality", "52"}, false, 0, 0, false},
        {{"--record-panel", "control"}, false, 0, 0, false},
        {{"--max-length", "0"}, false, 0, 0, false},
        {{"--max-length", "10081"}, false, 0, 0, false},
        {{"--max-length", "2h"}, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        CommandLine line;
        ASSERT_EQ(line.parse(QStringList{"MZ70"} + c.arguments), c.ok) << c.arguments.join(' ').toStdString();
        if (!c.ok) {
            // The message must begin with the option at fault, so the user sees which argument to
            // change.
            EXPECT_TRUE(line.errorText().startsWith(c.arguments.first())) << line.errorText().toStdString();
            continue;
        }
        EXPECT_EQ(line.options().fps, c.fps);
        EXPECT_EQ(line.options().quality.value_or(-1), c.quality);
        EXPECT_EQ(line.options().recordControlPanel, c.both);
        EXPECT_EQ(line.options().maxLengthMinutes, 180);
    }
    CommandLine line;
    ASSERT_TRUE(line.parse({"MZ70", "--record", "a.mp4", "--max-length", "600"}));
    EXPECT_EQ(line.options().maxLengthMinutes, 600);
}

// The program itself, as a user starts it without a screen.
class RecordingProgramTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Numbers the scene files, so one test can write several without overwriting a script that
    // another run still needs.
    int scenes = 0;

    // In the samples folder, the default fare folder, unless another is given.
    void start(QProcess& program, const QStringList& arguments, const QString& folder = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With both display variables gone there is no screen to connect to. The platform variable
        // is removed too, so the program has to cope by itself and not through a setting inherited
        // from the test run.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The home and configuration folders point into the temporary one, so the user's settings
        // neither change the result nor get changed.
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        // The messages read here are the English ones, whatever the machine's language.
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"})
            env.insert(QString::fromLatin1(name), QStringLiteral("en_US.UTF-8"));
        // LANGUAGE can outrank the variables set above, so it has to go for the English messages
        // to be sure.
        env.remove(QStringLiteral("LANGUAGE"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.isEmpty() ? QStringLiteral(SAMPLES_DIR) : folder);
        program.start(QStringLiteral(SIMULATOR_FILE), arguments);
    }
    // Runs the program to its end, with up to two minutes for it, and returns its exit code, or -1
    // if it crashed. The caller gets the error output if it passes somewhere to put it.
    int runProgram(const QStringList& arguments, QString* errors = nullptr, const QString& folder = {}) {
        QProcess program;
        start(program, arguments, folder);
        program.waitForFinished(120000);
        if (errors)
            *errors = QString::fromUtf8(program.readAllStandardError());
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    // Writes the text to a new script file and returns its path. The file is closed on return, so
    // the program started next reads it whole.
    QString scene(const char* text) {
        const QString path = dir.filePath(QStringLiteral("demo%1.scene").arg(++scenes));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
};

TEST_F(RecordingProgramTest, ASceneRecordsToAFileOfItsLengthWithNoScreen) {
    const QString out = dir.filePath(QStringLiteral("out.mkv"));
    QString errors;
    ASSERT_EQ(
        runProgram({QStringLiteral("--script"), scene("wait 1.5\nquit\n"), QStringLiteral("--record"), out},
                   &errors),
        0)
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("real time"))) << errors.toStdString();
    const MkvContents take = readMkv(out);
    ASSERT_TRUE(take.ok);
    // No route is set, so there is no lamp test and the length is the wait alone: 1.5 * 60 = 90
    // frames, give or take one.
    EXPECT_NEAR(static_cast<double>(take.frames.size()), 1.5 * 60, 1);
    EXPECT_FALSE(QFile::exists(VideoFile::temporaryPath(out)));
}

// Killed on the way, a take leaves what it recorded playable, and the next start names it.
TEST_F(RecordingProgramTest, AKilledTakeIsPlayableUpToWhereItStoppedAndTheNextStartNamesIt) {
    for (const char* extension : {"mp4", "webm"}) {
        SCOPED_TRACE(extension);
        const QString out = dir.filePath(QStringLiteral("killed.") + QLatin1String(extension));
        QProcess program;
        program.setReadChannel(QProcess::StandardError);
        // 600 s are 36000 frames, far more than the 600 waited for below, so the kill lands in the
        // middle of the take.
        start(program, {QStringLiteral("--script"), scene("wait 600\n"), QStringLiteral("--record"), out});
        // Its progress says how far it is: killed past 10 s of video.
        QByteArray said;
        const QRegularExpression progress(QStringLiteral("frame ([0-9]+) /"));
        int frames = 0;
        // Output may arrive cut in the middle of a line, so it is collected and searched again as
        // a whole. The loop ends at frame 600, or when nothing more can be read within a minute.
        while (frames < 600 && program.waitForReadyRead(60000)) {
            said += program.readAllStandardError();
            for (const QRegularExpressionMatch& m : progress.globalMatch(QString::fromUtf8(said)))
                frames = std::max(frames, m.captured(1).toInt());
        }
        ASSERT_GE(frames, 600) << said.toStdString();
        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
        program.waitForFinished();
        EXPECT_FALSE(QFile::exists(out));
        const MkvContents left = readMkv(VideoFile::temporaryPath(out));
        ASSERT_TRUE(left.ok);
        // Killed at 10 s or later, the take must keep at least 8 s. The most recent part may not
        // have reached the file yet.
        EXPECT_GE(left.frameTimes.size(), 8u * 60);
        // Sound and picture must break off within half a second of each other, so neither stream
        // was held back long before it was written.
        EXPECT_NEAR(static_cast<double>(left.samples.size()) / 2 / 48000,
                    static_cast<double>(left.frameTimes.size()) / 60, 0.5);
        // Any new take in the same folder will do: starting it is what brings the dead one to its
        // final name.
        ASSERT_EQ(runProgram({QStringLiteral("--script"), scene("wait 0.1\n"), QStringLiteral("--record"),
                              dir.filePath(QStringLiteral("next.mkv"))}),
                  0);
        EXPECT_FALSE(QFile::exists(VideoFile::temporaryPath(out)));
        // An equal frame count shows that the rescue lost nothing of what was playable before.
        EXPECT_EQ(readMkv(out).frameTimes.size(), left.frameTimes.size());
    }
}

// A take's length is said before it starts, and one past --max-length is refused unless asked.
TEST_F(RecordingProgramTest, ATakeSaysItsLengthAndOnePastTheLongestIsRefused) {
    const QString out = dir.filePath(QStringLiteral("long.mp4"));
    // The 1 s take has 61 frames because both the frame at 0 and the one at 1 s count. 20000 s are
    // 5 h 33 min 20 s, past the default of 180 minutes. In the auto runs a larger time scale makes
    // a shorter video: the same trip takes 20 s at 100 and far too long at 0.001.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"--script", scene("wait 1\n"), "--record", out}, 0, "0:00:01 of video (61 frames)"},
        {{"--script", scene("wait 20000\n"), "--record", out},
         2,
         "5:33:20 of video is longer than --max-length 180"},
        // 19 days of the trip's own times: known once the auto run starts, 3 s in.
        {{"--route", "3", "--auto", "--time-scale", "0.001", "--record", out},
         2,
         "longer than --max-length 180"},
        {{"--route", "3", "--auto", "--time-scale", "100", "--record", out}, 0, "0:00:20 of video"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The cases share one output path, so the file of an earlier case is removed. Otherwise
        // the check for its existence would say nothing about this one.
        QFile::remove(out);
        QString errors;
        EXPECT_EQ(runProgram(QStringList{"--lang", "en"} + c.arguments, &errors), c.exitCode)
            << errors.toStdString();
        EXPECT_TRUE(errors.contains(QLatin1String(c.says))) << errors.toStdString();
        // The file exists exactly when the run succeeded, so a refused take leaves nothing under
        // its name, even when the refusal comes after the start.
        EXPECT_EQ(QFile::exists(out), c.exitCode == 0);
        EXPECT_FALSE(QFile::exists(VideoFile::temporaryPath(out)));
    }
}

// A take of an imported route credits its data's publisher and licence, and the voice its notice,
// in the file's comment, as players and `ffprobe` show it.
TEST_F(RecordingProgramTest, ATakeCarriesItsCreditsInItsMetadata) {
    // The expected credit is read from the sample data itself, so the test still holds when that
    // data is replaced.
    const std::optional<RouteSource> source =
        RouteSource::read(QStringLiteral(SAMPLES_DIR), QStringLiteral("3"));
    // Both texts must have content, because a search for an empty string succeeds in any comment.
    ASSERT_TRUE(source && !source->publisher.isEmpty() && !source->licence.isEmpty());
    for (const char* extension : {"mp4", "mkv", "webm"}) {
        SCOPED_TRACE(extension);
        const QString out = dir.filePath(QStringLiteral("credits.") + QLatin1String(extension));
        QString errors;
        // A time scale of 1000 shortens the whole trip to a take of moderate length.
        ASSERT_EQ(runProgram({QStringLiteral("--route"), QStringLiteral("3"), QStringLiteral("--auto"),
                              QStringLiteral("--time-scale"), QStringLiteral("1000"),
                              QStringLiteral("--record"), out},
                             &errors),
                  0)
            << errors.toStdString();
        const MkvContents take = readMkv(out);
        ASSERT_TRUE(take.ok);
        const QString comment = take.tags.value(QStringLiteral("comment"));
        EXPECT_TRUE(comment.contains(source->publisher)) << comment.toStdString();
        EXPECT_TRUE(
            comment.contains(source->licence + QStringLiteral(" (") + source->licenceUrl + QLatin1Char(')')))
            << comment.toStdString();
        // The voice's credit is asked for just when the build was given a voice file.
        if (!QStringLiteral(HTS_VOICE_FILE).isEmpty()) {
            EXPECT_TRUE(comment.contains(QLatin1String("NIT ATR503 M001")) &&
                        comment.contains(QLatin1String("CC BY 3.0")))
                << comment.toStdString();
        }
    }
}

TEST(TakeCreditsTest, EachRouteOfSomeoneElsesDataIsCreditedOnceAfterTheVoice) {
    RouteSource imported;
    imported.origin = RouteSource::Origin::Gtfs;
    imported.publisher = QStringLiteral("〇〇交通");
    imported.licence = QStringLiteral("CC BY 4.0");
    RouteSource edited; // the user's own: nothing owed
    // The last case holds the rules together: the voice comes first, the imported route appears
    // twice but is credited once, the user's own route adds nothing, and a line break separates
    // the credits.
    const struct {
        QString voice;
        std::vector<RouteSource> sources;
        QString comment; // empty: no tag at all
    } cases[] = {
        {{}, {}, {}},
        {{}, {edited}, {}},
        {QStringLiteral("Voice: v, CC BY 3.0"), {}, QStringLiteral("Voice: v, CC BY 3.0")},
        {QStringLiteral("Voice: v, CC BY 3.0"),
         {imported, edited, imported},
         QStringLiteral("Voice: v, CC BY 3.0\nData: 〇〇交通, CC BY 4.0")},
    };
    for (const auto& c : cases) {
        const std::vector<VideoTag> tags = TakeCredits::tags(c.voice, c.sources);
        // With nothing to credit there must be no tag at all, not a comment tag without text.
        if (c.comment.isEmpty()) {
            EXPECT_TRUE(tags.empty());
            continue;
        }
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_EQ(tags[0].key, QLatin1String("comment"));
        EXPECT_EQ(tags[0].value, c.comment);
    }
}

TEST_F(RecordingProgramTest, BadTargetsEndTheProgramWithTheirMessage) {
    const QString demo = scene("wait 1\n");
    QString errors;
    // Each of the three mistakes ends with exit code 2 and names its cause: the extension, the
    // folder, and an option's value.
    EXPECT_EQ(runProgram(QStringList{QStringLiteral("--script"), demo, QStringLiteral("--record"),
                                     dir.filePath("out.gif")},
                         &errors),
              2);
    EXPECT_TRUE(errors.contains(QStringLiteral("unknown video format"))) << errors.toStdString();
    EXPECT_EQ(runProgram(QStringList{QStringLiteral("--script"), demo, QStringLiteral("--record"),
                                     dir.filePath("no/such/folder/out.mp4")},
                         &errors),
              2);
    EXPECT_TRUE(errors.contains(QStringLiteral("cannot be written"))) << errors.toStdString();
    EXPECT_EQ(runProgram({QStringLiteral("--record"), dir.filePath("out.mkv"), QStringLiteral("--fps"),
                          QStringLiteral("25")},
                         &errors),
              2);
    EXPECT_TRUE(errors.contains(QStringLiteral("--fps"))) << errors.toStdString();
}

// Both voices in a take of the real program: the English run of a tape line sounds after the
// Japanese one, where a take of the Japanese alone is silent.
TEST_F(RecordingProgramTest, ATapeLineWithEnglishIsSpokenByBothVoicesInTurn) {
    // The tape file is rewritten for each take, so the route is copied to a folder of its own and
    // the program is run there instead of in the samples.
    const QString routes = dir.filePath(QStringLiteral("routes"));
    ASSERT_TRUE(QDir().mkpath(routes));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLES_DIR "/1.hy3"), routes + QStringLiteral("/1.hy3")));
    const auto take = [&](const QString& line, const QString& name) {
        // Truncating replaces the line of the take before, so the two takes differ in this one
        // line of speech.
        QFile tape(routes + QStringLiteral("/1tp.csv"));
        EXPECT_TRUE(tape.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The line goes out in code page 932, the encoding of the route's CSV files, and the file
        // is closed before the program starts so that it is complete on disk.
        tape.write(Cp932::encodeLossy(line + QStringLiteral(",0,0\r\n")));
        tape.close();
        const QString out = dir.filePath(name);
        QString errors;
        // The tape starts at 7 s, after 3 s of lamp test and the wait of 4 s. The 8 s that follow
        // leave room for both sentences.
        EXPECT_EQ(
            runProgram({QStringLiteral("--script"), scene("route 1 1\nwait 4\ntape next\nwait 8\nquit\n"),
                        QStringLiteral("--record"), out},
                       &errors, routes),
            0)
            << errors.toStdString();
        return readMkv(out);
    };
    const QString japanese = QStringLiteral("次は、中央駅前です。");
    const MkvContents alone = take(japanese, QStringLiteral("japanese.mkv"));
    const MkvContents both =
        take(japanese + QStringLiteral("The next stop is Chuo-ekimae."), QStringLiteral("both.mkv"));
    ASSERT_TRUE(alone.ok && both.ok);
    // Where the Japanese sentence ends: its last sound, in seconds.
    double end = 0;
    // Searches from the end for the last value above a faint level. Testing the index before
    // lowering it lets an unsigned counter reach 0 without wrapping round.
    for (std::size_t i = alone.samples.size(); i-- > 0;)
        if (std::abs(alone.samples[i]) > 0.01f) {
            end = static_cast<double>(i / 2) / alone.sampleRate;
            break;
        }
    // The speech begins at 7 s, so a last sound before 4 s would be one from the route being set
    // and would mean that nothing was spoken.
    ASSERT_GT(end, 4.0);
    const double english = end + SpokenText::kSentencePauseMs / 1000.0; // after the "。"
    // The same second is silent in one take and voiced in the other. Together the two checks tie
    // the sound to the English sentence and not to a late end of the Japanese.
    EXPECT_LT(loudest(alone, english, english + 1.0), 0.01f);
    EXPECT_GT(loudest(both, english, english + 1.0), 0.05f);
    EXPECT_GT(loudest(both, end - 1.0, end), 0.05f); // the Japanese run is still there
}

} // namespace
