/*
 * Runs synthesis jobs on a fixed set of threads that share queue_ and stopping_ under lock_: run
 * adds a job and wakes a thread, and serve takes jobs from the front until the queue is empty and
 * the runner is stopping.
 */
#include "ThreadPoolSynthesisRunner.h"

#include <QMetaObject>

ThreadPoolSynthesisRunner::ThreadPoolSynthesisRunner(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i)
        threads_.emplace_back([this] { serve(); });
}

ThreadPoolSynthesisRunner::~ThreadPoolSynthesisRunner() {
    {
        const std::lock_guard guard(lock_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void ThreadPoolSynthesisRunner::run(Work work, Done done, bool urgent) {
    {
        const std::lock_guard guard(lock_);
        Job job{std::move(work), std::move(done)};
        // Of two waiting urgent jobs the later one runs first.
        urgent ? queue_.push_front(std::move(job)) : queue_.push_back(std::move(job));
    }
    ready_.notify_one();
}

void ThreadPoolSynthesisRunner::serve() {
    while (true) {
        Job job;
        {
            std::unique_lock guard(lock_);
            ready_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return; // stopping, and nothing left to do
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // The lock is released by now, so the other threads can take jobs while this one works.
        SpeechPcm pcm = job.work();
        QMetaObject::invokeMethod(
            &context_, [done = std::move(job.done), pcm = std::move(pcm)]() mutable { done(std::move(pcm)); },
            Qt::QueuedConnection);
    }
}
