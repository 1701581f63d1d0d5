/*
 * Records the panel while the program runs, with the work split between two threads. The interface
 * thread wakes by timer, takes the frames now due and the sound mixed up to the same moment, and
 * queues both as jobs; the coding thread loads the module, then feeds the jobs to the encoder in
 * order. What they share sits behind one mutex with one condition variable, and the first error is
 * kept while later jobs are dropped. A failure seen by a tick ends the ticking, but stop() must
 * still be called to clear up and learn the reason.
 */
#include "LiveRecording.h"

#include "PanelCamera.h"
#include "RecordingLibrary.h"
#include "TeeSoundOutput.h"
#include "TimelineSoundOutput.h"
#include "VideoFile.h"
#include "VirtualTime.h"

#include <QDateTime>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

// The recording's own thread: loads the module, opens the file at the first picture, and codes
// what the interface thread hands it, in order. Sounds to be mixed are decoded by the module too:
// a sound asked for before it has loaded waits for it.
class LiveRecording::Coding final : public SoundDecoder {
public:
    struct Repeat {};
    using Job = std::variant<PanelCamera::Shot, Repeat, TakePcm>;

    Coding(RecordingLibrary& library, std::unique_ptr<VideoFile::Temporary> file, std::vector<VideoTag> tags)
        : library_(library), file_(std::move(file)), tags_(std::move(tags)), thread_([this] { run(); }) {}

    // Wakes the thread from either of its waits, even if begin() never came. Jobs left are still
    // worked through, but without finish() the file is not published.
    ~Coding() override {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void add(Job job) {
        {
            const std::lock_guard lock(mutex_);
            // With 30 pictures waiting, the next becomes a Repeat, which carries no image: a slow
            // coder costs smoothness, not ever more memory or a shorter file.
            if (std::holds_alternative<PanelCamera::Shot>(job) && waitingPictures_ >= kMostWaitingPictures)
                job = Repeat{};
            waitingPictures_ += std::holds_alternative<PanelCamera::Shot>(job);
            jobs_.push_back(std::move(job));
        }
        changed_.notify_all();
    }

    // The module loads from now: after the first picture is taken, which it would otherwise slow.
    void begin() {
        {
            const std::lock_guard lock(mutex_);
            begun_ = true;
        }
        changed_.notify_all();
    }

    bool failed() const {
        const std::lock_guard lock(mutex_);
        return !error_.isEmpty();
    }

    // Waits for everything handed over, then finishes the file and gives it its name.
    bool finish(QString& error) {
        // Needs begin() to have been called: until then run() sits in its first wait and finished_
        // would never be set.
        std::unique_lock lock(mutex_);
        finishing_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return finished_; });
        error = error_;
        return error_.isEmpty();
    }

    std::shared_ptr<const TakePcm> decodeFile(const QString& path) override {
        SoundDecoder* decoder = loadedDecoder();
        return decoder ? decoder->decodeFile(path) : nullptr;
    }
    std::shared_ptr<const TakePcm> convert(std::span<const std::int16_t> samples, int channels,
                                           int rate) override {
        SoundDecoder* decoder = loadedDecoder();
        return decoder ? decoder->convert(samples, channels, rate) : nullptr;
    }

private:
    SoundDecoder* loadedDecoder() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return loaded_; });
        return decoder_;
    }

    void run() {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return begun_ || closing_; });
        }
        QString error;
        // Loaded without the lock, so that add() and failed() do not hold up the interface thread
        // meanwhile.
        const bool loaded = library_.load(error);
        {
            const std::lock_guard lock(mutex_);
            // Set after a failed load too, so that a caller waiting in loadedDecoder() wakes and
            // gets null instead of waiting for ever.
            loaded_ = true;
            decoder_ = loaded ? library_.backends().decoder.get() : nullptr;
            if (!loaded)
                error_ = error;
        }
        changed_.notify_all();
        VideoEncoder* encoder = loaded ? library_.backends().encoder.get() : nullptr;
        bool opened = false;
        for (;;) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return closing_ || finishing_ || !jobs_.empty(); });
            // Finishing and closing count only once the queue is empty, so that jobs added before
            // them are handled first.
            if (jobs_.empty()) {
                if (closing_ && !finishing_)
                    return;
                // Finishing: the file is complete.
                if (error_.isEmpty() && opened) {
                    // Unlocked while the file is completed; it gets its final name only if the
                    // encoder finished it.
                    lock.unlock();
                    const bool done = encoder->finish(error) && file_->publish(error);
                    lock.lock();
                    if (!done)
                        error_ = error;
                } else if (error_.isEmpty()) {
                    error_ = QStringLiteral("no picture was taken");
                }
                file_.reset(); // taken away unless published
                finished_ = true;
                changed_.notify_all();
                return;
            }
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            waitingPictures_ -= std::holds_alternative<PanelCamera::Shot>(job);
            // After an error, a failed load included, the queue is only emptied: no later job
            // reaches the encoder, which is null if the module did not load.
            if (!error_.isEmpty())
                continue;
            lock.unlock();
            bool ok = true;
            if (const auto* shot = std::get_if<PanelCamera::Shot>(&job)) {
                if (!opened) {
                    // The first picture fixes the frame size for the whole file. Set before open()
                    // is tried; if that fails, error_ keeps both later jobs and the encoder's
                    // finish() from running.
                    opened = true;
                    frame_ = QImage(shot->frameSize, QImage::Format_RGB32);
                    frame_.fill(Qt::black);
                    ok = encoder->open(
                        {file_->descriptor(), VideoContainer::Mp4, frame_.size(), kFps, 23, tags_}, error);
                }
                PanelCamera::compose(*shot, frame_);
                ok = ok && encoder->addFrame(frame_, error);
            } else if (std::holds_alternative<Repeat>(job)) {
                ok = opened && encoder->repeatFrame(error);
            } else {
                // Sound ahead of the first picture is dropped without counting as a failure, since
                // no file is open to take it.
                ok = !opened || encoder->addSamples(std::get<TakePcm>(job), error);
            }
            lock.lock();
            if (!ok && error_.isEmpty())
                error_ = error.isEmpty() ? QStringLiteral("the coder stopped") : error;
        }
    }

    RecordingLibrary& library_;
    std::unique_ptr<VideoFile::Temporary> file_;
    const std::vector<VideoTag> tags_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    QImage frame_; // the coder's thread's own
    std::size_t waitingPictures_ = 0;
    bool begun_ = false;
    bool loaded_ = false;
    SoundDecoder* decoder_ = nullptr;
    bool finishing_ = false;
    bool finished_ = false;
    bool closing_ = false;
    QString error_;
    std::thread thread_; // last: it starts once all the above is there
};

