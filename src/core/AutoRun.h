#pragma once

#include "platform/OneShotTimer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What the auto run presses and reads. The application presses the very buttons a click or a key
// would, so sounds, announcements and locks are theirs.
class AutoRunPanel {
public:
    virtual ~AutoRunPanel() = default;
    // The route has announcements left for the tape's 送り to speak.
    virtual bool tapeHasNext() const = 0;
    virtual void pressTapeNext() = 0;
    virtual void pressDataNext() = 0;
    // データ送り may be pressed: a route is set and the display is not cleared.
    virtual bool canStep() const = 0;
    virtual int shownRow() const = 0; // CurrentStop + 1
    virtual int lastRow() const = 0;  // StopCount
};

// Auto run (自動運行): reaches each stop in turn on a timer, by the tape's 送り where the route
// has announcements and by データ送り where it has none, and ends at the last stop. The wait
// before each stop is a fixed interval, or the trip's own time to that stop where the route has
// stop times, run faster by a time scale.
class AutoRun {
public:
    static constexpr int kDefaultIntervalMs = 8000;

    AutoRun(AutoRunPanel& panel, OneShotTimer& timer) : panel_(panel), timer_(timer) {}

    void setIntervalMs(int milliseconds) { intervalMs_ = milliseconds; }
    // Seconds from departure of rows 1..n; nothing for a route without times.
    void setStopTimes(std::optional<std::vector<int>> seconds) { stopTimes_ = std::move(seconds); }
    void setTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 1; }
    // Told whenever the run starts or ends (not when it pauses).
    void setRunningHandler(std::function<void(bool)> handler) { runningChanged_ = std::move(handler); }

    bool running() const { return running_; }
    bool paused() const { return paused_; }
    void start();
    void stop();
    void toggle() { running_ ? stop() : start(); }

    // 表示消去 holds the run; its release goes on from the stop shown.
    void setHeld(bool held);
    // A stop stepped by hand: the wait starts again from there.
    void steppedByHand();

    // The longest wait before a stop: a day, whatever the times and the scale say.
    static constexpr std::int64_t kLongestWaitMs = std::int64_t(24) * 60 * 60 * 1000;
    // The wait before the stop after the one shown, in milliseconds, 0 to kLongestWaitMs.
    std::int64_t waitBeforeNextStopMs() const { return waitAfterRowMs(panel_.shownRow()); }
    // The waits before every stop still to come: how long the run has left.
    std::int64_t remainingMs() const;

private:
    std::int64_t waitAfterRowMs(int row) const;
    void schedule();
    void tick();
    bool atLastStop() const { return panel_.shownRow() >= panel_.lastRow(); }

    AutoRunPanel& panel_;
    OneShotTimer& timer_;
    int intervalMs_ = kDefaultIntervalMs;
    std::optional<std::vector<int>> stopTimes_;
    double timeScale_ = 1;
    std::function<void(bool)> runningChanged_;
    bool running_ = false;
    bool paused_ = false;
};
