/*
 * Drives a take frame by frame on virtual time, so its speed depends on the work and not on the
 * clock. run() steps the time, and take() answers each frame by shooting the panel, opening the
 * file at the first picture, and passing picture and sound to the encoder. A failure on the way
 * sets failed_, which ends the loop and drops the file.
 */
#include "OfflineTake.h"

#include "PanelCamera.h"
#include "TimelineSoundOutput.h"
#include "VideoFile.h"
#include "VirtualTime.h"

#include <QElapsedTimer>

OfflineTake::OfflineTake(VirtualTime& time, TimelineSoundOutput& sound, PanelCamera& camera,
                         VideoEncoder& encoder, Options options)
    : time_(time), sound_(sound), camera_(camera), encoder_(encoder), options_(std::move(options)) {
    // Has to come before the first shot, when the camera settles its scale for good.
    if (!keepsEveryPixel(options_.container))
        camera_.setLeastScale(kLeastLossyScale);
}

// Defined here because the header only declares the temporary file's class, which unique_ptr needs
// complete to delete.
OfflineTake::~OfflineTake() = default;

bool OfflineTake::run(const std::function<bool()>& running) {
    QElapsedTimer clock;
    clock.start();
    qint64 shown = 0;
    time_.setFrames(options_.fps, [this](std::int64_t frame) { take(frame); });
    do {
        time_.runFrame();
        if (progress_ && clock.elapsed() - shown >= 250) {
            shown = clock.elapsed();
            showProgress(clock.elapsed() / 1000.0, false);
        }
        cutShort_ = options_.mostFrames > 0 && frames_ >= options_.mostFrames;
    } while (!failed_ && !cutShort_ && running());
    // The sound runs on to the end of the last frame.
    time_.setFrames(options_.fps, nullptr);
    // The end of the last frame is the start of the one after: 600 frames at 60 a second run to 10
    // s. The frame callback is gone by now, so no picture is added.
    time_.runUntil(time_.frameTime(frames_));
    const TakePcm tail = sound_.collect();
    if (!failed_ && (!encoder_.addSamples(tail, error_) || !encoder_.finish(error_)))
        failed_ = true;
    if (progress_)
        showProgress(clock.elapsed() / 1000.0, true);
    if (failed_) {
        file_.reset();
        return false;
    }
    return file_ && file_->publish(error_);
}

void OfflineTake::take(std::int64_t frame) {
    if (failed_)
        return;
    if (beforeFrame_)
        beforeFrame_();
    const QImage& picture = camera_.shoot();
    if (!opened_) {
        // Set even if opening fails; failed_ then keeps later frames out.
        opened_ = true;
        file_ = VideoFile::Temporary::create(options_.path, error_);
        const VideoSettings settings{file_ ? file_->descriptor() : -1,
                                     options_.container,
                                     picture.size(),
                                     options_.fps,
                                     options_.quality,
                                     options_.tags};
        if (!file_ || !encoder_.open(settings, error_)) {
            failed_ = true;
            return;
        }
    }
    const TakePcm samples = sound_.collect();
    // Frame 0 is coded in full whatever the camera says, as there is nothing before it to repeat.
    const bool added = opened_ && frame > 0 && !camera_.changed() ? encoder_.repeatFrame(error_)
                                                                  : encoder_.addFrame(picture, error_);
    if (!encoder_.addSamples(samples, error_) || !added) {
        failed_ = true;
        return;
    }
    frames_ = frame + 1;
    if (watch_)
        watch_(frame, picture);
}

void OfflineTake::showProgress(double realSeconds, bool last) {
    // 600 frames at 60 a second are 10 s of video; made in 4 s, that shows 2.5×.
    const double taken = static_cast<double>(frames_) / options_.fps;
    const double speed = realSeconds > 0 ? taken / realSeconds : 0;
    if (expected_ > 0)
        std::fprintf(progress_, "\rframe %lld / %lld, %.1f× real time", static_cast<long long>(frames_),
                     static_cast<long long>(std::max(expected_, frames_)), speed);
    else
        std::fprintf(progress_, "\rframe %lld, %.1f× real time", static_cast<long long>(frames_), speed);
    std::fputs(last ? "\n" : "", progress_);
    std::fflush(progress_);
}
