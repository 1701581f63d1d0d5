#include "AccessibilityBusWarmUp.h"
#include "Application.h"
#include "CommandLine.h"
#include "FontConfigWarmUp.h"
#include "LateGtfsImport.h"
#include "LateRouteEditor.h"
#include "LateServe.h"
#include "RecordedRun.h"
#include "ServedDisplay.h"
#include "StartAnswer.h"
#include "companion/DialogCompanion.h"
#include "platform/JoinedThread.h"
#include "platform/LateModule.h"
#include "platform/RealPlatform.h"
#include "platform/SettingsLocation.h"
#include "platform/SettingsWriter.h"
#include "platform/UiLanguage.h"
#include "record/LiveRecording.h"
#include "record/RecordingLibrary.h"
#include "record/TakeCredits.h"
#include "record/TeeSoundOutput.h"
#include "record/VideoFile.h"
#include "settings/Options.h"
#include "sound/CachedSpeechEngine.h"
#include "sound/LateAudio.h"
#include "sound/ThreadPoolSynthesisRunner.h"
#include "ticket/TicketCompanion.h"
#include "windows/Form1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// Prints the answer and gives its exit code.
int print(const StartAnswer& answer) {
    std::fputs(qPrintable(answer.out), stdout);
    std::fputs(qPrintable(answer.err), stderr);
    return answer.exitCode;
}
// A take needs no screen: without one it draws on the offscreen platform.
void drawOffscreenForATakeWithoutScreen(int argc, char** argv) {
    const bool take = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::strcmp(a, "--record") == 0 || std::strncmp(a, "--record=", 9) == 0;
    });
    if (take && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
// A recording of the live display goes to the user's videos folder, named by its start.
QString liveRecordingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}
QString liveRecordingPath() {
    const QDir folder(liveRecordingsFolder());
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(QApplication::applicationName() +
                           QDateTime::currentDateTime().toString(QStringLiteral(" yyyy-MM-dd HH.mm.ss")) +
                           QStringLiteral(".mp4"));
}
// The language of the program's words: --lang, else the user's choice, else the system's.
UiLanguage startLanguage(const QStringList& arguments) {
    const QSettings preferences;
    return uilanguage::choose(QLocale::system().uiLanguages(), uilanguage::kept(preferences),
                              uilanguage::fromCode(uilanguage::commandLineCode(arguments)));
}
} // namespace

