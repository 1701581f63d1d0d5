/*
 * Keeps per channel what is loaded, whether it was started and when it ends, and works out the
 * playing state from a clock that the test owns. A load fills a channel, play() sets its end time,
 * and a halt, an unload, a new load or the passing of that time ends the play. The finished
 * handler is stored but not called here, so a test calls it to signal an end.
 */
#pragma once

#include "sound/SoundOutput.h"

#include <QStringList>
#include <array>
#include <map>
#include <set>

// Records the channel commands; a play lasts the file's scripted duration on a virtual clock
// (the fake event loop's), so that waits advance that clock instead of real time.
class FakeSoundOutput final : public SoundOutput {
public:
    // Keeps a reference, so the clock must outlive this object and later changes to it are seen.
    explicit FakeSoundOutput(const qint64& clockMs) : clockMs_(clockMs) {}

    QStringList log;
    std::map<QString, qint64> durationMs; // per path; 500 ms when not scripted
    // Paths in this set fail to load.
    std::set<QString> undecodable;
    FinishedHandler finished;

    bool open() override {
        log << QStringLiteral("open");
        return true;
    }
    void close() override { log << QStringLiteral("close"); }
    bool load(int channel, const QString& path, SoundKind kind) override {
        log << QStringLiteral("load %1 %2 %3").arg(channel).arg(path).arg(kindName(kind));
        stop(channel);
        // A failed load also clears what the channel held before, so a later play() there gives 0.
        loaded_[at(channel)] = undecodable.count(path) ? QString() : path;
        return !loaded_[at(channel)].isEmpty();
    }
    bool loadPcm(int channel, std::span<const std::int16_t> samples, int channels, int rate) override {
        log << QStringLiteral("loadPcm %1 %2x%3 at %4")
                   .arg(channel)
                   .arg(samples.size())
                   .arg(channels)
                   .arg(rate);
        stop(channel);
        loaded_[at(channel)] = QStringLiteral("<pcm>");
        return true;
    }
    void unload(int channel) override {
        log << QStringLiteral("unload %1").arg(channel);
        stop(channel);
        loaded_[at(channel)].clear();
    }
    quint64 play(int channel) override {
        log << QStringLiteral("play %1").arg(channel);
        const QString& path = loaded_[at(channel)];
        // The attempt is logged, but an empty channel uses up no serial and changes no state.
        if (path.isEmpty())
            return 0;
        const auto d = durationMs.find(path);
        // Started at 200 with nothing scripted, a play ends at 700: it is playing at 699 and no
        // longer at 700.
        endsAt_[at(channel)] = clockMs_ + (d == durationMs.end() ? 500 : d->second);
        playing_[at(channel)] = true;
        // Raised before it is returned, so the first play gets 1 and 0 stays free for no play.
        return ++serial_;
    }
    void halt(int channel) override {
        log << QStringLiteral("halt %1").arg(channel);
        stop(channel);
    }
    bool isPlaying(int channel) const override {
        // The flag stays set when a play runs out; the clock comparison is what ends it.
        return playing_[at(channel)] && clockMs_ < endsAt_[at(channel)];
    }
    void setFinishedHandler(FinishedHandler handler) override { finished = std::move(handler); }

    QString loaded(int channel) const { return loaded_[at(channel)]; }

    static QString kindName(SoundKind kind) {
        switch (kind) {
        case SoundKind::Wave:
            return QStringLiteral("wave");
        case SoundKind::Mpeg:
            return QStringLiteral("mpeg");
        case SoundKind::Midi:
            return QStringLiteral("midi");
        }
        return {};
    }

private:
    // The channel has to lie between 0 and kSoundChannelCount - 1, as the arrays are indexed
    // without a check.
    static std::size_t at(int channel) { return static_cast<std::size_t>(channel); }
    void stop(int channel) { playing_[at(channel)] = false; }

    const qint64& clockMs_;
    std::array<QString, kSoundChannelCount> loaded_;
    std::array<bool, kSoundChannelCount> playing_{};
    std::array<qint64, kSoundChannelCount> endsAt_{};
    quint64 serial_ = 0;
};
