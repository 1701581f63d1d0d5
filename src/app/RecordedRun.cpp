#include "RecordedRun.h"

#include "Application.h"
#include "HandsFree.h"
#include "controls/ChimeiCtlB.h"
#include "platform/Platform.h"
#include "record/ImmediateSynthesisRunner.h"
#include "record/OfflineTake.h"
#include "record/PanelCamera.h"
#include "record/RecordingLibrary.h"
#include "record/TimelineSoundOutput.h"
#include "record/VideoFile.h"
#include "record/VirtualTime.h"
#include "sound/CachedSpeechEngine.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QDateTime>

namespace {

constexpr int kDefaultQuality = 23;

// The length of a scene as far as it can be known beforehand: its waits and its lamp tests.
std::int64_t expectedMs(const std::vector<Scene::Line>& scene) {
    std::int64_t ms = 0;
    for (const Scene::Line& line : scene)
        ms += line.command.plannedMs;
    return ms;
}

} // namespace

bool checkRecordingTarget(const QString& path, QString& message) {
    if (!VideoFile::containerOf(path)) {
        message = QStringLiteral("%1: unknown video format; the file name ends in one of %2.")
                      .arg(path, VideoFile::extensions());
        return false;
    }
    QString why;
    if (!VideoFile::writable(path, why)) {
        message = QStringLiteral("%1: cannot be written (%2).").arg(path, why);
        return false;
    }
    return true;
}

int RecordedRun::run(const StartOptions& options, std::vector<Scene::Line> scene) {
    const auto say = [this, &options](const QString& what) {
        if (messages)
            std::fprintf(messages, "%s: %s\n", qPrintable(options.record), qPrintable(what));
    };
    QString error;
    if (!library.load(error)) {
        say(QStringLiteral("recording needs its module (%1).").arg(error));
        return 1;
    }
    RecordingBackends& backends = library.backends();
    VirtualTime time(QDateTime::currentDateTime());
    Platform takePlatform{platform.messages,   time,           time.wallClock(),
                          platform.executable, platform.files, platform.screen,
                          platform.dialogs};
    TimelineSoundOutput sound(time, *backends.decoder);
    CachedSpeechEngine speech(sound, platform.dialogs, std::make_unique<ImmediateSynthesisRunner>(), voice,
                              fallbackVoice);
    const std::int64_t expectedFrames = scene.empty() ? 0 : expectedMs(scene) * options.fps / 1000 + 1;
    Application app(takePlatform, companion, sound, speech, Application::SpeechStart::AtLoad);
    app.setTimers(time);
    app.setStartOptions(options);
    app.setScene(std::move(scene));
    app.setSettingsSavedAtEnd(false);
    ChimeiCtl_B& stopName = app.panel().stopNameDisplay();
    stopName.useClock(time.steadyClock());
    if (prepare)
        prepare(app);
    app.start();

    PanelCamera camera(app.panel(), options.recordControlPanel ? &app.controlPanel() : nullptr);
    OfflineTake take(time, sound, camera, *backends.encoder,
                     {options.record, *VideoFile::containerOf(options.record), options.fps,
                      options.quality.value_or(kDefaultQuality)});
    take.setBeforeFrame([&stopName] { stopName.advanceScroll(); });
    take.setFrameWatcher(frameWatcher);
    take.setProgress(messages, expectedFrames);
    if (!take.run([&app] { return app.handsFree().running(); })) {
        say(take.error());
        return 1;
    }
    // The take stands up to the fault that ended its scene; the fault has been told.
    return app.handsFree().sceneFault().isEmpty() ? 0 : 1;
}
