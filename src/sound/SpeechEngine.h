#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The text-to-speech engine the tape speaks through. The real one synthesises on Open JTalk or
// espeak-ng; tests record.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // Starts the engine once; false when it cannot speak at all (no voice).
    virtual bool create() = 0;
    // Drops what create() set up; nothing is spoken afterwards.
    virtual void release() = 0;
    // Starts speaking the text and returns; false when it cannot be spoken.
    virtual bool speak(const QString& text) = 0;
    // Cuts off what is being spoken, or about to be.
    virtual void stop() = 0;
    // The engine's adjustment dialog, modal over the owner.
    virtual void showAdjustDialog(QWidget* owner, const QString& title) = 0;

    // The texts likely spoken next, most likely first: an engine may get them ready in advance.
    virtual void prepare(const QStringList& texts) { Q_UNUSED(texts); }
    // The katakana the voice speaks for the text; blocks (for a worker). Empty when not known.
    virtual QString spokenKana(const QString& text) {
        Q_UNUSED(text);
        return {};
    }
    // Something is being spoken, or is about to be once its synthesis ends.
    virtual bool speaking() const { return false; }
    // What the voice in use cannot do that a listener would miss (English runs without an English
    // voice); empty when nothing, or not known yet.
    virtual QString limitation() const { return {}; }
    // Which voice speaks, and why not the preferred one; empty when there is nothing to say.
    virtual QString description() const { return {}; }
};
