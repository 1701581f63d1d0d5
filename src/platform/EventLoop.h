#pragma once

// Pauses that hold the user-interface thread, and letting pending window events run.
class EventLoop {
public:
    virtual ~EventLoop() = default;
    virtual void pause(int milliseconds) = 0;
    virtual void pumpEvents() = 0;
};
