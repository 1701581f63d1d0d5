/*
 * Hands out timers that share one clock, so a test can check the order in which several of them
 * fire. Each timer enters itself in the list on construction and leaves it on destruction, so the
 * FakeTimers object must outlive its timers.
 */
#pragma once

#include "platform/OneShotTimer.h"

#include <QtGlobal>
#include <algorithm>
#include <vector>

// Timers on one virtual clock: advance() runs what falls due, the earliest first.
class FakeTimers final : public Timers {
public:
    qint64 nowMs = 0;

    std::unique_ptr<OneShotTimer> create() override { return std::make_unique<Timer>(*this); }

    void advance(qint64 milliseconds) {
        const qint64 until = nowMs + milliseconds;
        // The search is repeated after each callback: in advance(100), a callback at 30 that
        // starts a 50 ms timer sees it fire at 80.
        while (Timer* next = earliestDue(until)) {
            nowMs = std::max(nowMs, next->due);
            auto call = std::move(next->call);
            // Nothing touches the timer after its callback starts, so the callback may restart or
            // destroy it.
            next->stop();
            call();
        }
        nowMs = until;
    }

private:
    class Timer final : public OneShotTimer {
    public:
        explicit Timer(FakeTimers& owner) : owner_(owner) { owner_.timers_.push_back(this); }
        ~Timer() override { std::erase(owner_.timers_, this); }
        void start(int milliseconds, std::function<void()> timeout) override {
            due = owner_.nowMs + std::max(milliseconds, 0);
            call = std::move(timeout);
        }
        void stop() override {
            due = -1;
            call = nullptr;
        }
        bool isActive() const override { return due >= 0; }

        qint64 due = -1;
        std::function<void()> call;

    private:
        FakeTimers& owner_;
    };

    Timer* earliestDue(qint64 until) const {
        Timer* best = nullptr;
        for (Timer* t : timers_)
            if (t->isActive() && t->due <= until && (!best || t->due < best->due))
                best = t;
        return best;
    }

    std::vector<Timer*> timers_;
};
