/*
 * Times speech synthesis alone, for two synthesisers on a short and a long text, and then the
 * whole path from a speak request to playing samples, with the text cached and not cached. The
 * synthesis benchmarks share one timing routine, which skips a benchmark when its synthesiser
 * cannot be created. The other two build output, synthesiser, thread pool and cached engine
 * afresh, and pump the event loop while they wait for a worker.
 */
#include "platform/ModalDialogs.h"
#include "sound/CachedSpeechEngine.h"
#include "sound/EspeakSynthesiser.h"
#include "sound/OpenJTalkSynthesiser.h"
#include "sound/SdlSoundOutput.h"
#include "sound/ThreadPoolSynthesisRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>

namespace {

// Answers a dialog at once with 0, the value of QDialog::Rejected, so that no run waits for a
// user.
class NoDialogs final : public ModalDialogs {
public:
    int exec(QDialog&) override { return 0; }
};

// The longest announcement of the sample routes, and a short one.
const QString kLong = QStringLiteral("このバスは、地球岬団地ゆきです。次は、東町中央です。");
const QString kShort = QStringLiteral("次は、駅前です。");
const std::atomic<bool> kGoOn{false};

EspeakSynthesiser& espeak() {
    static EspeakSynthesiser synthesiser; // espeak-ng: one per process
    return synthesiser;
}

OpenJTalkSynthesiser openJTalk() {
    OpenJTalkFiles files = OpenJTalkFiles::find({});
    files.voice = QStringLiteral(HTS_VOICE_FILE);
    // An empty macro keeps the dictionary that find() chose.
    if (!QStringLiteral(JTALK_DICTIONARY_DIR).isEmpty())
        files.dictionary = QStringLiteral(JTALK_DICTIONARY_DIR); // the program's own
    return OpenJTalkSynthesiser(files);
}

void synthesise(benchmark::State& state, SpeechSynthesiser& synthesiser, const QString& text) {
    QString missing;
    // Created ahead of the loop, so that the set-up is not part of the measured time.
    if (!synthesiser.create(missing)) {
        state.SkipWithError(missing.toStdString().c_str());
        return;
    }
    SpeechPcm pcm;
    for (auto _ : state)
        pcm = synthesiser.synthesise(text, {}, kGoOn);
    // Length of the speech made, to set against the time taken: 96000 samples at 48000 Hz give
    // 2.0. A rate of 0 reports 0 instead of dividing by it.
    state.counters["speech_s"] = pcm.rate > 0 ? double(pcm.samples.size()) / pcm.rate : 0.0;
}

void BM_Espeak(benchmark::State& state, const QString& text) {
    synthesise(state, espeak(), text);
}
void BM_OpenJTalk(benchmark::State& state, const QString& text) {
    OpenJTalkSynthesiser synthesiser = openJTalk();
    synthesise(state, synthesiser, text);
}
BENCHMARK_CAPTURE(BM_Espeak, Short, kShort)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Espeak, Long, kLong)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenJTalk, Short, kShort)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenJTalk, Long, kLong)->Unit(benchmark::kMillisecond);

// 送り with the announcement prepared in advance: from the speak request until the samples are
// playing on SDL's mixer (its dummy driver here). The device adds its buffer on top (1024 frames,
// about 23 ms at 44.1 kHz).
void BM_PressToPlayWarm(benchmark::State& state) {
    // Set before the output opens, because SDL picks its driver when audio is initialised.
    qputenv("SDL_AUDIODRIVER", "dummy");
    SdlSoundOutput output(QStringLiteral("speech_bench"));
    NoDialogs dialogs;
    OpenJTalkSynthesiser synthesiser = openJTalk();
    EspeakSynthesiser& fallback = espeak();
    // Declared last and so destroyed first, while the output, dialogs and synthesisers it was
    // given still exist.
    CachedSpeechEngine engine(output, dialogs, std::make_unique<ThreadPoolSynthesisRunner>(), synthesiser,
                              &fallback);
    if (!engine.create() || !output.open()) {
        state.SkipWithError("no speech");
        return;
    }
    state.SetLabel(engine.description().toStdString());
    engine.prepare({kLong});
    // The job count ends the wait when synthesis finishes without filling the cache.
    while (!engine.isCached(kLong) && engine.runningJobs() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (auto _ : state) {
        engine.stop();
        engine.speak(kLong);
        benchmark::DoNotOptimize(output.isPlaying(kSpeechChannel));
    }
    engine.stop();
}
BENCHMARK(BM_PressToPlayWarm)->Unit(benchmark::kMillisecond);

// 送り when nothing was prepared: until the synthesis on the worker ends and the samples play.
void BM_PressToPlayCold(benchmark::State& state) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    SdlSoundOutput output(QStringLiteral("speech_bench"));
    NoDialogs dialogs;
    OpenJTalkSynthesiser synthesiser = openJTalk();
    CachedSpeechEngine engine(output, dialogs, std::make_unique<ThreadPoolSynthesisRunner>(), synthesiser,
                              &espeak());
    if (!engine.create() || !output.open()) {
        state.SkipWithError("no speech");
        return;
    }
    state.SetLabel(engine.description().toStdString());
    int round = 0;
    for (auto _ : state) {
        // The round number makes each text new to this engine: the first ends in 1, the second in
        // 2.
        const QString text = kShort + QString::number(++round); // never cached
        engine.stop();
        engine.speak(text);
        while (!output.isPlaying(kSpeechChannel) && engine.runningJobs() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    engine.stop();
}
BENCHMARK(BM_PressToPlayCold)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
