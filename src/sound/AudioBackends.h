#pragma once

#include "OpenJTalkFiles.h"
#include "SoundOutput.h"
#include "SpeechSynthesiser.h"

#include <QString>
#include <memory>

// What the audio module makes: the mixer and the voices. Their libraries (SDL2_mixer and its
// codecs, libsndfile, espeak-ng, MeCab, Flite) come with the module, so that the program loads none of
// them before its first picture.
struct AudioBackends {
    std::unique_ptr<SoundOutput> sound;
    // The English voice both Japanese voices hand their Latin runs to; made first, so it goes last.
    std::unique_ptr<SpeechSynthesiser> english;
    std::unique_ptr<SpeechSynthesiser> openJTalk;
    std::unique_ptr<SpeechSynthesiser> espeak;
};

// The module's one entry point, exported under kMakeAudioBackends: the backends of a program of
// that name, Open JTalk with the files the program found.
//
// C++ types cross it (QString, std::unique_ptr, the classes' layouts and virtual tables): it is
// safe only because the modules are built with the program, from the same sources by the same
// compiler against the same Qt, and installed beside it. A module of another build is never to be
// loaded; there is no stable interface here.
using MakeAudioBackends = void (*)(AudioBackends& backends, const QString& appName,
                                   const OpenJTalkFiles& openJTalk);
inline constexpr char kMakeAudioBackends[] = "mz70MakeAudioBackends";
