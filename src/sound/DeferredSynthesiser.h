#pragma once

#include "SpeechSynthesiser.h"

#include <atomic>
#include <functional>

// A voice whose backend is asked for when the speech engine is created (which may wait for its
// library to load). Its name is known before, so the tape frame can name it without the library.
class DeferredSynthesiser final : public SpeechSynthesiser {
public:
    using Source = std::function<SpeechSynthesiser*()>;
    // Why there is no backend, when there is none.
    using Failure = std::function<QString()>;
    DeferredSynthesiser(QString name, Source source, Failure failure)
        : name_(std::move(name)), source_(std::move(source)), failure_(std::move(failure)) {}

    bool create(QString& missing) override;
    SpeechPcm synthesise(const QString& text, const SpeechSettings& settings,
                         const std::atomic<bool>& cancelled) override;
    QString name() const override { return name_; }

private:
    const QString name_;
    Source source_;
    Failure failure_;
    // Set on the user-interface thread by create(), read by the workers after it.
    std::atomic<SpeechSynthesiser*> target_ = nullptr;
};
