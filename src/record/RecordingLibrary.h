#pragma once

#include "RecordingBackends.h"
#include "platform/LateModule.h"

// The recording module, loaded when a take starts: the program starts without FFmpeg.
class RecordingLibrary {
public:
    explicit RecordingLibrary(QString modulePath) : module_(std::move(modulePath)) {}

    // Where the module is for an executable in that folder; empty when it is nowhere.
    static QString findModule(const QString& executableFolder);
    // The encoder and the decoder; false, with why, when the module cannot be had.
    bool load(QString& error);
    RecordingBackends& backends() { return backends_; }

private:
    LateModule module_;
    RecordingBackends backends_;
};
