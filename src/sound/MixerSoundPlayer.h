#pragma once

#include "SoundOutput.h"
#include "core/Ports.h"

#include <optional>

class EventLoop;
class FileSystem;
struct Platform;

// The sound player (module mdlSndAPI): the channels "S1" .. "S4" are channels 0 .. 3 of the
// output. Where the media control interface sent "close", "open … wait", "stop" and "play … from 0",
// this unloads, loads, halts and plays; a waited play holds the thread through the event loop's
// pauses until the output reports the end. Every failure is silent.
class MixerSoundPlayer final : public SoundPlayer {
public:
    MixerSoundPlayer(Platform& platform, SoundOutput& output);

    void PlaySnd(const QString& file, const QString& alias, bool wait, int pauseMs) override;
    void CloseAllSnd() override;
    // One of "S1" .. "S4" plays.
    bool anyPlaying() const;

    // The decoder for a path by its last three characters, upper-cased and without surrounding
    // spaces; none for any other ending.
    static std::optional<SoundKind> kindOf(const QString& path);
    // 0 .. 3 for "S1" .. "S4", else none.
    static std::optional<int> channelOf(const QString& alias);

    // How often a waited sound asks the output whether it still plays.
    static constexpr int kWaitPollMs = 10;

private:
    void waitUntilEnded(int channel);

    EventLoop& events_;
    const FileSystem& files_;
    SoundOutput& output_;
};
