#pragma once

#include "SpeechSynthesiser.h"

#include <functional>

// Where synthesis runs: off the user-interface thread, its result handed back on that thread.
// The real one is a thread pool; tests finish jobs by hand.
class SynthesisRunner {
public:
    using Work = std::function<SpeechPcm()>;
    using Done = std::function<void(SpeechPcm)>;

    virtual ~SynthesisRunner() = default;
    // urgent: the text is wanted now, ahead of any text synthesised in advance. done is not called
    // once the runner is gone.
    virtual void run(Work work, Done done, bool urgent) = 0;
};
