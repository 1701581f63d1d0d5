#pragma once

#include <QString>

// The executable's own file: its base name is the model number of the simulated display.
class ExecutableInfo {
public:
    virtual ~ExecutableInfo() = default;
    virtual QString baseName() const = 0;
    virtual QString folder() const = 0;
    // The folder of the settings file: beside the executable unless the program is installed.
    virtual QString settingsFolder() const { return folder(); }
};
