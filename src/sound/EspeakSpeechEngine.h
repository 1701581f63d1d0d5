#pragma once

#include "KanaReading.h"
#include "SpeechAdjustDialog.h"
#include "SpeechEngine.h"

#include <cstdint>
#include <vector>

class ModalDialogs;
class SoundOutput;

// Speech on espeak-ng with its Japanese voice: the text (kanji turned into kana first) is
// synthesised to memory and played on the output's speech channel, so it mixes with the sounds
// and stops at once. espeak-ng keeps its state process-wide: one engine at a time.
class EspeakSpeechEngine final : public SpeechEngine {
public:
    EspeakSpeechEngine(SoundOutput& output, ModalDialogs& dialogs);
    ~EspeakSpeechEngine() override;
    EspeakSpeechEngine(const EspeakSpeechEngine&) = delete;
    EspeakSpeechEngine& operator=(const EspeakSpeechEngine&) = delete;

    bool create() override;
    void release() override;
    bool speak(const QString& text) override;
    void stop() override;
    void showAdjustDialog(QWidget* owner, const QString& title) override;

    // The samples of the text at sampleRate(), mono; empty when nothing came out.
    std::vector<std::int16_t> synthesise(const QString& text);
    int sampleRate() const { return sampleRate_; }
    const SpeechSettings& settings() const { return settings_; }

private:
    void applySettings();

    SoundOutput& output_;
    ModalDialogs& dialogs_;
    KanaReading kana_;
    SpeechSettings settings_;
    int sampleRate_ = 0;
    bool created_ = false;
};
