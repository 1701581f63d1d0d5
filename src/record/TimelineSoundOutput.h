#pragma once

#include "RecordingBackends.h"
#include "sound/SoundOutput.h"

#include <array>
#include <cstdint>
#include <memory>

class VirtualTime;
class OneShotTimer;

// The channels as a take hears them: each play starts at the sample of the virtual time it was
// asked for and ends when its samples do, with nothing waited for. What the channels play is
// mixed (summed and clipped, as the mixer does) up to the present whenever a channel changes and
// when the take collects it, so every sound lies exactly where it played.
class TimelineSoundOutput final : public SoundOutput {
public:
    TimelineSoundOutput(VirtualTime& time, SoundDecoder& decoder);
    ~TimelineSoundOutput() override;

    bool open() override { return true; }
    void close() override;
    bool load(int channel, const QString& path, SoundKind kind) override;
    bool loadPcm(int channel, std::span<const std::int16_t> samples, int channels, int rate) override;
    void unload(int channel) override;
    quint64 play(int channel) override;
    void halt(int channel) override;
    bool isPlaying(int channel) const override;
    void setFinishedHandler(FinishedHandler handler) override { handler_ = std::move(handler); }

    // The samples mixed since the last collection, up to the present.
    TakePcm collect();
    // The sample frame of the present.
    std::int64_t sampleNow() const;

private:
    struct Channel {
        std::shared_ptr<const TakePcm> sound;
        std::int64_t start = -1; // sample frame of the play; -1 while none
        quint64 serial = 0;
        std::unique_ptr<OneShotTimer> end;
    };
    static bool valid(int channel) { return channel >= 0 && channel < kSoundChannelCount; }
    bool playing(const Channel& channel, std::int64_t at) const;
    void settle();
    void reportEnd(int channel, quint64 serial, int afterMs);

    VirtualTime& time_;
    SoundDecoder& decoder_;
    FinishedHandler handler_;
    std::array<Channel, kSoundChannelCount> channels_;
    quint64 lastSerial_ = 0;
    std::int64_t mixedUpTo_ = 0;
    TakePcm mixed_;
};
