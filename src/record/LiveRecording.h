#pragma once

#include "platform/MonotonicClock.h"
#include "platform/OneShotTimer.h"

#include "RecordingBackends.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace VideoFile {
class Temporary;
}

class Form1;
class PanelCamera;
class RecordingLibrary;
class TeeSoundOutput;
class TimelineSoundOutput;
class VirtualTime;

// A recording of the live display in real time: a frame on every step of the frame rate as the
// panel shows it then (a step missed repeats the frame before), and what the sound output is told
// meanwhile, mixed as a take mixes it. Written to .mp4 under a temporary name, renamed at the end.
class LiveRecording {
public:
    LiveRecording(Form1& panel, TeeSoundOutput& sound, RecordingLibrary& library, Timers& timers,
                  MonotonicClock& clock);
    ~LiveRecording();

    // What the file names as its credits, asked for as a recording starts.
    void setCredits(std::function<std::vector<VideoTag>()> credits) { credits_ = std::move(credits); }

    bool start(const QString& path, QString& error);
    bool stop(QString& error);
    bool recording() const { return timer_->isActive() || running_; }
    // The file of the recording running or last made; empty before the first.
    const QString& path() const { return path_; }

    static constexpr int kFps = 60;

private:
    void tick();
    bool takeFrames(QString& error);

    Form1& panel_;
    TeeSoundOutput& tee_;
    RecordingLibrary& library_;
    MonotonicClock& clock_;
    std::unique_ptr<OneShotTimer> timer_;
    std::unique_ptr<VirtualTime> soundTime_;
    std::unique_ptr<TimelineSoundOutput> sound_;
    std::unique_ptr<PanelCamera> camera_;
    std::function<std::vector<VideoTag>()> credits_;
    std::unique_ptr<VideoFile::Temporary> file_;
    std::vector<VideoTag> tags_;
    QString path_;
    std::chrono::nanoseconds started_{};
    std::int64_t frames_ = 0;
    bool running_ = false;
    bool failed_ = false;
    QString error_;
};
