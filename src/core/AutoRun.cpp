/*
 * Moves a panel from stop to stop on one timer. schedule() arms it and tick() presses a single
 * button and arms it again, until the last row is shown. A hold stops the timer but leaves the run
 * on, so running_ and paused_ together decide whether a wait may be armed.
 */
#include "AutoRun.h"

#include <algorithm>
#include <cmath>

void AutoRun::start() {
    if (running_)
        return;
    running_ = true;
    if (runningChanged_)
        runningChanged_(true);
    schedule();
}

void AutoRun::stop() {
    timer_.stop();
    paused_ = false;
    if (!running_)
        return;
    running_ = false;
    if (runningChanged_)
        runningChanged_(false);
}

void AutoRun::setHeld(bool held) {
    if (!running_ || held == paused_)
        return;
    paused_ = held;
    if (held)
        timer_.stop();
    else
        schedule();
}

void AutoRun::steppedByHand() {
    if (running_ && !paused_)
        schedule();
}

std::int64_t AutoRun::remainingMs() const {
    std::int64_t ms = 0;
    // With row 2 of 5 shown, the waits after rows 2, 3 and 4 are added; row 0 counts from row 1.
    for (int row = std::max(panel_.shownRow(), 1); row < panel_.lastRow(); ++row)
        ms += waitAfterRowMs(row);
    return ms;
}

std::int64_t AutoRun::waitAfterRowMs(int row) const {
    if (stopTimes_ && row >= 1 && static_cast<std::size_t>(row) < stopTimes_->size()) {
        const auto& t = *stopTimes_;
        const double seconds = t[static_cast<std::size_t>(row)] - t[static_cast<std::size_t>(row - 1)];
        // In floating point first: a long wait at a small scale passes any integer.
        const double ms = std::round(seconds * 1000 / timeScale_);
        if (!(ms > 0))
            return 0;
        return ms >= double(kLongestWaitMs) ? kLongestWaitMs : static_cast<std::int64_t>(ms);
    }
    return std::clamp<std::int64_t>(intervalMs_, 0, kLongestWaitMs);
}

void AutoRun::schedule() {
    // The end is judged only while a step is possible, so a panel without a route keeps the run
    // waiting.
    if (panel_.canStep() && atLastStop()) {
        stop();
        return;
    }
    timer_.start(static_cast<int>(waitBeforeNextStopMs()), [this] { tick(); });
}

void AutoRun::tick() {
    if (!running_ || paused_)
        return;
    if (!panel_.canStep()) {
        // Nothing can be pressed now (no route yet): look again after the next wait.
        schedule();
        return;
    }
    if (panel_.tapeHasNext())
        panel_.pressTapeNext();
    else
        panel_.pressDataNext();
    // The press may have led to stop() or setHeld(), and a new wait would then undo it.
    if (running_ && !paused_)
        schedule();
}
