/*
 * Makes the server and gives up ownership, so the caller deletes it.
 */
#include "ServeEntry.h"
#include "ThreadedDisplayServer.h"

extern "C" Q_DECL_EXPORT DisplayServer* mz70MakeDisplayServer() {
    return std::make_unique<ThreadedDisplayServer>().release();
}
