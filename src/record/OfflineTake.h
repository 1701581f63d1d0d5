#pragma once

#include "RecordingBackends.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace VideoFile {
class Temporary;
}

class PanelCamera;
class TimelineSoundOutput;
class VirtualTime;

// A take on virtual time: frame after frame as fast as they can be made, each with the sound
// mixed up to its moment, until the run ends; then the file is finished and renamed.
class OfflineTake {
public:
    struct Options {
        QString path; // the final name
        VideoContainer container = VideoContainer::Mp4;
        int fps = 60;
        int quality = 23;
        std::vector<VideoTag> tags;
        // Frames past this end the take, which keeps what was recorded (0: no end).
        std::int64_t mostFrames = 0;
    };

    OfflineTake(VirtualTime& time, TimelineSoundOutput& sound, PanelCamera& camera, VideoEncoder& encoder,
                Options options);
    ~OfflineTake();

    // Before each frame is taken (the stop-name display's scroll catches up here).
    void setBeforeFrame(std::function<void()> before) { beforeFrame_ = std::move(before); }
    // Each frame as written, for what checks it.
    void setFrameWatcher(std::function<void(std::int64_t, const QImage&)> watch) {
        watch_ = std::move(watch);
    }
    // Where the progress line goes (none: nowhere), and the frames expected (0: not known).
    void setProgress(std::FILE* out, std::int64_t expectedFrames) {
        progress_ = out;
        expected_ = expectedFrames;
    }

    // Runs while running() holds, checked after every frame; true when the file stands under its
    // final name, else false and error() says why.
    bool run(const std::function<bool()>& running);
    // Ends the take with no file (checked after the frame on the way).
    void abandon(const QString& why) {
        failed_ = true;
        error_ = why;
    }
    QString error() const { return error_; }
    std::int64_t frames() const { return frames_; }
    // Whether the take ended at its most frames rather than with the run.
    bool cutShort() const { return cutShort_; }

private:
    void take(std::int64_t frame);
    void showProgress(double realSeconds, bool last);

    VirtualTime& time_;
    TimelineSoundOutput& sound_;
    PanelCamera& camera_;
    VideoEncoder& encoder_;
    Options options_;
    std::function<void()> beforeFrame_;
    std::function<void(std::int64_t, const QImage&)> watch_;
    std::FILE* progress_ = nullptr;
    std::int64_t expected_ = 0;
    std::int64_t frames_ = 0;
    std::unique_ptr<VideoFile::Temporary> file_;
    bool opened_ = false;
    bool failed_ = false;
    bool cutShort_ = false;
    QString error_;
};