LiveRecording::LiveRecording(Form1& panel, TeeSoundOutput& sound, RecordingLibrary& library, Timers& timers,
                             MonotonicClock& clock)
    : panel_(panel), tee_(sound), library_(library), clock_(clock), timer_(timers.create()) {}

LiveRecording::~LiveRecording() {
    if (running_) {
        // Going away in the middle of a recording still completes the file; only the reason for a
        // failure is lost.
        QString ignored;
        stop(ignored);
    }
}

bool LiveRecording::start(const QString& path, QString& error) {
    // A second start leaves the running recording and its path as they are.
    if (running_)
        return true;
    path_ = path;
    std::unique_ptr<VideoFile::Temporary> file = VideoFile::Temporary::create(path, error);
    if (!file)
        return false;
    coding_ =
        std::make_unique<Coding>(library_, std::move(file), credits_ ? credits_() : std::vector<VideoTag>{});
    soundTime_ = std::make_unique<VirtualTime>(QDateTime::currentDateTime());
    // The mixer holds references to both the clock and the coding, so these two are made first and
    // stop() lets them go last.
    sound_ = std::make_unique<TimelineSoundOutput>(*soundTime_, *coding_);
    camera_ = std::make_unique<PanelCamera>(panel_);
    camera_->setSyncingWindows(false); // the event loop paints them as usual
    camera_->setLeastScale(kLeastLossyScale);
    started_ = clock_.now();
    frames_ = 0;
    // Must be set before the tick() below, which otherwise returns without taking the first frame
    // or starting the timer.
    running_ = true;
    tee_.setCopy(sound_.get());
    tick();
    coding_->begin();
    return true;
}

void LiveRecording::tick() {
    if (!running_)
        return;
    // The timer is not started again, and nothing here is used after the handler, so that it may
    // call stop() itself.
    if (coding_->failed()) {
        if (failed_)
            failed_();
        return;
    }
    takeFrames();
    const auto elapsed = clock_.now() - started_;
    const std::chrono::nanoseconds next(frames_ * 1'000'000'000 / kFps);
    // The time is read again, so that what taking the picture cost comes off the wait. With one
    // frame taken and 2 ms gone, 14.67 ms remain and round up to 15, so as not to wake early; a
    // late tick gives 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - elapsed).count();
    timer_->start(static_cast<int>(std::max<std::int64_t>(wait, 0)), [this] { tick(); });
}

// Every frame due by now: the panel as it is for the first, the same again for any missed.
void LiveRecording::takeFrames() {
    const auto elapsed = clock_.now() - started_;
    // Frame 0 is due at once, hence the 1 added. At 50 ms, 3 + 1 = 4 frames are due; with one
    // already taken, this adds one shot and two repeats.
    const std::int64_t due = elapsed.count() * kFps / 1'000'000'000 + 1;
    for (bool shot = false; frames_ < due; ++frames_) {
        if (!shot) {
            PanelCamera::Shot picture = camera_->shootPanel();
            shot = true;
            if (picture.changed)
                coding_->add(std::move(picture));
            else
                coding_->add(Coding::Repeat{});
        } else {
            coding_->add(Coding::Repeat{});
        }
    }
    // The sound runs to the same moment the frames were counted by, which keeps the two together
    // however irregular the ticks are.
    soundTime_->runUntil(elapsed);
    coding_->add(sound_->collect());
}

bool LiveRecording::stop(QString& error) {
    if (!running_)
        return true;
    timer_->stop();
    // The tee must let go of the copy before sound_ is destroyed below.
    tee_.setCopy(nullptr);
    running_ = false;
    // Holds the calling thread until all queued jobs are handled and the file is finished or given
    // up.
    const bool ok = coding_->finish(error);
    camera_.reset();
    sound_.reset();
    soundTime_.reset();
    coding_.reset();
    return ok;
}
