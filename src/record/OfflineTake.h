#pragma once

#include "RecordingBackends.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <functional>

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
    };

    OfflineTake(VirtualTime& time, TimelineSoundOutput& sound, PanelCamera& camera, VideoEncoder& encoder,
                Options options);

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
    QString error() const { return error_; }
    std::int64_t frames() const { return frames_; }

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
    bool opened_ = false;
    bool failed_ = false;
    QString error_;
};
