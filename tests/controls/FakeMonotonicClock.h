#pragma once

#include "platform/MonotonicClock.h"

#include <chrono>

// Time that moves only when the test says so.
class FakeMonotonicClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds t{std::chrono::seconds(1000)};
    std::chrono::nanoseconds now() const override { return t; }
    void advance(std::chrono::nanoseconds d) { t += d; }
};
