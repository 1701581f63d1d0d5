#include "DeferredSynthesiser.h"

bool DeferredSynthesiser::create(QString& missing) {
    SpeechSynthesiser* real = target_.load();
    if (!real && source_)
        target_.store(real = source_());
    if (!real) {
        missing = failure_ ? failure_() : QString();
        return false;
    }
    return real->create(missing);
}

SpeechPcm DeferredSynthesiser::synthesise(const QString& text, const SpeechSettings& settings,
                                          const std::atomic<bool>& cancelled) {
    SpeechSynthesiser* real = target_.load();
    return real ? real->synthesise(text, settings, cancelled) : SpeechPcm{};
}
