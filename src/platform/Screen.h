#pragma once

#include <QRect>

// The geometry of the whole screen, task bar included.
class Screen {
public:
    virtual ~Screen() = default;
    virtual QRect geometry() const = 0;
};
