/*
 * Implements the one-shot timer interface on a QTimer and supplies a factory whose callers each
 * receive, and own, a separate timer.
 */
#pragma once

#include "OneShotTimer.h"

#include <QTimer>

class QtOneShotTimer final : public OneShotTimer {
public:
    QtOneShotTimer();
    void start(int milliseconds, std::function<void()> timeout) override;
    void stop() override;
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> timeout_;
};

class QtTimers final : public Timers {
public:
    std::unique_ptr<OneShotTimer> create() override { return std::make_unique<QtOneShotTimer>(); }
};
