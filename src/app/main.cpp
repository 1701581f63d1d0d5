#include "Application.h"
#include "CommandLine.h"
#include "companion/DialogCompanion.h"
#include "platform/RealPlatform.h"
#include "sound/CachedSpeechEngine.h"
#include "sound/EspeakSynthesiser.h"
#include "sound/OpenJTalkSynthesiser.h"
#include "sound/SdlSoundOutput.h"
#include "sound/ThreadPoolSynthesisRunner.h"
#include "ticket/TicketCompanion.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <cstdio>
#include <vector>

namespace {
constexpr qint64 kLargestScene = 1024 * 1024;
}

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(SIMULATOR_VERSION));
    // The user's configuration folder is named after the project, one folder per model inside.
    QApplication::setOrganizationName(QStringLiteral("mz70"));
    CommandLine commandLine;
    if (!commandLine.parse(QApplication::arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(commandLine.errorText()));
        return 2;
    }
    if (commandLine.helpAsked() || commandLine.versionAsked()) {
        const QString text = commandLine.helpAsked()
                                 ? commandLine.helpText()
                                 : QApplication::applicationName() + QLatin1Char(' ') +
                                       QApplication::applicationVersion() + QLatin1Char('\n');
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    // A scene is read whole before anything starts: a bad line refuses it.
    std::vector<Scene::Line> scene;
    if (const QString script = commandLine.options().script; !script.isEmpty()) {
        QFile file(script);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestScene) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(script),
                         file.isOpen() ? "too large for a scene" : qPrintable(file.errorString()));
            return 2;
        }
        const Scene::ReadResult read = Scene::read(QString::fromUtf8(file.readAll()));
        if (!read.ok) {
            std::fprintf(stderr, "%s:%d: %s\n", qPrintable(script), read.errorLine, qPrintable(read.error));
            return 2;
        }
        scene = read.lines;
    }
    // The program speaks Japanese: Qt's own buttons (はい, いいえ, キャンセル) too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    RealPlatform platform;
    DialogCompanion dialogs;
    TicketCompanion companion(dialogs);
    SdlSoundOutput sound(platform.platform().executable.baseName());
    // Open JTalk where its voice is found, else espeak-ng.
    OpenJTalkSynthesiser openJTalk(OpenJTalkFiles::find(QCoreApplication::applicationDirPath()));
    EspeakSynthesiser espeak;
    CachedSpeechEngine speech(sound, platform.platform().dialogs,
                              std::make_unique<ThreadPoolSynthesisRunner>(), openJTalk, &espeak);
    // The speech engine starts once the windows are on the screen.
    Application app(platform.platform(), companion, sound, speech,
                    Application::SpeechStart::AfterFirstPicture);
    QSettings preferences;
    app.setPreferences(&preferences);
    app.setStartOptions(commandLine.options());
    app.setScene(std::move(scene));
    app.start();
    return QApplication::exec();
}
