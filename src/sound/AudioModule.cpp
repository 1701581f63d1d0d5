#include "AudioBackends.h"
#include "EspeakSynthesiser.h"
#include "OpenJTalkSynthesiser.h"
#include "SdlSoundOutput.h"

extern "C" Q_DECL_EXPORT void mz70MakeAudioBackends(AudioBackends& backends, const QString& appName,
                                                    const QString& executableFolder) {
    backends.sound = std::make_unique<SdlSoundOutput>(appName);
    // Open JTalk where its voice is found, else espeak-ng.
    backends.openJTalk = std::make_unique<OpenJTalkSynthesiser>(OpenJTalkFiles::find(executableFolder));
    backends.espeak = std::make_unique<EspeakSynthesiser>();
}
