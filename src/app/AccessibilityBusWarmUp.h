#pragma once

#include "platform/JoinedThread.h"

// Opens the session bus on a worker while the windows are built. The screen-reader bridge of a
// desktop platform connects to it at the first accessible name a window sets, and would wait
// there for the connection (on a desktop without a bus, for the attempt to start one). The
// connection is the one Qt keeps for the program; on a platform without the bridge nothing is done.
class AccessibilityBusWarmUp {
public:
    // Once the application object exists, which the bus connection needs.
    AccessibilityBusWarmUp();

private:
    JoinedThread thread_;
};
