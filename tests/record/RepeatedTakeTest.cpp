#include "MkvReader.h"
#include "settings/IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a take holds, as digests of its frames and of its samples.
struct TakeDigests {
    std::size_t frames = 0;
    QByteArray pictures;
    QByteArray sound;
};

TakeDigests digestsOf(const MkvContents& take) {
    QCryptographicHash pictures(QCryptographicHash::Sha256);
    for (const QImage& frame : take.frames)
        pictures.addData(QByteArrayView(frame.constBits(), frame.sizeInBytes()));
    QCryptographicHash sound(QCryptographicHash::Sha256);
    sound.addData(QByteArrayView(reinterpret_cast<const char*>(take.samples.data()),
                                 static_cast<qsizetype>(take.samples.size() * sizeof(float))));
    return {take.frames.size(), pictures.result(), sound.result()};
}

// The program copied with its recording module into a folder of its own, where its settings file
// is, started as a user starts a take without a screen.
class RepeatedTakeTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString program;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("program")));
        program =
            dir.filePath(QStringLiteral("program/") + QFileInfo(QStringLiteral(SIMULATOR_FILE)).fileName());
        ASSERT_TRUE(QFile::copy(QStringLiteral(SIMULATOR_FILE), program));
        ASSERT_TRUE(QFile::copy(QStringLiteral(RECORD_MODULE_FILE),
                                dir.filePath(QStringLiteral("program/") +
                                             QFileInfo(QStringLiteral(RECORD_MODULE_FILE)).fileName())));
    }
    QString settingsPath() const {
        return program.left(program.lastIndexOf(QLatin1Char('/'))) + "/" + QFileInfo(program).baseName() +
               QStringLiteral(".in4");
    }
    QByteArray settingsBytes() const {
        QFile f(settingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A take draws off screen by itself; a plain run is told to.
    int run(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!arguments.contains(QStringLiteral("--record")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QStringLiteral(SAMPLES_DIR));
        process.start(program, arguments);
        process.waitForFinished(120000);
        errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QString errors;
};

// A take's quit does not save: 深夜料金 switched on in one take is off again at the start of the
// next, which gives the same frames and samples; a plain run of the scene saves at its quit.
TEST_F(RepeatedTakeTest, TwoTakesOfASceneAreTheSameAndLeaveTheSettingsFileAlone) {
    IniRecords settings;
    settings.Folder = {QStringLiteral(SAMPLES_DIR), QStringLiteral(SAMPLES_DIR)};
    settings.Sound.RouteSetSound = QStringLiteral(SAMPLES_DIR "/sounds/chime.wav");
    const IniFile::WriteResult written = IniFile::write(settings);
    ASSERT_TRUE(written.ok);
    {
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(written.bytes);
    }
    const QString scene = dir.filePath(QStringLiteral("night.scene"));
    {
        QFile f(scene);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("route 1 1\nnext\nwait 0.3\nnight on\nnext\nwait 0.3\nquit\n");
    }
    std::vector<TakeDigests> takes;
    for (const char* name : {"first.mkv", "second.mkv"}) {
        const QString out = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(run({QStringLiteral("--script"), scene, QStringLiteral("--fps"), QStringLiteral("30"),
                       QStringLiteral("--record"), out}),
                  0)
            << errors.toStdString();
        EXPECT_EQ(settingsBytes(), written.bytes) << name;
        const MkvContents take = readMkv(out);
        ASSERT_TRUE(take.ok) << name;
        takes.push_back(digestsOf(take));
    }
    EXPECT_GT(takes[0].frames, 90u); // the lamp test, the route and the next stop
    EXPECT_EQ(takes[0].frames, takes[1].frames);
    EXPECT_EQ(takes[0].pictures.toHex(), takes[1].pictures.toHex());
    EXPECT_EQ(takes[0].sound.toHex(), takes[1].sound.toHex());

    ASSERT_EQ(run({QStringLiteral("--script"), scene}), 0) << errors.toStdString();
    const auto saved = IniFile::parse(settingsBytes());
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.records.CtrlData.LateNightFare, 1);
}

} // namespace
