#pragma once

#include <QRect>

// The geometry of the whole screen, task bar included.
class Screen {
public:
    virtual ~Screen() = default;
    virtual QRect geometry() const = 0;
    // The area windows may use (no task bar) on the screen that holds most of a window's rectangle.
    virtual QRect availableGeometry(const QRect& window) const = 0;
};
