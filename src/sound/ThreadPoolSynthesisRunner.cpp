#include "ThreadPoolSynthesisRunner.h"

#include <QMetaObject>

ThreadPoolSynthesisRunner::ThreadPoolSynthesisRunner(int threads) {
    pool_.setMaxThreadCount(threads);
}

ThreadPoolSynthesisRunner::~ThreadPoolSynthesisRunner() {
    pool_.waitForDone();
}

void ThreadPoolSynthesisRunner::run(Work work, Done done, bool urgent) {
    pool_.start(
        [this, work = std::move(work), done = std::move(done)]() mutable {
            SpeechPcm pcm = work();
            QMetaObject::invokeMethod(
                &context_, [done = std::move(done), pcm = std::move(pcm)]() mutable { done(std::move(pcm)); },
                Qt::QueuedConnection);
        },
        urgent ? 1 : 0);
}
