#include "LiveRecording.h"

#include "PanelCamera.h"
#include "RecordingLibrary.h"
#include "TeeSoundOutput.h"
#include "TimelineSoundOutput.h"
#include "VideoFile.h"
#include "VirtualTime.h"

#include <QDateTime>

LiveRecording::LiveRecording(Form1& panel, TeeSoundOutput& sound, RecordingLibrary& library, Timers& timers,
                             MonotonicClock& clock)
    : panel_(panel), tee_(sound), library_(library), clock_(clock), timer_(timers.create()) {}

LiveRecording::~LiveRecording() {
    if (running_) {
        QString ignored;
        stop(ignored);
    }
}

bool LiveRecording::start(const QString& path, QString& error) {
    if (running_)
        return true;
    path_ = path;
    file_ = VideoFile::Temporary::create(path, error);
    if (!file_ || !library_.load(error)) {
        file_.reset();
        return false;
    }
    tags_ = credits_ ? credits_() : std::vector<VideoTag>{};
    soundTime_ = std::make_unique<VirtualTime>(QDateTime::currentDateTime());
    sound_ = std::make_unique<TimelineSoundOutput>(*soundTime_, *library_.backends().decoder);
    camera_ = std::make_unique<PanelCamera>(panel_);
    camera_->setSyncingWindows(false); // the event loop paints them as usual
    camera_->setLeastScale(kLeastLossyScale);
    started_ = clock_.now();
    frames_ = 0;
    failed_ = false;
    running_ = true;
    tee_.setCopy(sound_.get());
    tick();
    if (failed_) {
        error = error_;
        QString ignored;
        stop(ignored);
        return false;
    }
    return true;
}

void LiveRecording::tick() {
    if (!running_ || failed_)
        return;
    if (!takeFrames(error_)) {
        failed_ = true;
        return;
    }
    const auto elapsed = clock_.now() - started_;
    const std::chrono::nanoseconds next(frames_ * 1'000'000'000 / kFps);
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - elapsed).count();
    timer_->start(static_cast<int>(std::max<std::int64_t>(wait, 0)), [this] { tick(); });
}

// Every frame due by now: the panel as it is for the first, the same again for any missed.
bool LiveRecording::takeFrames(QString& error) {
    VideoEncoder& encoder = *library_.backends().encoder;
    const auto elapsed = clock_.now() - started_;
    const std::int64_t due = elapsed.count() * kFps / 1'000'000'000 + 1;
    bool shot = false;
    while (frames_ < due) {
        bool ok = true;
        if (!shot) {
            const QImage& picture = camera_->shoot();
            shot = true;
            if (frames_ == 0)
                ok = encoder.open({file_->descriptor(), VideoContainer::Mp4, picture.size(), kFps, 23, tags_},
                                  error) &&
                     encoder.addFrame(picture, error);
            else
                ok = camera_->changed() ? encoder.addFrame(picture, error) : encoder.repeatFrame(error);
        } else {
            ok = encoder.repeatFrame(error);
        }
        if (!ok)
            return false;
        ++frames_;
    }
    soundTime_->runUntil(elapsed);
    return encoder.addSamples(sound_->collect(), error);
}

bool LiveRecording::stop(QString& error) {
    if (!running_)
        return true;
    timer_->stop();
    tee_.setCopy(nullptr);
    running_ = false;
    bool ok = !failed_;
    if (!ok)
        error = error_;
    if (ok && frames_ > 0) {
        VideoEncoder& encoder = *library_.backends().encoder;
        ok = encoder.finish(error) && file_->publish(error);
    }
    file_.reset(); // taken away unless published
    camera_.reset();
    sound_.reset();
    soundTime_.reset();
    return ok;
}
