#pragma once

#include <functional>
#include <memory>

// One pending call on the event loop after a delay; starting it again replaces the pending call.
// The real one is a QTimer; tests advance a virtual clock instead of waiting.
class OneShotTimer {
public:
    virtual ~OneShotTimer() = default;
    virtual void start(int milliseconds, std::function<void()> timeout) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Makes the one-shot timers of whoever needs them.
class Timers {
public:
    virtual ~Timers() = default;
    virtual std::unique_ptr<OneShotTimer> create() = 0;
};
