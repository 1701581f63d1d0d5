// The simulator as main() builds it, with a long stop name scrolling on its panel: after a
// second to settle, prints the CPU time used and the frames the stop-name display showed in
// the given number of seconds, for comparison with the reference strip.
//
// usage: scroll_probe SECONDS [--idle]   (--idle: no name, the program left alone)

#include "app/Application.h"
#include "companion/DialogCompanion.h"
#include "controls/ChimeiCtlB.h"
#include "platform/RealPlatform.h"
#include "sound/CachedSpeechEngine.h"
#include "sound/EspeakSynthesiser.h"
#include "sound/OpenJTalkSynthesiser.h"
#include "sound/SdlSoundOutput.h"
#include "sound/ThreadPoolSynthesisRunner.h"
#include "ticket/TicketCompanion.h"
#include "windows/Form1.h"

#include "CpuSeconds.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    RealPlatform platform;
    DialogCompanion dialogs;
    TicketCompanion companion(dialogs);
    SdlSoundOutput sound(platform.platform().executable.baseName());
    OpenJTalkSynthesiser openJTalk(OpenJTalkFiles::find(QCoreApplication::applicationDirPath()));
    EspeakSynthesiser espeak;
    CachedSpeechEngine speech(sound, platform.platform().dialogs,
                              std::make_unique<ThreadPoolSynthesisRunner>(), openJTalk, &espeak);
    Application app(platform.platform(), companion, sound, speech);
    app.start();

    ChimeiCtl_B& display = app.panel().stopNameDisplay();
    int frames = 0;
    QObject::connect(&display, &ChimeiCtl_B::frameShown, [&frames] { ++frames; });
    // Always moving, at the speed the panel starts with; a cycle of this name takes about
    // four seconds, the last fifth of it with the strip above the window.
    display.setScrollStartWait(0);
    if (argc < 3 || QByteArray(argv[2]) != "--idle")
        display.SetChimei(QStringLiteral("市立総合病院前北口停留所東行き乗り場前町"));
    QTimer::singleShot(1000, &qtApp, [&] {
        const double cpu = cpuSeconds();
        const int framesBefore = frames;
        QTimer::singleShot(seconds * 1000, &qtApp, [&, cpu, framesBefore] {
            std::printf("cpu_s %.3f frames %d seconds %d\n", cpuSeconds() - cpu, frames - framesBefore,
                        seconds);
            QApplication::exit(0);
        });
    });
    return QApplication::exec();
}
