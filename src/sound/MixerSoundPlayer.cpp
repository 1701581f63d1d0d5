#include "MixerSoundPlayer.h"

#include "platform/Platform.h"

#include <array>

namespace {

constexpr std::array<const char*, 4> kAliases{"S1", "S2", "S3", "S4"};

} // namespace

MixerSoundPlayer::MixerSoundPlayer(Platform& platform, SoundOutput& output)
    : events_(platform.events), files_(platform.files), output_(output) {}

std::optional<SoundKind> MixerSoundPlayer::kindOf(const QString& path) {
    QString ending = path.right(3).toUpper();
    // Only spaces count as surrounding, as they did for the media control interface.
    while (ending.startsWith(QLatin1Char(' ')))
        ending.remove(0, 1);
    while (ending.endsWith(QLatin1Char(' ')))
        ending.chop(1);
    if (ending == QLatin1String("WAV"))
        return SoundKind::Wave;
    if (ending == QLatin1String("MP3"))
        return SoundKind::Mpeg;
    if (ending == QLatin1String("MID"))
        return SoundKind::Midi;
    return std::nullopt;
}

std::optional<int> MixerSoundPlayer::channelOf(const QString& alias) {
    for (std::size_t i = 0; i < kAliases.size(); ++i)
        if (alias == QLatin1String(kAliases[i]))
            return static_cast<int>(i);
    return std::nullopt;
}

void MixerSoundPlayer::PlaySnd(const QString& file, const QString& alias, bool wait, int pauseMs) {
    const std::optional<int> channel = channelOf(alias);
    if (!channel || file.isEmpty() || !files_.exists(file))
        return;
    // A new sound on a channel cuts off the one before, also when the new one cannot play.
    output_.unload(*channel);
    const std::optional<SoundKind> kind = kindOf(file);
    if (!kind)
        return;
    output_.open();
    if (!output_.load(*channel, file, *kind))
        return;
    if (wait) {
        if (output_.play(*channel) != 0)
            waitUntilEnded(*channel);
        events_.pause(pauseMs);
    } else {
        output_.halt(*channel);
        output_.play(*channel);
        events_.pause(0); // only yields
    }
}

// The thread is held as the media control's "play … wait" held it: no events run meanwhile.
void MixerSoundPlayer::waitUntilEnded(int channel) {
    while (output_.isPlaying(channel))
        events_.pause(kWaitPollMs);
}

bool MixerSoundPlayer::anyPlaying() const {
    for (std::size_t i = 0; i < kAliases.size(); ++i)
        if (output_.isPlaying(static_cast<int>(i)))
            return true;
    return false;
}

void MixerSoundPlayer::CloseAllSnd() {
    for (std::size_t i = 0; i < kAliases.size(); ++i)
        output_.unload(static_cast<int>(i));
}
