#pragma once

#include "SoundOutput.h"

#include <QDateTime>
#include <QObject>
#include <array>
#include <atomic>
#include <map>
#include <memory>

struct Mix_Chunk;

// The sound output on SDL2_mixer: every file is decoded whole into a chunk (WAV and MP3 by the
// mixer or else by libsndfile, MIDI through the mixer's FluidSynth with the given soundfont) and
// played on one mixer channel. Without a usable sound device it mixes on SDL's dummy driver,
// silently. MIDI chunks are kept per file, since each load re-reads the soundfont, with their
// silent tails cut off.
//
// SDL reports an ended play on its audio thread (or inside a halt), through a callback without a
// context pointer: hence one open output per process. The report is posted to the thread that
// made the output.
class SdlSoundOutput final : public SoundOutput {
public:
    // appName: how the sound server lists the program; soundFont: the General MIDI soundfont.
    explicit SdlSoundOutput(QString appName, QString soundFont = QString::fromLatin1(kDefaultSoundFont));
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    bool open() override;
    void close() override;
    bool load(int channel, const QString& path, SoundKind kind) override;
    bool loadPcm(int channel, std::span<const std::int16_t> samples, int channels, int rate) override;
    void unload(int channel) override;
    quint64 play(int channel) override;
    void halt(int channel) override;
    bool isPlaying(int channel) const override;
    void setFinishedHandler(FinishedHandler handler) override;

    // The SDL audio driver in use ("dummy" when there was no device); empty while closed.
    QString driverName() const;

    // From the Debian package timgm6mb-soundfont.
    static constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;
    struct CachedMidi {
        qint64 size = 0;
        QDateTime modified;
        Chunk chunk;
    };

    static void onChannelFinished(int channel);
    bool openMixer();
    Chunk decode(const QString& path, SoundKind kind);
    Chunk decodeMidi(const QString& path);
    static Chunk decodeWithSndfile(const QString& path);
    static Chunk convert(std::span<const std::int16_t> samples, int channels, int rate);
    void trimSilentTail(Mix_Chunk& chunk) const;
    static bool valid(int channel) { return channel >= 0 && channel < kSoundChannelCount; }

    QString appName_;
    QString soundFont_;
    bool open_ = false;
    QObject context_; // receives the posted end reports
    FinishedHandler handler_;
    std::array<Chunk, kSoundChannelCount> chunks_;
    std::array<std::atomic<quint64>, kSoundChannelCount> serials_{};
    quint64 lastSerial_ = 0;
    std::map<QString, CachedMidi> midiCache_;
};
