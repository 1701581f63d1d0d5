#include "SceneRunner.h"

void SceneRunner::play(std::vector<Scene::Line> lines) {
    lines_ = std::move(lines);
    next_ = 0;
    timer_.start(0, [this] { runNext(); });
}

void SceneRunner::stop() {
    lines_.clear(); // nothing runs after the end
    next_ = 0;
}

void SceneRunner::runNext() {
    if (!playing())
        return;
    const Scene::Line& line = lines_[next_++];
    const int number = line.number;
    if (lineStarted_)
        lineStarted_(number);
    // The wait of the last line is kept too: a take ends after it.
    commands_.run(line.command, [this, number](const Commands::Outcome& outcome) {
        if (outcome.ended)
            return stop();
        if (!outcome.fault.isEmpty()) {
            stop();
            if (faulted_)
                faulted_(number, outcome.fault);
            return;
        }
        runNext();
    });
}
