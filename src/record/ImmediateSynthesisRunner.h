#pragma once

#include "sound/SynthesisRunner.h"

// Synthesis at once, on the calling thread: in a take the speech starts at the very moment it
// is asked for, however long the voice takes to make it.
class ImmediateSynthesisRunner final : public SynthesisRunner {
public:
    void run(Work work, Done done, bool) override { done(work()); }
};
