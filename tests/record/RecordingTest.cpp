#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "MkvReader.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/RecordedRun.h"
#include "platform/Cp932.h"
#include "record/RecordingLibrary.h"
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
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

// Half a second of a steady level for any text.
class ToneVoice final : public SpeechSynthesiser {
public:
    bool create(QString&) override { return true; }
    SpeechPcm synthesise(const QString&, const SpeechSettings&, const std::atomic<bool>&) override {
        return SpeechPcm{std::vector<std::int16_t>(8000, 6000), 1, 16000};
    }
    QString name() const override { return QStringLiteral("tone"); }
};

Form1* panelWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form1*>(w))
            return form;
    return nullptr;
}

// The loudest sample between two times, in seconds.
float loudest(const MkvContents& take, double from, double to) {
    float peak = 0;
    const auto first = static_cast<std::size_t>(from * take.sampleRate) * 2;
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

    int record(const QString& file, const QString& scene, std::vector<std::int64_t> watched = {}) {
        QFile script(dir.filePath(QStringLiteral("take.scene")));
        const Scene::ReadResult read = Scene::read(scene);
        EXPECT_TRUE(read.ok);
        CommandLine line;
        EXPECT_TRUE(line.parse({QStringLiteral("MZ70"), QStringLiteral("--record"), file}));
        RecordedRun take(fake.platform, companion, voice, nullptr, library);
        take.messages = nullptr;
        take.prepare = [](Application& app) {
            app.options().folderPage().Text2[0]->setText(QStringLiteral(SAMPLES_DIR));
            app.options().folderPage().Text2[1]->setText(QStringLiteral(SAMPLES_DIR));
            app.options().soundPage().txtSelectSound[0]->setText(
                QStringLiteral(SAMPLES_DIR "/sounds/chime.wav"));
        };
        take.frameWatcher = [this, watched](std::int64_t frame, const QImage&) {
            if (std::find(watched.begin(), watched.end(), frame) == watched.end())
                return;
            shown[frame] = panelWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            shape = panelWindow()->mask();
        };
        return take.run(line.options(), read.lines);
    }
};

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
                const QRgb want = shape.contains(QPoint(x, y)) ? picture.pixel(x, y) : qRgb(0, 0, 0);
                differing += got.pixel(x, y) != want;
            }
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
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
    EXPECT_NEAR(static_cast<double>(take.samples.size()) / 2 / 48000, take.frames.size() / 60.0, 1.0 / 60);
    EXPECT_GT(loudest(take, 0, 1), 0.05f); // the route-set chime
    // The tape's speech starts as 送り is pressed, at 5.5 s; nothing sounds in the 0.3 s before.
    EXPECT_EQ(loudest(take, 5.2, 5.5), 0.0f);
    EXPECT_GT(loudest(take, 5.5, 5.9), 0.1f);
}

TEST_F(RecordingTest, TheSameSceneGivesTheSameFramesAndSamples) {
    const QString first = dir.filePath(QStringLiteral("first.mkv"));
    const QString second = dir.filePath(QStringLiteral("second.mkv"));
    const char* scene = "route 3 1\nwait 2\nnext\nwait 5\n"; // a long name scrolls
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
    for (const auto& c : cases) {
        QString message;
        EXPECT_EQ(checkRecordingTarget(c.path, message), c.ok) << c.path.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.says))) << message.toStdString();
        EXPECT_FALSE(QFile::exists(VideoFile::temporaryPath(c.path)));
    }
}

TEST(RecordingOptionsTest, TheTakesOptionsAreReadAndBadOnesRefused) {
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
    };
    for (const auto& c : cases) {
        CommandLine line;
        ASSERT_EQ(line.parse(QStringList{"MZ70"} + c.arguments), c.ok) << c.arguments.join(' ').toStdString();
        if (!c.ok) {
            EXPECT_TRUE(line.errorText().startsWith(c.arguments.first())) << line.errorText().toStdString();
            continue;
        }
        EXPECT_EQ(line.options().fps, c.fps);
        EXPECT_EQ(line.options().quality.value_or(-1), c.quality);
        EXPECT_EQ(line.options().recordControlPanel, c.both);
    }
}

// The program itself, as a user starts it without a screen.
class RecordingProgramTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    int runProgram(const QStringList& arguments, QString* errors = nullptr, const QString& folder = {}) {
        QProcess program;
        if (!folder.isEmpty())
            program.setWorkingDirectory(folder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SIMULATOR_FILE), arguments);
        program.waitForFinished(120000);
        if (errors)
            *errors = QString::fromUtf8(program.readAllStandardError());
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    QString scene(const char* text) {
        const QString path = dir.filePath(QStringLiteral("demo.scene"));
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
    EXPECT_NEAR(static_cast<double>(take.frames.size()), 1.5 * 60, 1);
    EXPECT_FALSE(QFile::exists(VideoFile::temporaryPath(out)));
}

TEST_F(RecordingProgramTest, BadTargetsEndTheProgramWithTheirMessage) {
    const QString demo = scene("wait 1\n");
    QString errors;
    EXPECT_EQ(
        runProgram({QStringLiteral("--script"), demo, QStringLiteral("--record"), dir.filePath("out.gif")},
                   &errors),
        2);
    EXPECT_TRUE(errors.contains(QStringLiteral("unknown video format"))) << errors.toStdString();
    EXPECT_EQ(runProgram({QStringLiteral("--script"), demo, QStringLiteral("--record"),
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
    const QString routes = dir.filePath(QStringLiteral("routes"));
    ASSERT_TRUE(QDir().mkpath(routes));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLES_DIR "/1.hy3"), routes + QStringLiteral("/1.hy3")));
    const auto take = [&](const QString& line, const QString& name) {
        QFile tape(routes + QStringLiteral("/1tp.csv"));
        EXPECT_TRUE(tape.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tape.write(Cp932::encodeLossy(line + QStringLiteral(",0,0\r\n")));
        tape.close();
        const QString out = dir.filePath(name);
        QString errors;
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
    for (std::size_t i = alone.samples.size(); i-- > 0;)
        if (std::abs(alone.samples[i]) > 0.01f) {
            end = static_cast<double>(i / 2) / alone.sampleRate;
            break;
        }
    ASSERT_GT(end, 4.0);
    const double english = end + SpokenText::kSentencePauseMs / 1000.0; // after the "。"
    EXPECT_LT(loudest(alone, english, english + 1.0), 0.01f);
    EXPECT_GT(loudest(both, english, english + 1.0), 0.05f);
    EXPECT_GT(loudest(both, end - 1.0, end), 0.05f); // the Japanese run is still there
}

} // namespace
