#include "ChimeiCtlB.h"
#include "GlyphFaces.h"
#include "MonotonicClock.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;

// Time that moves only when the benchmark moves it.
class SteppedClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds t{};
    std::chrono::nanoseconds now() const override { return t; }
};

const QString kTwentyCells = QStringLiteral("市立総合病院前北口停留所東行き乗り場前");

void BM_SetChimeiTwentyCharacters(benchmark::State& state) {
    SteppedClock clock;
    ChimeiCtl_B display{clock};
    display.setFontMode(static_cast<qint16>(state.range(0)));
    for (auto _ : state)
        display.SetChimei(kTwentyCells);
    benchmark::DoNotOptimize(display.strip().constBits());
}
BENCHMARK(BM_SetChimeiTwentyCharacters)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// One frame of the scroll: the passes of 16.7 ms, and optionally its repaint.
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
