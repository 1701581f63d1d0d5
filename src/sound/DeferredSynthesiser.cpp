/*
 * Resolves the real voice once, on first need, and passes later calls to it; a failed attempt is
 * kept with its reason and not repeated.
 */
#include "DeferredSynthesiser.h"

bool DeferredSynthesiser::create(QString& missing) {
    if (check_)
        return check_(missing);
    return target(missing) != nullptr;
}

SpeechPcm DeferredSynthesiser::synthesise(const QString& text, const SpeechSettings& settings,
                                          const std::atomic<bool>& cancelled) {
    QString missing;
    SpeechSynthesiser* real = target(missing);
    return real ? real->synthesise(text, settings, cancelled) : SpeechPcm{};
}

// Once, on whichever thread comes first; the others wait for it.
SpeechSynthesiser* DeferredSynthesiser::target(QString& missing) {
    std::call_once(resolve_, [this] {
        SpeechSynthesiser* real = source_ ? source_() : nullptr;
        if (!real)
            missing_ = failure_ ? failure_() : QString();
        else if (real->create(missing_))
            target_ = real;
        // Set last, so that limitation(), which does not go through call_once, reads target_ only
        // when it is final.
        resolved_.store(true);
    });
    if (!target_)
        missing = missing_;
    return target_;
}
