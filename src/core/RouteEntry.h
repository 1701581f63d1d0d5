#pragma once

#include "Keypad.h"
#include "RouteReset.h"

class OptionsView;
class SoundPlayer;

// The reactions of the two route-entry frames: keypad keys and digit lists with their sounds, and
// リセット. The control panel forwards its clicks here and shows the keypad's readouts.
class RouteEntry {
public:
    RouteEntry(const OptionsView& options, SoundPlayer& sound, RouteReset& reset)
        : options_(options), sound_(sound), reset_(reset) {}

    void onKeypadKey(int index);
    void onRouteListClick();
    void onSectionListClick();
    bool onReset(const RouteEntryText& entry) {
        lastResetAccepted_ = reset_.run(entry);
        return lastResetAccepted_;
    }
    // Whether the last リセット set its route (its fare file was accepted).
    bool lastResetAccepted() const { return lastResetAccepted_; }

    const Keypad& keypad() const { return keypad_; }

private:
    const OptionsView& options_;
    SoundPlayer& sound_;
    RouteReset& reset_;
    Keypad keypad_;
    bool lastResetAccepted_ = false;
};
