#pragma once

#include "platform/JoinedThread.h"

// Loads the font configuration (its files and the font caches) on a worker while the window
// system opens, so that the first font the windows ask for finds it ready. The library is
// thread-safe: a lookup that comes first loads it there as it would have.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();

private:
    JoinedThread thread_;
};
