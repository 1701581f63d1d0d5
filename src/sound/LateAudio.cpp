/*
 * Wires the output and both voices to the audio module through callbacks that look up the backend
 * when called, not through pointers taken here. openJTalkFiles_ is initialised first because
 * library_ receives it and Open JTalk's check reads it.
 */
#include "LateAudio.h"

LateAudio::LateAudio(const QString& executableFolder, const QString& appName)
    : openJTalkFiles_(OpenJTalkFiles::find(executableFolder)),
      library_(AudioLibrary::findModule(executableFolder), appName, openJTalkFiles_),
      sound_([this] { return library_.backends().sound.get(); }),
      openJTalk_(
          QStringLiteral("Open JTalk"), [this] { return library_.backends().openJTalk.get(); },
          [this] { return library_.failure(); },
          [this](QString& missing) { return openJTalkFiles_.check(missing); }, OpenJTalkFiles::kVoiceCredit),
      espeak_(
          QStringLiteral("espeak-ng"), [this] { return library_.backends().espeak.get(); },
          [this] { return library_.failure(); }) {}
