#pragma once

#include "SynthesisRunner.h"

#include <QObject>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Synthesis on a few threads of its own; each result is posted back to the thread that made the
// runner. The destructor lets the queued jobs run and joins the threads, so their callers should
// cancel them first. The threads are joined, not left detached as a QThreadPool's are: when the
// runner is gone nothing of them is left, not even their thread-local data.
class ThreadPoolSynthesisRunner final : public SynthesisRunner {
public:
    explicit ThreadPoolSynthesisRunner(int threads = 3);
    ~ThreadPoolSynthesisRunner() override;

    void run(Work work, Done done, bool urgent) override;

private:
    struct Job {
        Work work;
        Done done;
    };
    void serve();

    QObject context_; // receives the results; declared first so that the threads go first
    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<Job> queue_; // urgent jobs at the front
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
