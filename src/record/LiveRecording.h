#pragma once

#include "RecordingBackends.h"
#include "platform/MonotonicClock.h"
#include "platform/OneShotTimer.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Form1;
class PanelCamera;
class RecordingLibrary;
class TeeSoundOutput;
class TimelineSoundOutput;
class VirtualTime;
namespace VideoFile {
class Temporary;
}

// A recording of the live display in real time: a frame on every step of the frame rate as the
// panel shows it then (a step missed repeats the frame before), and what the sound output is told
// meanwhile, mixed as a take mixes it. Written to .mp4 under a temporary name, renamed at the end.
// The interface thread only takes the pictures and the sound: the module loads, and the file is
// coded, on a thread of the recording's own.
class LiveRecording {
public:
    LiveRecording(Form1& panel, TeeSoundOutput& sound, RecordingLibrary& library, Timers& timers,
                  MonotonicClock& clock);
    ~LiveRecording();

    // What the file names as its credits, asked for as a recording starts.
    void setCredits(std::function<std::vector<VideoTag>()> credits) { credits_ = std::move(credits); }
    // Told, on the interface thread, when the coding fails on the way: stop() then says why.
    void setFailureHandler(std::function<void()> failed) { failed_ = std::move(failed); }

    bool start(const QString& path, QString& error);
    bool stop(QString& error);
    bool recording() const { return running_; }
    // The file of the recording running or last made; empty before the first.
    const QString& path() const { return path_; }

    static constexpr int kFps = 60;
    // Pictures waiting for the coder beyond this are taken as repeats: the file keeps the time.
    static constexpr std::size_t kMostWaitingPictures = 30;

private:
    class Coding;

    void tick();
    void takeFrames();

    Form1& panel_;
    TeeSoundOutput& tee_;
    RecordingLibrary& library_;
    MonotonicClock& clock_;
    std::unique_ptr<OneShotTimer> timer_;
    std::function<std::vector<VideoTag>()> credits_;
    std::function<void()> failed_;
    std::unique_ptr<Coding> coding_;
    std::unique_ptr<VirtualTime> soundTime_;
    std::unique_ptr<TimelineSoundOutput> sound_;
    std::unique_ptr<PanelCamera> camera_;
    QString path_;
    std::chrono::nanoseconds started_{};
    std::int64_t frames_ = 0;
    bool running_ = false;
};
