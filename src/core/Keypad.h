#pragma once

#include <QString>

// The keypad of the route-entry frame: keys 0..9 are digits, 10 = 系統, 11 = 区間.
// The two readouts are the keypad's state; the control panel shows them.
class Keypad {
public:
    static constexpr int kRouteKey = 10;
    static constexpr int kSectionKey = 11;
    static constexpr int kRouteTarget = -1;
    static constexpr int kSectionTarget = 0;

    void press(int key);

    int KeypadTarget() const { return KeypadTarget_; }
    const QString& routeReadout() const { return route_; }
    const QString& sectionReadout() const { return section_; }

private:
    int KeypadTarget_ = kSectionTarget;
    QString route_;
    QString section_;
};
