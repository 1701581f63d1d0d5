#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

// Runs the event loop until the condition holds, at most ms; a ticking timer wakes it to look. For
// tests whose other end is a real socket or process, which no fake clock can drive.
inline bool runUntil(const std::function<bool()>& done, int ms) {
    QTimer tick;
    tick.start(5);
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.hasExpired(ms))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
