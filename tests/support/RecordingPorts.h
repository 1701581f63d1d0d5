/*
 * Turns each command sent to the ports into one line of text in log, so that a test can compare a
 * whole run of presses as a list of strings. The queries shownStop() and idle() leave no entry and
 * answer from stop and quiet, which the test sets beforehand.
 */
#pragma once

#include "FakeTimers.h"
#include "core/Commands.h"

#include <QStringList>

// The verbs' ports as a log of what was pressed, each entry at the virtual time it came.
class RecordingPorts final : public Commands::Ports {
public:
    QStringList log;
    const FakeTimers* clock = nullptr; // none: entries without a time
    int stop = 0;
    bool quiet = true;

    void setRoute(const QString& route, const QString& section) override {
        note(QStringLiteral("route %1 %2").arg(route, section));
    }
    void step(Commands::Step s) override { note(s == Commands::Step::Next ? "next" : "back"); }
    // Enum values are logged as their numbers, so reordering Commands::Tape changes the expected
    // text.
    void tape(Commands::Tape t) override { note(QStringLiteral("tape %1").arg(static_cast<int>(t))); }
    void toggle(Commands::Toggle what, bool on) override {
        note(QStringLiteral("toggle %1 %2").arg(static_cast<int>(what)).arg(on));
    }
    void backlight(Commands::Backlight b) override {
        note(QStringLiteral("backlight %1").arg(static_cast<int>(b)));
    }
    void zoom(int factor) override { note(QStringLiteral("zoom %1").arg(factor)); }
    void record(bool on) override { note(QStringLiteral("record %1").arg(on)); }
    void keys(const QStringList& keys) override { note(QStringLiteral("keys ") + keys.join(u' ')); }
    void type(const QString& text) override { note(QStringLiteral("type ") + text); }
    void quit() override { note("quit"); }
    int shownStop() const override { return stop; }
    bool idle() const override { return quiet; }

private:
    // The time goes in first and the text last, so a %1 inside typed text is not taken for a
    // placeholder.
    void note(const QString& what) {
        log << (clock ? QStringLiteral("%1 %2").arg(clock->nowMs).arg(what) : what);
    }
};
