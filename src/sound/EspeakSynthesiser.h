#pragma once

#include "KanaReading.h"
#include "SpeechSynthesiser.h"

#include <mutex>

// Speech on espeak-ng with its Japanese voice, synthesised to memory: the text is turned into
// kana as pronounced first (MeCab), since the voice reads kana only. espeak-ng keeps its state
// process-wide: one synthesis at a time, and one of these per process.
class EspeakSynthesiser final : public SpeechSynthesiser {
public:
    EspeakSynthesiser() = default;
    EspeakSynthesiser(const EspeakSynthesiser&) = delete;
    EspeakSynthesiser& operator=(const EspeakSynthesiser&) = delete;

    bool create(QString& missing) override;
    SpeechPcm synthesise(const QString& text, const SpeechSettings& settings,
                         const std::atomic<bool>& cancelled) override;
    QString name() const override { return QStringLiteral("espeak-ng"); }

    // The phonemes espeak-ng would speak, clauses parted by " | "; what the voice makes of the
    // kana reading.
    QString phonemes(const QString& text);
    int sampleRate() const { return sampleRate_; }
    QString spokenKana(const QString& text) override {
        const std::lock_guard lock(mutex_);
        return kana_.toKana(text);
    }

private:
    std::mutex mutex_; // espeak-ng and MeCab's tagger are not reentrant
    KanaReading kana_;
    int sampleRate_ = 0;
};
