#pragma once

#include "SpeechAdjustDialog.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <vector>

// The samples of one announcement: 16-bit, interleaved, at rate.
struct SpeechPcm {
    std::vector<std::int16_t> samples;
    int channels = 1;
    int rate = 0;

    bool empty() const { return samples.empty() || rate <= 0 || channels <= 0; }
};

// What turns a text into samples for the tape. synthesise() runs on worker threads, several at a
// time; an implementation that cannot run twice at once serialises itself.
class SpeechSynthesiser {
public:
    virtual ~SpeechSynthesiser() = default;

    // On the user-interface thread, before any synthesis: false, with what is missing (a file, a
    // voice), when this synthesiser cannot speak here.
    virtual bool create(QString& missing) = 0;
    // Blocks until done; empty when the text cannot be spoken or cancelled was set meanwhile.
    virtual SpeechPcm synthesise(const QString& text, const SpeechSettings& settings,
                                 const std::atomic<bool>& cancelled) = 0;
    // How the tape frame names the voice.
    virtual QString name() const = 0;
    // The notice its voice's licence asks of what it speaks in (a video), or empty.
    virtual QString credit() const { return {}; }
    // The katakana this voice speaks for the text; blocks (for a worker). Empty when not known.
    virtual QString spokenKana(const QString& text) {
        Q_UNUSED(text);
        return {};
    }
    // After create(): what this voice cannot do that a listener would miss (a language without
    // its voice); empty when nothing.
    virtual QString limitation() const { return {}; }
};
