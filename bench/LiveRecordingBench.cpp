// F9 as the interface thread sees it: the time from the key to the return of the recording's
// start, the first one (the module loads) and the next ones, and the longest frame taken while
// recording. The program runs on the tests' fakes; the encoder is the real module's.
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "FakeTimers.h"
#include "app/Application.h"
#include "record/LiveRecording.h"
#include "record/RecordingLibrary.h"
#include "record/TeeSoundOutput.h"
#include "sound/NullSoundOutput.h"
#include "windows/Form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

class TimersClock final : public MonotonicClock {
public:
    explicit TimersClock(const FakeTimers& timers) : timers_(timers) {}
    std::chrono::nanoseconds now() const override { return std::chrono::milliseconds(timers_.nowMs); }

private:
    const FakeTimers& timers_;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput heard;
    TeeSoundOutput sound(heard);
    FakeSpeechEngine speech;
    Application app(fake.platform, companion, sound, speech);
    FakeTimers timers;
    TimersClock clock(timers);
    RecordingLibrary library(QStringLiteral(RECORD_MODULE_FILE));
    LiveRecording live(app.panel(), sound, library, timers, clock);
    app.start();
    app.panel().grab(); // painted once, as on a screen before anyone presses F9
    std::printf("== F9 on the interface thread (goal: under 50 ms)\n");
    for (int take = 0; take < 6; ++take) {
        const QString file = dir.filePath(QStringLiteral("live%1.mp4").arg(take));
        QString error;
        QElapsedTimer started;
        started.start();
        if (!live.start(file, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        const double startMs = started.nsecsElapsed() / 1e6;
        double longestFrameMs = 0;
        for (int frame = 0; frame < 120; ++frame) {
            QElapsedTimer step;
            step.start();
            timers.advance(1000 / LiveRecording::kFps + 1);
            longestFrameMs = std::max(longestFrameMs, step.nsecsElapsed() / 1e6);
        }
        QElapsedTimer stopped;
        stopped.start();
        live.stop(error);
        std::printf("%-6s start %6.1f ms, longest frame %5.1f ms, stop %6.1f ms\n",
                    take == 0 ? "first" : "next", startMs, longestFrameMs, stopped.nsecsElapsed() / 1e6);
    }
    return 0;
}
