/*
 * Speaks English text through Flite, filtering it to printable ASCII and returning 16-bit samples.
 * create() must succeed before synthesise() yields sound; it also installs pronounceUnknown as the
 * lexicon's fallback, which Flite calls back during synthesis. create() and synthesise() share one
 * voice under lock_, and each synthesis writes its speed and pitch into that voice's features
 * before running.
 */
#include "FliteSynthesiser.h"

#include "RomanisedSyllables.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <flite/cst_lts.h>
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
void unregister_cmu_us_slt(cst_voice* voice);
}

namespace {

// Words the lexicon does not know: romanised Japanese by its syllables, the rest by the voice's
// letter-to-sound rules.
cst_val* pronounceUnknown(const cst_lexicon* lexicon, const char* word, const char* pos,
                          const cst_features*) {
    if (const auto phones = RomanisedSyllables::phones(QString::fromLatin1(word).toLower())) {
        cst_val* list = nullptr;
        // cons_val puts an item at the front of a list, so walking the phones backwards leaves
        // them in spoken order.
        for (auto it = phones->crbegin(); it != phones->crend(); ++it)
            list = cons_val(string_val(it->toLatin1().constData()), list);
        return list;
    }
    return lts_apply(word, pos ? pos : "", lexicon->lts_rule_set);
}

} // namespace

FliteSynthesiser::~FliteSynthesiser() {
    if (voice_)
        unregister_cmu_us_slt(voice_);
}

bool FliteSynthesiser::create(QString& missing) {
    const std::lock_guard guard(lock_);
    if (voice_)
        return true;
    flite_init();
    voice_ = register_cmu_us_slt(nullptr);
    if (!voice_) {
        missing = QStringLiteral("cmu_us_slt");
        return false;
    }
    cst_lexicon* lexicon = val_lexicon(feat_val(voice_->features, "lexicon"));
    if (lexicon)
        lexicon->lts_function = pronounceUnknown;
    // The voice's own mean is kept because synthesise() overwrites this feature; scaling from the
    // stored value stops pitch changes from compounding between calls.
    meanPitch_ = get_param_float(voice_->features, "int_f0_target_mean", 160.0F);
    return true;
}

QString FliteSynthesiser::speakable(const QString& text) {
    const QString plain = RomanisedSyllables::plainVowels(text);
    QString out;
    out.reserve(plain.size());
    // Replacing with a space rather than deleting keeps words apart, and simplified() then
    // collapses the gaps. Text with no ASCII in it ends up empty, which synthesise() answers with
    // no sound.
    for (const QChar c : plain)
        out += c.unicode() < 0x80 && (c.isPrint() || c == u' ') ? c : QChar(u' ');
    return out.simplified();
}

SpeechPcm FliteSynthesiser::synthesise(const QString& text, const SpeechSettings& settings,
                                       const std::atomic<bool>& cancelled) {
    const QByteArray ascii = speakable(text).toLatin1();
    if (ascii.isEmpty() || cancelled.load())
        return {};
    const std::lock_guard guard(lock_);
    if (!voice_)
        return {};
    // The adjustment's positions as the Japanese voices take them: 175 words a minute is the
    // voice's own pace, pitch 50 its own, a step of 50 half an octave.
    const float stretch = 175.0F / static_cast<float>(std::clamp(settings.rate, 80, 450));
    // A stretch above 1 is slower: rate 350 gives 0.5, half the duration. Pitch 100 multiplies the
    // mean by 2^0.5, about 1.41.
    feat_set_float(voice_->features, "duration_stretch", stretch);
    feat_set_float(voice_->features, "int_f0_target_mean",
                   meanPitch_ * std::pow(2.0F, (static_cast<float>(settings.pitch) - 50.0F) / 100.0F));
    cst_wave* wave = flite_text_to_wave(ascii.constData(), voice_);
    if (!wave)
        return {};
    SpeechPcm pcm;
    pcm.rate = wave->sample_rate;
    pcm.channels = std::max(1, wave->num_channels);
    const float gain = static_cast<float>(std::clamp(settings.volume, 0, 200)) / 100.0F;
    const auto count = static_cast<std::size_t>(wave->num_samples) * static_cast<std::size_t>(pcm.channels);
    pcm.samples.resize(count);
    // Volume can double a sample, so it is clamped before narrowing: 20000 at volume 200 becomes
    // 40000 and is held at 32767.
    for (std::size_t i = 0; i < count; ++i)
        pcm.samples[i] = static_cast<std::int16_t>(std::clamp(wave->samples[i] * gain, -32768.0F, 32767.0F));
    delete_wave(wave);
    return pcm;
}
