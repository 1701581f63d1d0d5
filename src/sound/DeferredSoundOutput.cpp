/*
 * Resolves the real output once, at first use, and remembers silence_ for good if there is none; a
 * handler set earlier is passed on then.
 */
#include "DeferredSoundOutput.h"

void DeferredSoundOutput::setFinishedHandler(FinishedHandler handler) {
    if (target_)
        target_->setFinishedHandler(std::move(handler));
    else
        finished_ = std::move(handler);
}

SoundOutput& DeferredSoundOutput::target() const {
    if (!target_) {
        SoundOutput* real = source_ ? source_() : nullptr;
        target_ = real ? real : &silence_;
        if (finished_)
            target_->setFinishedHandler(finished_);
    }
    return *target_;
}
