#pragma once

#include "AudioLibrary.h"
#include "DeferredSoundOutput.h"
#include "DeferredSynthesiser.h"
#include "OpenJTalkFiles.h"

#include <QString>

// The program's sound output and its two voices, from the audio module loaded late. The module
// (and the mixer's, espeak-ng's and MeCab's libraries with it) loads on a worker when warmUp() asks
// ahead of need, or at once when a sound or a synthesis needs it first, waiting for a load under
// way. Whether Open JTalk can speak is known from its files, without the module.
class LateAudio {
public:
    // The module beside the executable in that folder, or where it is installed.
    LateAudio(const QString& executableFolder, const QString& appName);

    SoundOutput& sound() { return sound_; }
    SpeechSynthesiser& openJTalk() { return openJTalk_; }
    SpeechSynthesiser& espeak() { return espeak_; }

    // Starts the load on a worker unless it has started.
    void warmUp() { library_.loadInBackground(); }
    bool warmingUp() { return library_.loadingInBackground(); }

private:
    const OpenJTalkFiles openJTalkFiles_;
    AudioLibrary library_; // before what asks it for its backends
    DeferredSoundOutput sound_;
    DeferredSynthesiser openJTalk_;
    DeferredSynthesiser espeak_;
};
