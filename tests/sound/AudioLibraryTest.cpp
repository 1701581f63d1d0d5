/*
 * Takes the audio module from a shared library file up to the proxies that stand in for its
 * backends. The AudioLibrary, LateAudio and LateModule cases load the real module at
 * AUDIO_MODULE_FILE, so it must be built before they run. The Deferred cases put fakes behind a
 * provider lambda and count how often it is called. A missing backend shows as a null pointer,
 * which the proxies turn into false, zero or empty results, with a reason text where a voice or
 * the library can give one.
 */
#include "sound/AudioLibrary.h"
#include "FakeSoundOutput.h"
#include "platform/LateModule.h"
#include "sound/DeferredSoundOutput.h"
#include "sound/DeferredSynthesiser.h"
#include "sound/LateAudio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AudioLibrary, LoadsTheModuleOnAWorkerWithTheMixerAndBothVoices) {
    AudioLibrary audio(QStringLiteral(AUDIO_MODULE_FILE), QStringLiteral("MZ70"),
                       OpenJTalkFiles::find(QDir::currentPath()));
    QFuture<void> loading = audio.loadInBackground();
    // A caller that needs the backends meanwhile waits for the same load.
    AudioBackends& backends = audio.backends();
    // The reference above was taken while the load could still be running. The address comparison
    // at the end shows that finishing the load does not move or replace the struct.
    loading.waitForFinished();
    ASSERT_NE(backends.sound, nullptr);
    ASSERT_NE(backends.openJTalk, nullptr);
    ASSERT_NE(backends.espeak, nullptr);
    EXPECT_EQ(backends.openJTalk->name(), QStringLiteral("Open JTalk"));
    EXPECT_EQ(backends.espeak->name(), QStringLiteral("espeak-ng"));
    EXPECT_TRUE(audio.failure().isEmpty());
    EXPECT_EQ(&audio.backends(), &backends);
}

TEST(AudioLibrary, WithoutItsModuleGivesNoBackendsAndSaysWhy) {
    const QTemporaryDir dir;
    QFile notAModule(dir.filePath(QStringLiteral("broken.so")));
    ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly));
    notAModule.write("not an ELF file");
    // Closing writes the buffered text to disk, so that the loader meets a file with wrong content
    // and not an empty one.
    notAModule.close();
    // Three different failures: no path at all, a path where nothing exists, and a file that
    // exists but is no library.
    for (const QString& path :
         {QString(), dir.filePath(QStringLiteral("missing.so")), notAModule.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        AudioLibrary audio(path, QStringLiteral("MZ70"), OpenJTalkFiles::find(dir.path()));
        audio.loadInBackground().waitForFinished();
        EXPECT_EQ(audio.backends().sound, nullptr);
        EXPECT_EQ(audio.backends().openJTalk, nullptr);
        EXPECT_FALSE(audio.failure().isEmpty());
    }
}

TEST(AudioLibrary, FindsTheModuleBesideTheExecutableOrWhereItIsInstalled) {
    const QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // Neither place holds a module yet, so the search has to give an empty path and not a guess.
    EXPECT_TRUE(AudioLibrary::findModule(bin).isEmpty());

    // The paths are compared as strings below, so any ".." from the relative part has to be folded
    // away first.
    const QString installed = QDir::cleanPath(bin + QStringLiteral("/" AUDIO_MODULE_INSTALL_RELATIVE));
    // QFile::copy does not create directories, so the parent must exist before the copy.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(AUDIO_MODULE_FILE), installed));
    EXPECT_EQ(AudioLibrary::findModule(bin), installed);
    // Loading the copy shows that the path found is usable, not just that it exists.
    AudioLibrary audio(AudioLibrary::findModule(bin), QStringLiteral("MZ70"), OpenJTalkFiles::find(bin));
    EXPECT_NE(audio.backends().sound, nullptr) << audio.failure().toStdString();

    // The installed copy stays where it is, so both places now hold a module and the order of the
    // search decides.
    const QString beside = QDir(bin).filePath(QFileInfo(QStringLiteral(AUDIO_MODULE_FILE)).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(AUDIO_MODULE_FILE), beside));
    EXPECT_EQ(AudioLibrary::findModule(bin), beside); // a build tree's own comes first
}

TEST(LateAudio, WarmsUpOnceAndOffersTheModulesOutputAndVoices) {
    // LateAudio is given the directory to search, where AudioLibrary is given the module file
    // itself.
    LateAudio audio(QFileInfo(QStringLiteral(AUDIO_MODULE_FILE)).path(), QStringLiteral("MZ70"));
    EXPECT_EQ(audio.openJTalk().name(), QStringLiteral("Open JTalk"));
    EXPECT_EQ(audio.espeak().name(), QStringLiteral("espeak-ng"));
    audio.warmUp();
    // The repeated call must be harmless: the voices and the output still have to work after it.
    audio.warmUp();
    QString missing;
    EXPECT_TRUE(audio.espeak().create(missing)) << missing.toStdString();
    EXPECT_TRUE(audio.sound().open());
    audio.sound().close();
}

TEST(LateAudio, WithoutItsModuleIsSilentAndItsVoicesSayWhy) {
    // An existing but empty directory, so the search runs and finds nothing.
    const QTemporaryDir dir;
    LateAudio audio(dir.path(), QStringLiteral("MZ70"));
    audio.warmUp();
    EXPECT_FALSE(audio.sound().open());
    QString missing;
    EXPECT_FALSE(audio.espeak().create(missing));
    EXPECT_FALSE(missing.isEmpty());
}

