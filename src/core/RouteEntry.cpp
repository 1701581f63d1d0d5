/*
 * Sounds for the entry frames, played without waiting on one shared channel; the options are read
 * anew at each click, so a changed sound applies from the next one.
 */
#include "RouteEntry.h"

#include "OptionsView.h"
#include "Ports.h"

namespace {
const QString kChannel = QStringLiteral("S1");
} // namespace

void RouteEntry::onKeypadKey(int index) {
    // Every key sounds, also one that is then ignored.
    sound_.PlaySnd(options_.read<SoundInfo>().ResetSound, kChannel, false, 0);
    keypad_.press(index);
}

void RouteEntry::onRouteListClick() {
    sound_.PlaySnd(options_.read<SoundInfo>().ResetSound, kChannel, false, 0);
}

void RouteEntry::onSectionListClick() {
    sound_.PlaySnd(options_.read<SoundInfo>().RouteSetSound, kChannel, false, 0);
}
