#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <span>

// How a file is decoded; chosen by the player from the file name.
enum class SoundKind { Wave, Mpeg, Midi };

// The mixer's channels: 0 .. 3 carry the player's "S1" .. "S4", the last one the speech.
inline constexpr int kSoundChannelCount = 5;
inline constexpr int kSpeechChannel = 4;

// Where sounds are mixed and heard. Each channel holds at most one loaded sound, which stays
// loaded after it has ended until it is unloaded or replaced. The real one is on SDL2_mixer;
// tests use a recording fake.
class SoundOutput {
public:
    // channel, and the serial number of the play that ended (or was cut off)
    using FinishedHandler = std::function<void(int channel, quint64 serial)>;

    virtual ~SoundOutput() = default;

    // Opens the mixer unless it is open already; false when nothing can be mixed at all.
    virtual bool open() = 0;
    virtual void close() = 0;
    // Halts the channel and makes the file its sound in place of the one before; false (and the
    // channel empty) when the file cannot be decoded.
    virtual bool load(int channel, const QString& path, SoundKind kind) = 0;
    // The same for sound made in memory (speech): interleaved 16-bit samples at the given rate.
    virtual bool loadPcm(int channel, std::span<const std::int16_t> samples, int channels, int rate) = 0;
    // Halts the channel and drops its sound.
    virtual void unload(int channel) = 0;
    // Plays the channel's sound from its start; the serial number of this play, 0 when nothing plays.
    virtual quint64 play(int channel) = 0;
    virtual void halt(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
    // Called on the thread that owns the output, after the play has ended.
    virtual void setFinishedHandler(FinishedHandler handler) = 0;
};
