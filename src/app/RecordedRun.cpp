/*
 * Plays the program through once on a virtual clock and writes its picture and sound to a video
 * file. The run refuses a scene whose known length passes the limit, loads the recording backends,
 * then builds an application of its own whose timers and sound share one VirtualTime, and lets
 * OfflineTake make frames until the hands-free run ends. A scene's length is estimated beforehand,
 * an auto run's only once it is going, so the limit is checked in two places. The exit status is 2
 * for a take refused as too long and 1 for other failures or a take cut at the limit.
 */
#include "RecordedRun.h"

#include "Application.h"
#include "HandsFree.h"
#include "controls/ChimeiCtlB.h"
#include "platform/Platform.h"
#include "record/ImmediateSynthesisRunner.h"
#include "record/OfflineTake.h"
#include "record/PanelCamera.h"
#include "record/RecordingLibrary.h"
#include "record/TakeCredits.h"
#include "record/TimelineSoundOutput.h"
#include "record/VideoFile.h"
#include "record/VirtualTime.h"
#include "settings/Options.h"
#include "sound/CachedSpeechEngine.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// Applies only when the start options give no quality.
constexpr int kDefaultQuality = 23;

// The length of a scene as far as it can be known beforehand: its waits and its lamp tests.
std::int64_t expectedMs(const std::vector<Scene::Line>& scene) {
    std::int64_t ms = 0;
    for (const Scene::Line& line : scene)
        ms += line.command.plannedMs;
    return ms;
}

QString clockText(std::int64_t frames, int fps) {
    // Adding half a second's worth of frames rounds to the nearest second: at 30 fps, 44 frames
    // give 1 second and 45 give 2.
    const std::int64_t seconds = (frames + fps / 2) / fps;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The routes the take sets: the start's and the scene's.
QStringList routesSet(const StartOptions& options, const std::vector<Scene::Line>& scene) {
    QStringList routes;
    if (!options.route.isEmpty())
        routes.push_back(options.route);
    // Only a line whose first word is route and which has a word after it counts. A route set
    // twice is listed twice.
    for (const Scene::Line& line : scene)
        if (const QStringList& words = line.command.words;
            words.size() >= 2 && words.front() == QLatin1String("route"))
            routes.push_back(words[1]);
    return routes;
}

} // namespace

QString takeLengthLine(std::int64_t frames, int fps) {
    return QCoreApplication::translate("RecordedRun", "%1 of video (%2 frames)")
        .arg(clockText(frames, fps))
        .arg(frames);
}

QString takeTooLongLine(std::int64_t frames, int fps, int maxMinutes) {
    return QCoreApplication::translate("RecordedRun",
                                       "%1 of video is longer than --max-length %2 (minutes); give a larger "
                                       "--max-length to record it.")
        .arg(clockText(frames, fps))
        .arg(maxMinutes);
}

bool checkRecordingTarget(const QString& path, QString& message) {
    // The run later takes the container of this path without testing it, so this check must have
    // passed before a take is started.
    if (!VideoFile::containerOf(path)) {
        message = QCoreApplication::translate("RecordedRun",
                                              "%1: unknown video format; the file name ends in one of %2.")
                      .arg(path, VideoFile::extensions());
        return false;
    }
    QString why;
    if (!VideoFile::writable(path, why)) {
        message = QCoreApplication::translate("RecordedRun", "%1: cannot be written (%2)").arg(path, why);
        return false;
    }
    return true;
}

