#pragma once

#include "sound/SoundOutput.h"

// The program's sound output, with what it is told also told to a second output while one is
// set (a recording of the live display). What plays, and its end, are the first one's.
class TeeSoundOutput final : public SoundOutput {
public:
    explicit TeeSoundOutput(SoundOutput& output) : output_(output) {}

    void setCopy(SoundOutput* copy) { copy_ = copy; }

    bool open() override {
        if (copy_)
            copy_->open();
        return output_.open();
    }
    void close() override {
        if (copy_)
            copy_->close();
        output_.close();
    }
    bool load(int channel, const QString& path, SoundKind kind) override {
        if (copy_)
            copy_->load(channel, path, kind);
        return output_.load(channel, path, kind);
    }
    bool loadPcm(int channel, std::span<const std::int16_t> samples, int channels, int rate) override {
        if (copy_)
            copy_->loadPcm(channel, samples, channels, rate);
        return output_.loadPcm(channel, samples, channels, rate);
    }
    void unload(int channel) override {
        if (copy_)
            copy_->unload(channel);
        output_.unload(channel);
    }
    quint64 play(int channel) override {
        if (copy_)
            copy_->play(channel);
        return output_.play(channel);
    }
    void halt(int channel) override {
        if (copy_)
            copy_->halt(channel);
        output_.halt(channel);
    }
    bool isPlaying(int channel) const override { return output_.isPlaying(channel); }
    void setFinishedHandler(FinishedHandler handler) override {
        output_.setFinishedHandler(std::move(handler));
    }

private:
    SoundOutput& output_;
    SoundOutput* copy_ = nullptr;
};
