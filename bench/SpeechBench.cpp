#include "EspeakSpeechEngine.h"
#include "ModalDialogs.h"
#include "NullSoundOutput.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

class NoDialogs final : public ModalDialogs {
public:
    int exec(QDialog&) override { return 0; }
};

// The longest announcement of the sample routes, and a short one; the synthesis holds the
// user-interface thread.
const QString kLongKana =
    QStringLiteral("このバスは、ちきゅうみさきだんちゆきです。次は、ひがしまちちゅうおうです。");
const QString kShortKana = QStringLiteral("つぎは、えきまえです。");

void BM_Synthesise(benchmark::State& state, const QString& text) {
    NullSoundOutput output;
    NoDialogs dialogs;
    EspeakSpeechEngine engine{output, dialogs};
    if (!engine.create()) {
        state.SkipWithError("no Japanese voice");
        return;
    }
    std::size_t samples = 0;
    for (auto _ : state)
        samples = engine.synthesise(text).size();
    state.counters["speech_s"] = static_cast<double>(samples) / engine.sampleRate();
}
BENCHMARK_CAPTURE(BM_Synthesise, Long, kLongKana)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesise, Short, kShortKana)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
