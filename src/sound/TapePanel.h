#pragma once

#include "core/Ports.h"

#include <QString>

// The tape frame grpQ_Tape of the control panel as the tape sets it.
class TapePanel : public TapeFrame {
public:
    virtual void setTapeFrameCaption(const QString& caption) = 0;
    // Which voice speaks, or why the preferred one does not.
    virtual void setTapeFrameToolTip(const QString& text) = 0;
    // cmdTapeNext, cmdTapeBack, cmdTapeStop and cmdTapeSet.
    virtual void enableTapeButtons() = 0;
};
