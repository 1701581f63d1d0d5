// The cost of serving the display: the panel's scroll with the display served to none and to four
// viewers (against not serving), measured on the interface thread, and how long a frame takes from
// the panel to a viewer on this machine.
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "FakeTimers.h"
#include "Fixtures.h"
#include "app/Application.h"
#include "app/ServedDisplay.h"
#include "controls/ChimeiCtlB.h"
#include "platform/MonotonicClock.h"
#include "serve/ThreadedDisplayServer.h"
#include "settings/FolderPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QWebSocket>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

class SteppedClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds t{};
    std::chrono::nanoseconds now() const override { return t; }
};

// Viewers of the live picture on a thread of their own, as browsers would be outside the program.
class Viewers {
public:
    Viewers(quint16 port, int count) {
        home_.moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            &home_,
            [this, port, count] {
                for (int i = 0; i < count; ++i) {
                    auto socket = std::make_unique<QWebSocket>();
                    QObject::connect(socket.get(), &QWebSocket::binaryMessageReceived,
                                     [this] { received(); });
                    socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port)));
                    sockets_.push_back(std::move(socket));
                }
            },
            Qt::BlockingQueuedConnection);
        // Each has the whole picture before the measuring starts.
        waitFor(count);
    }
    ~Viewers() {
        QMetaObject::invokeMethod(
            &home_, [this] { sockets_.clear(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    // Until that many messages have come in all, at most the time given; when the last came.
    std::optional<Steady::time_point> waitFor(long messages, std::chrono::milliseconds most = 1s) {
        std::unique_lock lock(mutex_);
        if (!arrived_.wait_for(lock, most, [&] { return messages_ >= messages; }))
            return std::nullopt;
        return last_;
    }
    long messages() {
        std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    void received() {
        std::lock_guard lock(mutex_);
        ++messages_;
        last_ = Steady::now();
        arrived_.notify_all();
    }

    QThread thread_;
    QObject home_;
    std::vector<std::unique_ptr<QWebSocket>> sockets_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    long messages_ = 0;
    Steady::time_point last_;
};

// The program on fakes with a stop whose long name scrolls, the stop-name display on a clock the
// benchmark moves; served when asked.
class ScrollingPanel {
public:
    explicit ScrollingPanel(bool served) {
        std::vector<FareRow> rows = makeRoute(2);
        rows[0].StopName = QStringLiteral("市立総合病院前北口停留所東行き乗り場前町西南北口停留所");
        writeFile(dir.filePath(QStringLiteral("12.hy3")), fareFileBytes(rows));
        app.start();
        app.options().folderPage().Text2[0]->setText(dir.path());
        ChimeiCtl_B& names = app.panel().stopNameDisplay();
        names.useClock(clock);
        names.setScrollStartWait(0);
        for (int key : {10, 1, 2})
            app.controlPanel().press(frmCtl::keypadKey(key));
        app.controlPanel().press(frmCtl::Control::ResetKeys);
        QCoreApplication::processEvents();
        if (served) {
            served_.emplace(app, timers, std::make_unique<ThreadedDisplayServer>());
            QString error;
            if (!served_->listen({QHostAddress::LocalHost, 0, {}, app.panel().panelShape()}, error))
                qFatal("cannot serve: %s", qPrintable(error));
            served_->follow();
        }
        frame(); // the scroll under way
        frame();
    }
    quint16 port() const { return served_ ? served_->port() : 0; }
    // One frame of the scroll as the event loop gives it: the step and what it paints.
    void frame() {
        clock.t += 16667us;
        app.panel().stopNameDisplay().advanceScroll();
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;
    SteppedClock clock;
    FakeTimers timers;
    Application app{fake.platform, companion, sound, speech};
    std::optional<ServedDisplay> served_;
};

// A frame that changes no dot sends nothing; one that does reaches a viewer long before this.
constexpr auto kNoMessage = 100ms;

// viewers: -1 not served, else served to that many. Frames come 60 a second, as on the screen; the
// CPU time is the interface thread's, per frame (the waits between frames cost it nothing, and
// what the event loop runs meanwhile is counted in all three alike).
void BM_ScrollServed(benchmark::State& state) {
    const int viewers = static_cast<int>(state.range(0));
    ScrollingPanel panel(viewers >= 0);
    std::optional<Viewers> watching;
    if (viewers > 0)
        watching.emplace(panel.port(), viewers);
    const long before = watching ? watching->messages() : 0;
    Steady::time_point next = Steady::now();
    for (auto _ : state) {
        next += 16667us;
        std::this_thread::sleep_until(next);
        panel.frame();
    }
    if (watching)
        state.counters["messages_per_frame"] = static_cast<double>(watching->messages() - before) /
                                               static_cast<double>(state.iterations()) / viewers;
}
BENCHMARK(BM_ScrollServed)
    ->Arg(-1)
    ->Arg(0)
    ->Arg(4)
    ->ArgNames({"viewers"})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

// From a scroll frame on the panel to its message at a viewer on this machine.
void BM_FrameToViewer(benchmark::State& state) {
    ScrollingPanel panel(true);
    Viewers viewer(panel.port(), 1);
    std::vector<double> ms;
    for (auto _ : state) {
        const long seen = viewer.messages();
        const Steady::time_point drawn = Steady::now();
        panel.frame();
        const std::optional<Steady::time_point> arrived = viewer.waitFor(seen + 1, kNoMessage);
        if (!arrived)
            continue; // the step moved no dot
        ms.push_back(std::chrono::duration<double, std::milli>(*arrived - drawn).count());
    }
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["mean_ms"] = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["worst_ms"] = ms.back();
    state.counters["frames"] = static_cast<double>(ms.size());
}
BENCHMARK(BM_FrameToViewer)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
