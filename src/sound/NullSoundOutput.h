#pragma once

#include "SoundOutput.h"

// An output that decodes nothing: every load fails, so nothing plays and nothing waits.
class NullSoundOutput final : public SoundOutput {
public:
    bool open() override { return false; }
    void close() override {}
    bool load(int, const QString&, SoundKind) override { return false; }
    bool loadPcm(int, std::span<const std::int16_t>, int, int) override { return false; }
    void unload(int) override {}
    quint64 play(int) override { return 0; }
    void halt(int) override {}
    bool isPlaying(int) const override { return false; }
    void setFinishedHandler(FinishedHandler) override {}
};
