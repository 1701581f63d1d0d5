/*
 * Fills the caller's AudioBackends with the sound output and three voices, the two Japanese ones
 * each wrapped so as to share one English voice.
 */
#include "AudioBackends.h"
#include "EspeakSynthesiser.h"
#include "FliteSynthesiser.h"
#include "MixedScriptSynthesiser.h"
#include "OpenJTalkSynthesiser.h"
#include "SdlSoundOutput.h"

// C linkage keeps the exported symbol unmangled, so that it matches the string in
// kMakeAudioBackends.
extern "C" Q_DECL_EXPORT void mz70MakeAudioBackends(AudioBackends& backends, const QString& appName,
                                                    const OpenJTalkFiles& openJTalk) {
    backends.sound = std::make_unique<SdlSoundOutput>(appName);
    backends.english = std::make_unique<FliteSynthesiser>();
    backends.openJTalk = std::make_unique<MixedScriptSynthesiser>(
        std::make_unique<OpenJTalkSynthesiser>(openJTalk), backends.english.get());
    backends.espeak = std::make_unique<MixedScriptSynthesiser>(std::make_unique<EspeakSynthesiser>(),
                                                               backends.english.get());
}
