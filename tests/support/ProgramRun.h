#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <functional>

// Runs the real event loop, first handing it the given action as a queued event, until something
// ends the loop. A program that never ends is stopped by a watchdog and gives kNeverEnded.
inline constexpr int kNeverEnded = -99;

inline int runEventLoop(const std::function<void()>& firstAction, int watchdogMs = 5000) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kNeverEnded); });
    watchdog.start(watchdogMs);
    QTimer::singleShot(0, &watchdog, firstAction);
    return QCoreApplication::exec();
}
