#pragma once

#include <QString>

class QWidget;

// The text-to-speech engine the tape speaks through. The real one is on espeak-ng; tests record.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // Starts the engine once; false when it cannot speak at all (no voice).
    virtual bool create() = 0;
    // Drops what create() set up; nothing is spoken afterwards.
    virtual void release() = 0;
    // Starts speaking the text and returns; false when it cannot be spoken.
    virtual bool speak(const QString& text) = 0;
    // Cuts off what is being spoken.
    virtual void stop() = 0;
    // The engine's adjustment dialog, modal over the owner.
    virtual void showAdjustDialog(QWidget* owner, const QString& title) = 0;
};
