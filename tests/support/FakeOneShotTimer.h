/*
 * Lets a test drive a timeout by hand: start() keeps a due time and a callback, and advance()
 * fires it.
 */
#pragma once

#include "platform/OneShotTimer.h"

#include <QtGlobal>

// A one-shot timer on a virtual clock: advance() runs what falls due, in order.
class FakeOneShotTimer final : public OneShotTimer {
public:
    qint64 nowMs = 0;
    qint64 dueMs = -1;
    std::function<void()> timeout;

    void start(int milliseconds, std::function<void()> call) override {
        dueMs = nowMs + milliseconds;
        timeout = std::move(call);
    }
    void stop() override {
        dueMs = -1;
        timeout = nullptr;
    }
    bool isActive() const override { return dueMs >= 0; }

    void advance(qint64 milliseconds) {
        const qint64 until = nowMs + milliseconds;
        while (isActive() && dueMs <= until) {
            nowMs = dueMs;
            // The timer is emptied before the call, so a timeout started by the callback itself
            // survives.
            auto call = std::move(timeout);
            stop();
            call();
        }
        nowMs = until;
    }
};
