/*
 * Builds the sound output and both speech synthesisers and hands them to the caller's
 * AudioBackends, through an exported C-linkage name that can be looked up at run time.
 */
#include "AudioBackends.h"
#include "EspeakSynthesiser.h"
#include "OpenJTalkSynthesiser.h"
#include "SdlSoundOutput.h"

extern "C" Q_DECL_EXPORT void mz70MakeAudioBackends(AudioBackends& backends, const QString& appName,
                                                    const OpenJTalkFiles& openJTalk) {
    backends.sound = std::make_unique<SdlSoundOutput>(appName);
    backends.openJTalk = std::make_unique<OpenJTalkSynthesiser>(openJTalk);
    backends.espeak = std::make_unique<EspeakSynthesiser>();
}
