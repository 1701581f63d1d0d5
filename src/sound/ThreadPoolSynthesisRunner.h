#pragma once

#include "SynthesisRunner.h"

#include <QObject>
#include <QThreadPool>

// Synthesis on a few threads of its own; each result is posted back to the thread that made the
// runner. The destructor waits for running jobs, so their callers should cancel them first.
class ThreadPoolSynthesisRunner final : public SynthesisRunner {
public:
    explicit ThreadPoolSynthesisRunner(int threads = 3);
    ~ThreadPoolSynthesisRunner() override;

    void run(Work work, Done done, bool urgent) override;

private:
    QObject context_; // receives the results; declared first so that the pool goes first
    QThreadPool pool_;
};
