/*
 * Runs one stored callback when a single-shot QTimer fires; start() replaces callback and
 * deadline, stop() drops both.
 */
#include "QtOneShotTimer.h"

#include <algorithm>

QtOneShotTimer::QtOneShotTimer() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        // The call may start the timer again for the next one.
        auto timeout = std::move(timeout_);
        // Cleared before the call, since clearing afterwards would wipe a callback that timeout()
        // had just stored through start().
        timeout_ = nullptr;
        if (timeout)
            timeout();
    });
}

void QtOneShotTimer::start(int milliseconds, std::function<void()> timeout) {
    timeout_ = std::move(timeout);
    timer_.start(std::max(milliseconds, 0));
}

void QtOneShotTimer::stop() {
    timer_.stop();
    timeout_ = nullptr;
}
