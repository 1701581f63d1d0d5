/*
 * Digit keys append to whichever readout was selected last, and selecting a readout empties it.
 */
#include "Keypad.h"

namespace {
constexpr int kRouteDigits = 5;
constexpr int kSectionDigits = 3;
} // namespace

void Keypad::press(int key) {
    if (key >= 0 && key <= 9) {
        const bool toRoute = KeypadTarget_ == kRouteTarget;
        QString& readout = toRoute ? route_ : section_;
        // A full readout drops further digits: after 12345 a sixth key changes nothing.
        if (readout.size() != (toRoute ? kRouteDigits : kSectionDigits))
            readout += QChar(u'0' + key);
    } else if (key == kRouteKey) {
        KeypadTarget_ = kRouteTarget;
        route_.clear();
    } else if (key == kSectionKey) {
        KeypadTarget_ = kSectionTarget;
        section_.clear();
    }
}
