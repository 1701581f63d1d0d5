#pragma once

#include "SpeechSynthesiser.h"

#include <atomic>
#include <functional>
#include <mutex>

// A voice whose backend is asked for when it is first needed (which may wait for its library to
// load). Its name is known before, so the tape frame can name it without the library; with a
// check of its own, whether it can speak is known before too, and the backend is asked for at
// the first synthesis, on the worker that runs it.
class DeferredSynthesiser final : public SpeechSynthesiser {
public:
    using Source = std::function<SpeechSynthesiser*()>;
    // Why there is no backend, when there is none.
    using Failure = std::function<QString()>;
    // Whether the voice can speak here, false with what is missing.
    using Check = std::function<bool(QString& missing)>;
    DeferredSynthesiser(QString name, Source source, Failure failure, Check check = {}, QString credit = {})
        : name_(std::move(name)), source_(std::move(source)), failure_(std::move(failure)),
          check_(std::move(check)), credit_(std::move(credit)) {}

    bool create(QString& missing) override;
    SpeechPcm synthesise(const QString& text, const SpeechSettings& settings,
                         const std::atomic<bool>& cancelled) override;
    QString name() const override { return name_; }
    QString credit() const override { return credit_; }
    // Known once the backend is resolved (at the first synthesis); empty before.
    QString limitation() const override {
        return resolved_.load() && target_ ? target_->limitation() : QString();
    }
    QString spokenKana(const QString& text) override {
        QString missing;
        SpeechSynthesiser* real = target(missing);
        return real ? real->spokenKana(text) : QString();
    }

private:
    // The backend, created; null when there is none or it cannot speak.
    SpeechSynthesiser* target(QString& missing);

    const QString name_;
    Source source_;
    Failure failure_;
    Check check_;
    const QString credit_;
    std::once_flag resolve_;
    std::atomic<bool> resolved_{false};
    SpeechSynthesiser* target_ = nullptr;
    QString missing_;
};
