#pragma once

#include <QElapsedTimer>
#include <chrono>

// A steady time source for animation: it never jumps with the wall clock. Only differences
// between two readings mean anything.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::nanoseconds now() const = 0;
};

class ElapsedTimerClock final : public MonotonicClock {
public:
    ElapsedTimerClock() { timer_.start(); }
    std::chrono::nanoseconds now() const override { return std::chrono::nanoseconds(timer_.nsecsElapsed()); }

private:
    QElapsedTimer timer_;
};
