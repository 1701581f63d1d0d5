#pragma once

#include "Commands.h"
#include "SceneScript.h"
#include "platform/OneShotTimer.h"

#include <functional>
#include <vector>

// Plays a scene line by line on the event loop. A command's own pauses (the lamp test, a waited
// sound) and its waits hold the next line back; between lines the window paints. A wait whose
// time runs out is a fault of the scene: it ends there.
class SceneRunner {
public:
    SceneRunner(Commands::Ports& ports, OneShotTimer& timer) : timer_(timer), commands_(ports, timer) {}

    void play(std::vector<Scene::Line> lines);
    bool playing() const { return next_ < lines_.size(); }
    // Playing, or in the wait after the last line.
    bool busy() const { return playing() || timer_.isActive(); }
    // Called with the number of each line as it starts.
    void setLineHandler(std::function<void(int)> handler) { lineStarted_ = std::move(handler); }
    // Called with the line and the fault that ended the scene.
    void setFaultHandler(std::function<void(int, const QString&)> handler) { faulted_ = std::move(handler); }

private:
    void runNext();
    void stop();

    OneShotTimer& timer_;
    Commands::Runner commands_;
    std::vector<Scene::Line> lines_;
    std::size_t next_ = 0;
    std::function<void(int)> lineStarted_;
    std::function<void(int, const QString&)> faulted_;
};
