#include "EspeakSynthesiser.h"

#include <espeak-ng/speak_lib.h>

namespace {

struct Collect {
    std::vector<std::int16_t>* samples;
    const std::atomic<bool>* cancelled;
};

// Collects the synthesised samples into the buffer the synthesis call handed over.
int collectSamples(short* samples, int count, espeak_EVENT* events) {
    if (!events || !events->user_data)
        return 0;
    auto* collect = static_cast<Collect*>(events->user_data);
    if (collect->cancelled->load())
        return 1; // abort
    if (samples && count > 0)
        collect->samples->insert(collect->samples->end(), samples, samples + count);
    return 0; // go on
}

} // namespace

bool EspeakSynthesiser::create(QString& missing) {
    const std::lock_guard lock(mutex_);
    if (sampleRate_ > 0)
        return true;
    // Synchronous retrieval: the samples arrive on the calling thread before espeak_Synth returns.
    // espeak-ng 1.51 hangs in espeak_Terminate once initialised a second time, so the library stays
    // set up until the process ends.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        missing = QStringLiteral("espeak-ng のデータがありません");
        return false;
    }
    if (espeak_SetVoiceByName("ja") != EE_OK) {
        missing = QStringLiteral("espeak-ng の日本語音声がありません");
        return false;
    }
    espeak_SetSynthCallback(collectSamples);
    sampleRate_ = rate;
    return true;
}

SpeechPcm EspeakSynthesiser::synthesise(const QString& text, const SpeechSettings& settings,
                                        const std::atomic<bool>& cancelled) {
    SpeechPcm pcm;
    const std::lock_guard lock(mutex_); // MeCab's tagger is not reentrant either
    const QByteArray utf8 = kana_.toKana(text).toUtf8();
    if (sampleRate_ <= 0 || utf8.isEmpty() || cancelled.load())
        return pcm;
    espeak_SetParameter(espeakRATE, settings.rate, 0);
    espeak_SetParameter(espeakPITCH, settings.pitch, 0);
    espeak_SetParameter(espeakVOLUME, settings.volume, 0);
    Collect collect{&pcm.samples, &cancelled};
    if (espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8, nullptr, &collect) != EE_OK ||
        cancelled.load())
        pcm.samples.clear();
    pcm.rate = sampleRate_;
    return pcm;
}

QString EspeakSynthesiser::phonemes(const QString& text) {
    const std::lock_guard lock(mutex_);
    const QByteArray utf8 = kana_.toKana(text).toUtf8();
    if (sampleRate_ <= 0)
        return {};
    QStringList clauses;
    const void* next = utf8.constData();
    while (next) {
        const char* clause = espeak_TextToPhonemes(&next, espeakCHARS_UTF8, 0);
        if (clause && *clause)
            clauses << QString::fromUtf8(clause).trimmed();
    }
    return clauses.join(QStringLiteral(" | "));
}
