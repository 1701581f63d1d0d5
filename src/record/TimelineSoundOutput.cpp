/*
 * Mixes the channels' sounds into one stereo track along virtual time instead of playing them.
 * play() and halt() only note where a sound starts or stops, counted in samples; settle() adds up
 * what sounded since the last mix, and collect() hands that over. Each change to a channel must
 * settle first, or the stretch already past would be mixed from the new state. Ends are reported
 * through one timer per channel.
 */
#include "TimelineSoundOutput.h"

#include "VirtualTime.h"

#include <algorithm>

namespace {

std::int64_t framesOf(const TakePcm& pcm) {
    return static_cast<std::int64_t>(pcm.size()) / kTakeChannels;
}

} // namespace

TimelineSoundOutput::TimelineSoundOutput(VirtualTime& time, SoundDecoder& decoder)
    : time_(time), decoder_(decoder) {
    for (Channel& channel : channels_)
        channel.end = time_.create();
    // Mixing begins at the present, so time that passed before this object existed adds no
    // silence.
    mixedUpTo_ = sampleNow();
}

TimelineSoundOutput::~TimelineSoundOutput() = default;

// Rounded down to a whole sample: 20 ms is sample 960.
std::int64_t TimelineSoundOutput::sampleNow() const {
    return time_.now().count() * kTakeSampleRate / 1'000'000'000;
}

// A start of -1 means halted. The end is exclusive: 100 frames started at 500 play up to sample
// 599.
bool TimelineSoundOutput::playing(const Channel& channel, std::int64_t at) const {
    return channel.sound && channel.start >= 0 && at < channel.start + framesOf(*channel.sound);
}

bool TimelineSoundOutput::isPlaying(int channel) const {
    return valid(channel) && playing(channels_[static_cast<std::size_t>(channel)], sampleNow());
}

void TimelineSoundOutput::close() {
    for (int c = 0; c < kSoundChannelCount; ++c)
        halt(c);
}

bool TimelineSoundOutput::load(int channel, const QString& path, SoundKind) {
    if (!valid(channel))
        return false;
    // Mixes and drops the old sound first; if decoding then fails, the channel stays empty.
    unload(channel);
    channels_[static_cast<std::size_t>(channel)].sound = decoder_.decodeFile(path);
    return channels_[static_cast<std::size_t>(channel)].sound != nullptr;
}

bool TimelineSoundOutput::loadPcm(int channel, std::span<const std::int16_t> samples, int channels,
                                  int rate) {
    if (!valid(channel) || samples.empty() || channels <= 0 || rate <= 0)
        return false;
    unload(channel);
    channels_[static_cast<std::size_t>(channel)].sound = decoder_.convert(samples, channels, rate);
    return channels_[static_cast<std::size_t>(channel)].sound != nullptr;
}

void TimelineSoundOutput::unload(int channel) {
    if (!valid(channel))
        return;
    halt(channel);
    channels_[static_cast<std::size_t>(channel)].sound.reset();
}

quint64 TimelineSoundOutput::play(int channel) {
    if (!valid(channel) || !channels_[static_cast<std::size_t>(channel)].sound)
        return 0;
    // Playing again restarts the sound from its beginning, with the part already heard kept in the
    // mix.
    halt(channel);
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.start = sampleNow();
    c.serial = ++lastSerial_;
    // Rounded up to whole milliseconds: 1000 frames last 20.83 ms and are reported after 21, when
    // the present is at sample 1008.
    const std::int64_t frames = framesOf(*c.sound);
    // Reported once the present has reached the end's sample.
    const auto ms = static_cast<int>((frames * 1000 + kTakeSampleRate - 1) / kTakeSampleRate);
    reportEnd(channel, c.serial, ms);
    return c.serial;
}

void TimelineSoundOutput::halt(int channel) {
    if (!valid(channel))
        return;
    // Must come before start is cleared, since settle() skips halted channels and the part played
    // so far would be lost.
    settle();
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    const bool wasPlaying = playing(c, sampleNow());
    c.start = -1;
    if (wasPlaying)
        reportEnd(channel, c.serial, 0); // a cut-off play ends too, reported after the halt
}

void TimelineSoundOutput::reportEnd(int channel, quint64 serial, int afterMs) {
    channels_[static_cast<std::size_t>(channel)].end->start(afterMs, [this, channel, serial] {
        if (handler_)
            handler_(channel, serial);
    });
}

// Mixes what the channels play from the last mix to the present.
void TimelineSoundOutput::settle() {
    const std::int64_t now = sampleNow();
    if (now <= mixedUpTo_)
        return;
    const auto first = static_cast<std::size_t>(mixedUpTo_);
    const std::size_t base = mixed_.size();
    // Filled with silence first, so the track keeps its length while nothing plays. From 800 to
    // 1600 it grows by 1600 floats; a sound started at 1000 goes in 400 floats after base.
    mixed_.resize(base + static_cast<std::size_t>(now - mixedUpTo_) * kTakeChannels, 0.0f);
    for (const Channel& c : channels_) {
        if (!c.sound || c.start < 0)
            continue;
        const std::int64_t from = std::max(mixedUpTo_, c.start);
        const std::int64_t to = std::min(now, c.start + framesOf(*c.sound));
        for (std::int64_t f = from; f < to; ++f)
            for (int k = 0; k < kTakeChannels; ++k)
                mixed_[base + static_cast<std::size_t>(f - static_cast<std::int64_t>(first)) * kTakeChannels +
                       static_cast<std::size_t>(k)] +=
                    (*c.sound)[static_cast<std::size_t>(f - c.start) * kTakeChannels +
                               static_cast<std::size_t>(k)];
    }
    // Limited only after all channels are added, so the order of the channels does not matter: 0.7
    // and 0.7 make 1.4, written as 1.0.
    for (std::size_t i = base; i < mixed_.size(); ++i)
        mixed_[i] = std::clamp(mixed_[i], -1.0f, 1.0f);
    mixedUpTo_ = now;
}

TakePcm TimelineSoundOutput::collect() {
    settle();
    // Empties the buffer but leaves mixedUpTo_, so the next call continues at the following
    // sample.
    return std::exchange(mixed_, {});
}
