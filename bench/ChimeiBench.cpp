#include "controls/ChimeiCtlB.h"
#include "controls/GlyphFaces.h"
#include "platform/MonotonicClock.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace std::chrono_literals;

// Time that moves only when the benchmark moves it.
class SteppedClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds t{};
    std::chrono::nanoseconds now() const override { return t; }
};

const QString kTwentyCells = QStringLiteral("市立総合病院前北口停留所東行き乗り場前町");

// The longest name a fare file holds: 65,535 bytes, a different one for each parity.
QString longestName(int parity) {
    QString name;
    while (name.size() < 32767)
        name += kTwentyCells;
    name.truncate(32767);
    name[0] = parity ? u'東' : u'西';
    return name + QStringLiteral("A");
}

// Two names of the length asked for, shown by turns as stepping from stop to stop does.
std::array<QString, 2> namesOf(int bytes) {
    if (bytes > 40)
        return {longestName(0), longestName(1)};
    return {kTwentyCells, QStringLiteral("西") + kTwentyCells.mid(1)};
}

// Small blocks and large (mapped) ones: a whole strip image is of the second kind.
std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// SetChimei alone; the strip's cells are drawn as they come into the window.
void BM_SetChimei(benchmark::State& state) {
    SteppedClock clock;
    ChimeiCtl_B display{clock};
    display.setFontMode(0);
    const auto names = namesOf(static_cast<int>(state.range(0)));
    display.SetChimei(names[1]);
    std::size_t i = 0;
    for (auto _ : state)
        display.SetChimei(names[++i % 2]);
    // What a name costs the display beyond its text, measured once.
    display.SetChimei(QString());
    const std::size_t before = heapInUse();
    display.SetChimei(names[0]);
    state.counters["heap_kB"] = (static_cast<double>(heapInUse()) - static_cast<double>(before)) / 1024;
    // The most it ever holds: the whole name read, as at the end of its first pass.
    benchmark::DoNotOptimize(display.stripHeight());
    state.counters["heap_kB_read"] = (static_cast<double>(heapInUse()) - static_cast<double>(before)) / 1024;
}
BENCHMARK(BM_SetChimei)->Arg(40)->Arg(65535)->ArgNames({"bytes"})->Unit(benchmark::kMicrosecond);

// One frame of the scroll with the window full of cells: the passes of 16.7 ms and the repaint.
void BM_ScrollFrame(benchmark::State& state) {
    SteppedClock clock;
    ChimeiCtl_B display{clock};
    display.setScrollStartWait(0);
    display.SetChimei(namesOf(static_cast<int>(state.range(0)))[0]);
    display.advanceScroll();
    clock.t += 2s; // 500 pixels in: the window is full
    display.advanceScroll();
    QImage frame(display.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        clock.t += 16667us;
        display.advanceScroll();
        display.render(&frame);
    }
    benchmark::DoNotOptimize(frame.constBits());
}
BENCHMARK(BM_ScrollFrame)->Arg(40)->Arg(65535)->ArgNames({"bytes"})->Unit(benchmark::kMicrosecond);

// One frame of the scroll without its repaint, and with it, over a whole cycle.
void BM_ScrollTick(benchmark::State& state) {
    SteppedClock clock;
    ChimeiCtl_B display{clock};
    display.setScrollStartWait(0);
    display.SetChimei(kTwentyCells);
    display.advanceScroll();
    const bool paint = state.range(0) != 0;
    QImage frame(display.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        clock.t += 16667us;
        display.advanceScroll();
        if (paint)
            display.render(&frame);
    }
    benchmark::DoNotOptimize(display.stripTop());
}
BENCHMARK(BM_ScrollTick)->Arg(0)->Arg(1)->ArgNames({"paint"});

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installGlyphFaceSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