int main(int argc, char** argv) {
    drawOffscreenForATakeWithoutScreen(argc, argv);
    // The user's configuration folder is named after the project, one folder per model inside.
    QCoreApplication::setOrganizationName(QStringLiteral("mz70"));
    // Help, version and refusals need no window system: they are answered before it is opened,
    // by an application object without one, which their translations need. The language is
    // chosen there once, for the windows too.
    UiLanguage language = UiLanguage::Japanese;
    {
        QCoreApplication withoutWindows(argc, argv);
        const QStringList arguments = QCoreApplication::arguments();
        language = startLanguage(arguments);
        const UiTranslators words(language);
        const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        if (const auto answer = answerBeforeStart(arguments, QStringLiteral(SIMULATOR_VERSION),
                                                  scenesGuideFor(QFileInfo(executable).path())))
            return print(*answer);
    }
    const FontConfigWarmUp fonts; // while the window system opens
    QApplication qtApp(argc, argv);
    const AccessibilityBusWarmUp bus; // while the windows are built
    QApplication::setApplicationVersion(QStringLiteral(SIMULATOR_VERSION));
    // The program's words and Qt's own buttons (はい, いいえ, キャンセル) in the user's language.
    const UiTranslators words(language);
    // Again without Qt's own options, which only the application object knows.
    const QString scenesGuide = scenesGuideFor(QCoreApplication::applicationDirPath());
    if (const auto answer = answerBeforeStart(QApplication::arguments(), QApplication::applicationVersion(),
                                              scenesGuide, QtOptions::TakenOut))
        return print(*answer);
    CommandLine commandLine(scenesGuide);
    if (!commandLine.parse(QApplication::arguments())) { // answered above; never started half-read
        std::fprintf(stderr, "%s\n",
                     qPrintable(refusal(QApplication::applicationName(), commandLine.errorText())));
        return 2;
    }
    if (const std::optional<int> screen = commandLine.options().screen) {
        QStringList names;
        for (const QScreen* s : QGuiApplication::screens())
            names.push_back(s->name());
        if (const QString warning = screenWarning(QApplication::applicationName(), *screen, names);
            !warning.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(warning));
    }
    // A scene is read whole before anything starts: a bad line refuses it.
    std::vector<Scene::Line> scene;
    if (const QString script = commandLine.options().script; !script.isEmpty()) {
        const Scene::ReadResult read = Scene::load(script);
        if (!read.ok) {
            if (read.errorLine > 0)
                std::fprintf(stderr, "%s:%d: %s\n", qPrintable(script), read.errorLine,
                             qPrintable(read.error));
            else
                std::fprintf(stderr, "%s: %s\n", qPrintable(script), qPrintable(read.error));
            return 2;
        }
        scene = read.lines;
    }
    // A killed take's file, playable up to where it stopped, goes to its name before the next.
    if (!commandLine.options().record.isEmpty())
        VideoFile::sweepStale(QFileInfo(commandLine.options().record).path());
    if (QString message; !commandLine.options().record.isEmpty() &&
                         !checkRecordingTarget(commandLine.options().record, message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 2;
    }
    // Installed, the program works in the user's routes folder, where imported routes can be written;
    // the scene was read from the folder it was named in.
    QString routesProblem;
    SettingsLocation::enterRoutesFolder(QCoreApplication::applicationDirPath(),
                                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                        &routesProblem);
    if (!routesProblem.isEmpty())
        std::fprintf(stderr, "%s: warning: %s\n", qPrintable(QApplication::applicationName()),
                     qPrintable(routesProblem));
    RealPlatform platform;
    CompanionLibrary library;
    DialogCompanion dialogs;
    TicketCompanion plugins;
    Companion companion(library, dialogs, plugins);
    // The mixer and the voices come from the audio module, which loads on a worker at the first
    // press; a sound wanted before it is there waits for it.
    const QString folder = QCoreApplication::applicationDirPath();
    LateAudio audio(folder, platform.platform().executable.baseName());
    if (!commandLine.options().record.isEmpty()) {
        RecordingLibrary recording(RecordingLibrary::findModule(folder));
        RecordedRun take(platform.platform(), companion, audio.openJTalk(), &audio.espeak(), recording);
        return take.run(commandLine.options(), std::move(scene));
    }
    TeeSoundOutput heard(audio.sound()); // a recording of the live display hears it too
    CachedSpeechEngine speech(heard, platform.platform().dialogs,
                              std::make_unique<ThreadPoolSynthesisRunner>(), audio.openJTalk(),
                              &audio.espeak());
    Application app(platform.platform(), companion, heard, speech,
                    Application::SpeechStart::AfterFirstPicture);
    RecordingLibrary recording(RecordingLibrary::findModule(folder));
    QtTimers recordingTimers;
    ElapsedTimerClock recordingClock;
    LiveRecording live(app.panel(), heard, recording, recordingTimers, recordingClock);
    app.setRecordingSwitch([&live](bool on, QString& error, QString& video) {
        const bool done = on ? live.start(liveRecordingPath(), error) : live.stop(error);
        video = live.path();
        return done;
    });
    live.setFailureHandler([&app] { app.setRecording(false); }); // which says why
    app.setNotices([](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
    live.setCredits([&app, &speech] {
        const SpeechSynthesiser* speaking = speech.synthesiser();
        return TakeCredits::tags(speaking ? speaking->credit() : QString(),
                                 TakeCredits::sourcesOf(app.optionStore().read<FolderInfo>().FareFolder,
                                                        {app.route().RouteFileNo}));
    });
    // What a killed recording left, off the interface thread.
    JoinedThread sweep;
    sweep.start([folder = liveRecordingsFolder()] { VideoFile::sweepStale(folder); });
    app.setLateAudio(audio);
    LateModule gtfsImport(LateModule::find(folder, QStringLiteral(GTFS_MODULE_NAME)));
    app.setGtfsImportDialogs(gtfsImportFrom(gtfsImport));
    LateModule routeEditor(LateModule::find(folder, QStringLiteral(EDITOR_MODULE_NAME)));
    app.setRouteEditors(routeEditorsFrom(routeEditor, platform.platform().messages));
    app.setRouteLists(routeListsFrom(routeEditor, platform.platform().messages));
    app.setKeySender(keySenderFrom(routeEditor));
    QSettings preferences;
    // Ends before the program does, the last zoom written.
    SettingsWriter preferenceWrites(preferences.fileName(), preferences.format());
    app.setPreferences(&preferences, &preferenceWrites);
    app.setStartOptions(commandLine.options());
    app.setScene(std::move(scene));
    app.start();
    // Serving, when asked for, from its module; the lines on standard error say where.
    LateModule serveModule(LateModule::find(folder, QStringLiteral(SERVE_MODULE_NAME)));
    QtTimers serveTimers;
    std::unique_ptr<ServedDisplay> served;
    if (const std::optional<StartOptions::Serve> serve = serveChoice(commandLine.options(), preferences)) {
        QString error;
        std::unique_ptr<DisplayServer> server = displayServerFrom(serveModule, error);
        if (server) {
            served = std::make_unique<ServedDisplay>(app, serveTimers, std::move(server));
            const QHostAddress address(serve->address);
            if (served->listen({address, serve->port, fixedServeToken(preferences), app.panel().panelShape()},
                               error)) {
                std::fputs(qPrintable(servingLines(address, served->port(), served->token())), stderr);
                served->follow();
            } else {
                error = QCoreApplication::translate("CommandLine", "cannot serve on %1 port %2: %3")
                            .arg(serve->address)
                            .arg(serve->port)
                            .arg(error);
                served.reset();
            }
        }
        if (!served) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return QApplication::exec();
}
