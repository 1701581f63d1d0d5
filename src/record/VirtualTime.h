#pragma once

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/MonotonicClock.h"
#include "platform/OneShotTimer.h"

#include <QDateTime>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

// The time of a take: nothing is waited for. Timers, pauses and both clocks run on one virtual
// time that moves only as far as asked, and a frame is taken at every step of the frame rate on
// the way, after the timers due at that instant. Pauses inside a timer's call move the same time
// on, so the frames of a pause (a lamp test) are taken inside it, as a screen would show them.
class VirtualTime final : public Timers, public EventLoop {
public:
    using Nanoseconds = std::chrono::nanoseconds;

    explicit VirtualTime(QDateTime start) : wallClock_(*this, std::move(start)), steadyClock_(*this) {}
    ~VirtualTime() override;
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    std::unique_ptr<OneShotTimer> create() override;
    void pause(int milliseconds) override;
    // Posted events (repaints, queued calls) run; timers of Qt's own do not.
    void pumpEvents() override;

    Clock& wallClock() { return wallClock_; }
    MonotonicClock& steadyClock() { return steadyClock_; }
    Nanoseconds now() const { return now_; }

    // Frames at fps a second from time 0, each handed to the callback as it falls due.
    void setFrames(int fps, std::function<void(std::int64_t frame)> onFrame);
    std::int64_t framesTaken() const { return nextFrame_; }
    Nanoseconds frameTime(std::int64_t frame) const;
    // Runs what falls due up to the next frame, and that frame.
    void runFrame() { runUntil(frameTime(nextFrame_)); }
    void runUntil(Nanoseconds until);

private:
    class Timer;
    class WallClock final : public Clock {
    public:
        WallClock(const VirtualTime& time, QDateTime start) : time_(time), start_(std::move(start)) {}
        QDateTime now() const override;

    private:
        const VirtualTime& time_;
        QDateTime start_;
    };
    class SteadyClock final : public MonotonicClock {
    public:
        explicit SteadyClock(const VirtualTime& time) : time_(time) {}
        Nanoseconds now() const override { return time_.now_; }

    private:
        const VirtualTime& time_;
    };

    Timer* earliestDue(Nanoseconds until) const;

    WallClock wallClock_;
    SteadyClock steadyClock_;
    Nanoseconds now_{};
    std::vector<Timer*> timers_;
    std::uint64_t started_ = 0; // orders timers due at the same instant by when they were started
    int fps_ = 60;
    std::function<void(std::int64_t)> onFrame_;
    std::int64_t nextFrame_ = 0;
    bool inFrame_ = false;
};
