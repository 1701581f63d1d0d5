/*
 * Runs timers, pauses, clocks and frames on one counter of nanoseconds that moves only inside
 * runUntil. Timers register themselves with their owner; runUntil picks the earliest one due, sets
 * the time to it and calls it, and takes each frame once the timers due up to its instant have
 * run. Calls may pause, which enters runUntil again from within, so each step allows for time and
 * frame number having moved on meanwhile. Time never goes back.
 */
#include "VirtualTime.h"

#include <QCoreApplication>
#include <algorithm>

// A timer is known to its owner by address from construction to destruction, so the VirtualTime
// must outlive the timers it created.
class VirtualTime::Timer final : public OneShotTimer {
public:
    explicit Timer(VirtualTime& owner) : owner_(owner) { owner_.timers_.push_back(this); }
    ~Timer() override { std::erase(owner_.timers_, this); }
    void start(int milliseconds, std::function<void()> timeout) override {
        // A negative delay counts as 0. Even then the call is not made here but by the next
        // runUntil.
        due = owner_.now_ + std::chrono::milliseconds(std::max(milliseconds, 0));
        // A restart takes a new number, so the timer goes behind others already due at the same
        // instant.
        order = ++owner_.started_;
        call = std::move(timeout);
        active = true;
    }
    void stop() override {
        active = false;
        call = nullptr;
    }
    bool isActive() const override { return active; }

    Nanoseconds due{};
    std::uint64_t order = 0;
    std::function<void()> call;
    bool active = false;

private:
    VirtualTime& owner_;
};

VirtualTime::~VirtualTime() = default;

std::unique_ptr<OneShotTimer> VirtualTime::create() {
    return std::make_unique<Timer>(*this);
}

// May be called from within a timer's call: the nested run fires the other timers and takes the
// frames of the pause before it returns.
void VirtualTime::pause(int milliseconds) {
    runUntil(now_ + std::chrono::milliseconds(std::max(milliseconds, 0)));
}

void VirtualTime::pumpEvents() {
    QCoreApplication::sendPostedEvents();
}

QDateTime VirtualTime::WallClock::now() const {
    // Part milliseconds are cut off: 1,999,999 ns past the start still reads as 1 ms.
    return start_.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(time_.now_).count());
}

void VirtualTime::setFrames(int fps, std::function<void(std::int64_t)> onFrame) {
    // At least 1, since frameTime divides by it. The count of frames taken is not reset here.
    fps_ = std::max(fps, 1);
    onFrame_ = std::move(onFrame);
}

VirtualTime::Nanoseconds VirtualTime::frameTime(std::int64_t frame) const {
    // Multiplying before dividing keeps rounding from adding up: at 60 fps frame 1 is at
    // 16,666,666 ns, yet frame 60 is at exactly 1,000,000,000.
    return Nanoseconds(frame * 1'000'000'000 / fps_);
}

// Returns null when no active timer is due by then; among equal due times the one started first
// wins.
VirtualTime::Timer* VirtualTime::earliestDue(Nanoseconds until) const {
    Timer* best = nullptr;
    for (Timer* t : timers_)
        if (t->active && t->due <= until &&
            (!best || t->due < best->due || (t->due == best->due && t->order < best->order)))
            best = t;
    return best;
}

void VirtualTime::runUntil(Nanoseconds until) {
    for (;;) {
        // A frame's own work never pauses; if it did, its time would pass without frames.
        const bool frameDue = onFrame_ && !inFrame_ && frameTime(nextFrame_) <= until;
        // Timers are looked for only up to the next frame. With frames at 16.7 ms, timers at 5 and
        // 18 ms and a run until 20 ms, the order is timer, frame, timer.
        const Nanoseconds frameAt = frameDue ? frameTime(nextFrame_) : until;
        if (Timer* next = earliestDue(frameAt)) {
            // A timer that fell due during a nested pause is late; the maximum keeps it from
            // turning time back.
            now_ = std::max(now_, next->due);
            // The call is moved out and the timer stopped before it runs, so the call may restart
            // or even destroy its own timer. Stopping afterwards would undo such a restart.
            auto call = std::move(next->call);
            next->stop();
            call();
            pumpEvents();
            continue;
        }
        if (!frameDue)
            break;
        now_ = std::max(now_, frameAt);
        // Events posted since the last step, such as repaints, are delivered before the frame is
        // taken.
        pumpEvents();
        inFrame_ = true;
        // Counted before the callback, so framesTaken already includes this frame while it is
        // being handled.
        const std::int64_t frame = nextFrame_++;
        onFrame_(frame);
        inFrame_ = false;
    }
    // A nested pause may have gone past the goal: with a goal of 200 ms and a pause that ended at
    // 600, the time stays 600.
    now_ = std::max(now_, until);
}
