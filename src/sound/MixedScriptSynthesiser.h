#pragma once

#include "core/ScriptRuns.h"
#include "SpeechSynthesiser.h"

#include <memory>

// A Japanese voice that hands the Latin runs of a text to an English voice: the runs are
// synthesised in order, each by its voice, brought to the Japanese voice's rate and played back to
// back with the announcement's own pauses between them, as one announcement. A text without a Latin run goes
// to the Japanese voice unchanged. Without an English voice the Latin runs are left out and the Japanese ones
// still speak. The adjustment (speed, pitch, volume) applies to both voices.
class MixedScriptSynthesiser final : public SpeechSynthesiser {
public:
    // The English voice outlives this one; null when there is none.
    MixedScriptSynthesiser(std::unique_ptr<SpeechSynthesiser> japanese, SpeechSynthesiser* english)
        : japanese_(std::move(japanese)), english_(english) {}

    bool create(QString& missing) override;
    SpeechPcm synthesise(const QString& text, const SpeechSettings& settings,
                         const std::atomic<bool>& cancelled) override;
    QString name() const override { return japanese_->name(); }
    QString spokenKana(const QString& text) override;
    QString limitation() const override { return englishMissing_; }

    SpeechSynthesiser& japanese() { return *japanese_; }
    // The voice for a run's script; null for a Latin run without an English voice.
    SpeechSynthesiser* voiceFor(ScriptRuns::Script script);

    // The pause after a run: the announcement's own pause for the mark it ends with (a short one
    // where it ends with none), at the adjustment's speed.
    static int pauseAfter(const QString& run, int rate);

private:
    std::unique_ptr<SpeechSynthesiser> japanese_;
    SpeechSynthesiser* english_;
    bool englishReady_ = false;
    QString englishMissing_;
};
