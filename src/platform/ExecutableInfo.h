#pragma once

#include <QString>

// The executable's own file: its base name is the model number of the simulated display.
class ExecutableInfo {
public:
    virtual ~ExecutableInfo() = default;
    virtual QString baseName() const = 0;
    virtual QString folder() const = 0;
};