TEST(LateModule, AnEntryPointItLacksIsAFailureThatSaysWhich) {
    LateModule module(QStringLiteral(AUDIO_MODULE_FILE));
    // Resolving a real entry point first proves that the module loads, so the null below can only
    // come from the unknown name.
    EXPECT_NE(module.resolve(kMakeAudioBackends), nullptr);
    EXPECT_EQ(module.resolve("noSuchEntryPoint"), nullptr);
    EXPECT_TRUE(module.failure().contains(QStringLiteral("noSuchEntryPoint")))
        << module.failure().toStdString();
}

TEST(DeferredSoundOutput, AsksForTheBackendAtItsFirstUseAndKeepsIt) {
    // FakeSoundOutput keeps a reference to the clock, so the clock is declared before it and
    // outlives it.
    const qint64 clockMs = 0;
    FakeSoundOutput real(clockMs);
    int asked = 0;
    DeferredSoundOutput sound([&] {
        ++asked;
        return &real;
    });
    int finished = 0;
    // No backend exists at this point, so the proxy has to hold the handler and pass it on once it
    // has asked for one.
    sound.setFinishedHandler([&](int, quint64) { ++finished; });
    EXPECT_EQ(asked, 0); // setting the handler needs no backend
    EXPECT_TRUE(sound.open());
    sound.halt(2);
    EXPECT_EQ(asked, 1);
    // The recorded log starts with the caller's own first command, so fetching the backend sent
    // nothing ahead of it.
    EXPECT_EQ(real.log.first(), QStringLiteral("open"));
    ASSERT_TRUE(real.finished);
    real.finished(1, 7); // the handler set before reached the backend
    EXPECT_EQ(finished, 1);
}

TEST(DeferredSoundOutput, WithoutABackendIsSilent) {
    DeferredSoundOutput sound([]() -> SoundOutput* { return nullptr; });
    const std::int16_t samples[] = {1, 2, 3};
    EXPECT_FALSE(sound.open());
    EXPECT_FALSE(sound.load(0, QStringLiteral("a.wav"), SoundKind::Wave));
    EXPECT_FALSE(sound.loadPcm(4, samples, 1, 16000));
    // 0 stands for no play started; the fake output also gives 0 for an empty channel and counts
    // real plays from 1.
    EXPECT_EQ(sound.play(0), 0u);
    EXPECT_FALSE(sound.isPlaying(0));
}

// A synthesiser that can be created at the first try and counts the attempts. Its two samples
// merely have to be non-empty, to differ from the empty speech a proxy gives without a backend.
class NamedSynthesiser final : public SpeechSynthesiser {
public:
    int created = 0;
    // The count is raised before the comparison, so the first call already gives 1 > 0, which is
    // true.
    bool create(QString&) override { return ++created > 0; }
    SpeechPcm synthesise(const QString&, const SpeechSettings&, const std::atomic<bool>&) override {
        return {{1, 2}, 1, 8000};
    }
    QString name() const override { return QStringLiteral("real"); }
};

TEST(DeferredSynthesiser, IsNamedWithoutItsBackendAndAsksForItOnce) {
    NamedSynthesiser real;
    int asked = 0;
    DeferredSynthesiser voice(
        QStringLiteral("espeak-ng"),
        [&] {
            ++asked;
            return &real;
        },
        [] { return QStringLiteral("unused"); });
    // The name comes from the constructor argument; asking the backend would have given "real".
    EXPECT_EQ(voice.name(), QStringLiteral("espeak-ng"));
    EXPECT_EQ(asked, 0);
    QString missing;
    EXPECT_TRUE(voice.create(missing));
    // The second call is answered from the first one's outcome, which is why real.created stays at
    // 1 below.
    EXPECT_TRUE(voice.create(missing));
    const std::atomic<bool> cancelled = false;
    EXPECT_FALSE(voice.synthesise(QStringLiteral("次は"), {}, cancelled).empty());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(real.created, 1);
}

TEST(DeferredSynthesiser, WithACheckOfItsOwnAsksForItsBackendOnlyToSpeak) {
    NamedSynthesiser real;
    int asked = 0;
    bool filesThere = true;
    // The fourth argument is a check that answers create() in place of the backend, so asked stays
    // 0 until something is synthesised.
    DeferredSynthesiser voice(
        QStringLiteral("Open JTalk"),
        [&] {
            ++asked;
            return &real;
        },
        [] { return QStringLiteral("unused"); },
        [&](QString& missing) {
            if (!filesThere)
                missing = QStringLiteral("open_jtalk がありません");
            return filesThere;
        });
    QString missing;
    EXPECT_TRUE(voice.create(missing));
    EXPECT_EQ(asked, 0);
    // The check reads this variable by reference and is run again at each create(), so the next
    // call sees the change instead of a remembered success.
    filesThere = false;
    EXPECT_FALSE(voice.create(missing));
    EXPECT_EQ(missing, QStringLiteral("open_jtalk がありません"));
    const std::atomic<bool> cancelled = false;
    // Synthesis does not depend on the last check: it failed just above, yet the backend is
    // fetched here and speaks.
    EXPECT_FALSE(voice.synthesise(QStringLiteral("次は"), {}, cancelled).empty());
    EXPECT_EQ(asked, 1);
}

TEST(DeferredSynthesiser, WithoutABackendCannotSpeakAndSaysWhy) {
    // The third argument supplies the text that create() hands out when the provider gives null.
    DeferredSynthesiser voice(
        QStringLiteral("espeak-ng"), []() -> SpeechSynthesiser* { return nullptr; },
        [] { return QStringLiteral("libmz70-audio.so がありません"); });
    QString missing;
    EXPECT_FALSE(voice.create(missing));
    EXPECT_EQ(missing, QStringLiteral("libmz70-audio.so がありません"));
    const std::atomic<bool> cancelled = false;
    EXPECT_TRUE(voice.synthesise(QStringLiteral("次は"), {}, cancelled).empty());
}

} // namespace
