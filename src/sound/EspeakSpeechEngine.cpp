#include "EspeakSpeechEngine.h"

#include "ModalDialogs.h"
#include "SoundOutput.h"

#include <espeak-ng/speak_lib.h>

namespace {

// Collects the synthesised samples into the buffer the synthesis call handed over.
int collectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0 && events && events->user_data) {
        auto* buffer = static_cast<std::vector<std::int16_t>*>(events->user_data);
        buffer->insert(buffer->end(), samples, samples + count);
    }
    return 0; // go on
}

} // namespace

EspeakSpeechEngine::EspeakSpeechEngine(SoundOutput& output, ModalDialogs& dialogs)
    : output_(output), dialogs_(dialogs) {}

EspeakSpeechEngine::~EspeakSpeechEngine() {
    release();
}

bool EspeakSpeechEngine::create() {
    if (created_)
        return true;
    // Synchronous retrieval: the samples arrive on this thread before espeak_Synth returns.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0)
        return false;
    if (espeak_SetVoiceByName("ja") != EE_OK)
        return false;
    espeak_SetSynthCallback(collectSamples);
    sampleRate_ = rate;
    created_ = true;
    applySettings();
    return true;
}

// espeak-ng 1.51 hangs in espeak_Terminate once it has been initialised a second time, so the
// library stays set up until the process ends; releasing drops the speech and our use of it.
void EspeakSpeechEngine::release() {
    if (!created_)
        return;
    output_.unload(kSpeechChannel);
    created_ = false;
}

std::vector<std::int16_t> EspeakSpeechEngine::synthesise(const QString& text) {
    std::vector<std::int16_t> samples;
    if (!created_ || text.isEmpty())
        return samples;
    const QByteArray utf8 = kana_.toKana(text).toUtf8();
    if (espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8, nullptr, &samples) != EE_OK)
        samples.clear();
    return samples;
}

bool EspeakSpeechEngine::speak(const QString& text) {
    const std::vector<std::int16_t> samples = synthesise(text);
    if (samples.empty() || !output_.open())
        return false;
    if (!output_.loadPcm(kSpeechChannel, samples, 1, sampleRate_))
        return false;
    return output_.play(kSpeechChannel) != 0;
}

void EspeakSpeechEngine::stop() {
    if (created_)
        output_.halt(kSpeechChannel);
}

void EspeakSpeechEngine::showAdjustDialog(QWidget* owner, const QString& title) {
    SpeechAdjustDialog dialog(settings_, title, owner);
    if (dialogs_.exec(dialog) != QDialog::Accepted)
        return;
    settings_ = dialog.settings();
    applySettings();
}

void EspeakSpeechEngine::applySettings() {
    if (!created_)
        return;
    espeak_SetParameter(espeakRATE, settings_.rate, 0);
    espeak_SetParameter(espeakPITCH, settings_.pitch, 0);
    espeak_SetParameter(espeakVOLUME, settings_.volume, 0);
}
