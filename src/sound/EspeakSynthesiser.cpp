#include "EspeakSynthesiser.h"

#include "SilentTail.h"
#include "SpokenText.h"

#include <espeak-ng/speak_lib.h>

#include <QCoreApplication>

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

// espeak-ng's silence is digital zero or close to it.
constexpr int kSilenceThreshold = 100;

// The samples of one clause without the voice's own silence at either end.
void trimSilence(std::vector<std::int16_t>& samples) {
    const std::size_t end = audibleLength(samples, 1, kSilenceThreshold);
    samples.resize(end);
    const std::size_t lead = silentLead(samples, 1, kSilenceThreshold);
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(lead));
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
        missing = QCoreApplication::translate("EspeakSynthesiser", "espeak-ng のデータがありません");
        return false;
    }
    if (espeak_SetVoiceByName("ja") != EE_OK) {
        missing = QCoreApplication::translate("EspeakSynthesiser", "espeak-ng の日本語音声がありません");
        return false;
    }
    espeak_SetSynthCallback(collectSamples);
    sampleRate_ = rate;
    return true;
}

// One clause at a time, so that the pauses between them are the announcement's own.
SpeechPcm EspeakSynthesiser::synthesise(const QString& text, const SpeechSettings& settings,
                                        const std::atomic<bool>& cancelled) {
    SpeechPcm pcm;
    const std::lock_guard lock(mutex_); // MeCab's tagger is not reentrant either
    if (sampleRate_ <= 0 || cancelled.load())
        return pcm;
    espeak_SetParameter(espeakRATE, settings.rate, 0);
    espeak_SetParameter(espeakPITCH, settings.pitch, 0);
    espeak_SetParameter(espeakVOLUME, settings.volume, 0);
    pcm.rate = sampleRate_;
    std::vector<std::int16_t> clause;
    for (const SpokenText::Part& part : SpokenText::parts(text, false)) {
        QString kana = kana_.toKana(part.text);
        while (kana.endsWith(u'、') || kana.endsWith(u'。'))
            kana.chop(1);
        const QByteArray utf8 = kana.toUtf8();
        if (utf8.isEmpty())
            continue;
        clause.clear();
        Collect collect{&clause, &cancelled};
        if (espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8, nullptr, &collect) != EE_OK ||
            cancelled.load()) {
            pcm.samples.clear();
            return pcm;
        }
        trimSilence(clause);
        pcm.samples.insert(pcm.samples.end(), clause.begin(), clause.end());
        pcm.samples.insert(pcm.samples.end(),
                           static_cast<std::size_t>(
                               sampleRate_ * SpokenText::pauseAtRate(part.pauseMs, settings.rate) / 1000),
                           0);
    }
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
