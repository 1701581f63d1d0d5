#pragma once

#include "SpeechSynthesiser.h"

#include <mutex>

struct cst_voice_struct;

// The English voice: Flite with its cmu_us_slt voice, linked into the audio module (Debian's
// flite1-dev). It starts in well under a millisecond and synthesises a stop name in tens of
// milliseconds. Flite keeps state in its voice, so one synthesis runs at a time. Words its lexicon
// does not know and that read as romanised Japanese are spoken by their syllables.
class FliteSynthesiser final : public SpeechSynthesiser {
public:
    FliteSynthesiser() = default;
    ~FliteSynthesiser() override;
    FliteSynthesiser(const FliteSynthesiser&) = delete;
    FliteSynthesiser& operator=(const FliteSynthesiser&) = delete;

    bool create(QString& missing) override;
    SpeechPcm synthesise(const QString& text, const SpeechSettings& settings,
                         const std::atomic<bool>& cancelled) override;
    QString name() const override { return QStringLiteral("Flite (cmu_us_slt)"); }

    // What the voice is handed: macrons dropped, characters it cannot say left out.
    static QString speakable(const QString& text);

private:
    std::mutex lock_;
    cst_voice_struct* voice_ = nullptr;
    float meanPitch_ = 0;
};
