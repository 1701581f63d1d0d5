#pragma once

#include "NullSoundOutput.h"
#include "SoundOutput.h"

#include <functional>

// The program's sound output before its backend exists: the first call asks for the real one
// (which may wait for its library to load) and every call goes to it from then on. Without a
// backend nothing plays.
class DeferredSoundOutput final : public SoundOutput {
public:
    using Source = std::function<SoundOutput*()>;
    explicit DeferredSoundOutput(Source source) : source_(std::move(source)) {}

    bool open() override { return target().open(); }
    void close() override { target().close(); }
    bool load(int channel, const QString& path, SoundKind kind) override {
        return target().load(channel, path, kind);
    }
    bool loadPcm(int channel, std::span<const std::int16_t> samples, int channels, int rate) override {
        return target().loadPcm(channel, samples, channels, rate);
    }
    void unload(int channel) override { target().unload(channel); }
    quint64 play(int channel) override { return target().play(channel); }
    void halt(int channel) override { target().halt(channel); }
    bool isPlaying(int channel) const override { return target().isPlaying(channel); }
    // Kept until the backend is there, so that setting it asks for nothing.
    void setFinishedHandler(FinishedHandler handler) override;

private:
    SoundOutput& target() const;

    Source source_;
    FinishedHandler finished_;
    mutable SoundOutput* target_ = nullptr;
    mutable NullSoundOutput silence_;
};