int RecordedRun::run(const StartOptions& options, std::vector<Scene::Line> scene) {
    // Each line is led by the video's path; with messages null the run says nothing.
    const auto say = [this, &options](const QString& what) {
        if (messages)
            std::fprintf(messages, "%s: %s\n", qPrintable(options.record), qPrintable(what));
    };
    // Widened to 64 bits before multiplying, so that a large number of minutes does not overflow
    // an int.
    const std::int64_t mostFrames = std::int64_t(options.maxLengthMinutes) * 60 * options.fps;
    // Zero stands for a length not known, which skips both the check and the printed line.
    // Otherwise the division rounds down and one frame is added: 2500 ms at 30 fps gives 75 + 1 =
    // 76 frames.
    const std::int64_t expectedFrames = scene.empty() ? 0 : expectedMs(scene) * options.fps / 1000 + 1;
    if (expectedFrames > 0) {
        if (expectedFrames > mostFrames) {
            say(takeTooLongLine(expectedFrames, options.fps, options.maxLengthMinutes));
            return 2;
        }
        say(takeLengthLine(expectedFrames, options.fps));
    }
    // Gathered now because the scene is moved into the application further down, and the credits
    // need its routes after that.
    const QStringList routes = routesSet(options, scene);
    QString error;
    if (!library.load(error)) {
        say(QCoreApplication::translate("RecordedRun", "recording needs its module (%1).").arg(error));
        return 1;
    }
    RecordingBackends& backends = library.backends();
    VirtualTime time(QDateTime::currentDateTime());
    // A copy of the platform with only the pauses and the wall clock exchanged for the take's; the
    // messages, files, screen and dialogs stay those of the caller's platform.
    Platform takePlatform{platform.messages,   time,           time.wallClock(),
                          platform.executable, platform.files, platform.screen,
                          platform.dialogs};
    TimelineSoundOutput sound(time, *backends.decoder);
    CachedSpeechEngine speech(sound, platform.dialogs, std::make_unique<ImmediateSynthesisRunner>(), voice,
                              fallbackVoice);
    Application app(takePlatform, companion, sound, speech, Application::SpeechStart::AtLoad);
    app.setTimers(time);
    app.setStartOptions(options);
    app.setScene(std::move(scene));
    app.setSettingsSavedAtEnd(false);
    ChimeiCtl_B& stopName = app.panel().stopNameDisplay();
    // The scrolling stop name reads the take's clock and is moved on by the before-frame hook
    // below, so its scroll keeps step with the frames and not with how fast they are made.
    stopName.useClock(time.steadyClock());
    if (prepare)
        prepare(app);
    app.start();

    PanelCamera camera(app.panel(), options.recordControlPanel ? &app.controlPanel() : nullptr);
    const SpeechSynthesiser* speaking = speech.synthesiser();
    // With no synthesiser chosen the speech credit is an empty string; the sources are looked up
    // in the fare folder for the routes gathered above.
    const std::vector<VideoTag> credits =
        TakeCredits::tags(speaking ? speaking->credit() : QString(),
                          TakeCredits::sourcesOf(app.optionStore().read<FolderInfo>().FareFolder, routes));
    OfflineTake take(time, sound, camera, *backends.encoder,
                     {options.record, *VideoFile::containerOf(options.record), options.fps,
                      options.quality.value_or(kDefaultQuality), credits, mostFrames});
    take.setBeforeFrame([&stopName] { stopName.advanceScroll(); });
    take.setFrameWatcher(frameWatcher);
    take.setProgress(messages, expectedFrames);
    // An auto run's length is known once it starts, with the route's stops and times.
    bool autoRunMeasured = false;
    bool tooLong = false;
    // Tells the take whether to go on. It also measures an auto run the first time it is seen
    // running, since its remaining time cannot be asked for earlier.
    const auto running = [&] {
        const AutoRun& autoRun = app.handsFree().autoRun();
        if (!autoRunMeasured && autoRun.running()) {
            autoRunMeasured = true;
            // Frames already made count towards the limit: 90 frames made and 60000 ms left at 30
            // fps give 90 + 1800 + 1 = 1891.
            const std::int64_t frames = take.frames() + autoRun.remainingMs() * options.fps / 1000 + 1;
            if (frames > mostFrames) {
                take.abandon(takeTooLongLine(frames, options.fps, options.maxLengthMinutes));
                // Remembered so that the failed run ends with status 2, as a scene refused
                // beforehand does, and not with the general 1.
                tooLong = true;
                return false;
            }
            say(takeLengthLine(frames, options.fps));
            // The larger figure is kept, as a scene may go on longer than the auto run it started.
            take.setProgress(messages, std::max(frames, expectedFrames));
        }
        return app.handsFree().running();
    };
    if (!take.run(running)) {
        say(take.error());
        return tooLong ? 2 : 1;
    }
    if (take.cutShort()) {
        say(QCoreApplication::translate("RecordedRun",
                                        "the take reached --max-length %1 (minutes) and ends there.")
                .arg(options.maxLengthMinutes));
        return 1;
    }
    // The take stands up to the fault that ended its scene; the fault has been told.
    return app.handsFree().sceneFault().isEmpty() ? 0 : 1;
}
