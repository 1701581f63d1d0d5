#pragma once

#include <QFuture>
#include <QPromise>
#include <thread>
#include <type_traits>
#include <utility>

// One piece of work on a thread of its own, joined when its owner goes (or starts the next).
// Unlike the threads of a QThreadPool, which Qt leaves detached, a joined thread has ended
// completely, its thread-local data freed, once the join returns; nothing of it outlives the run.
class JoinedThread {
public:
    JoinedThread() = default;
    JoinedThread(const JoinedThread&) = delete;
    JoinedThread& operator=(const JoinedThread&) = delete;
    ~JoinedThread() { join(); }

    template <typename Work> QFuture<std::invoke_result_t<Work>> start(Work work) {
        using Result = std::invoke_result_t<Work>;
        join();
        QPromise<Result> promise;
        QFuture<Result> future = promise.future();
        // Started here, not on the thread: a future that is not yet running does not wait for its
        // result, so a caller that asks at once would read a result that is not there.
        promise.start();
        thread_ = std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                promise.addResult(work());
            promise.finish();
        });
        return future;
    }

    void join() {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};
