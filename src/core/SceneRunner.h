#pragma once

#include "SceneScript.h"
#include "platform/OneShotTimer.h"

#include <functional>
#include <vector>

// What a scene presses: the same controls the keyboard does, so a scene shows exactly what a
// person would see.
class ScenePanel {
public:
    virtual ~ScenePanel() = default;
    // 系統 N 区間 M リセット on the keypad.
    virtual void setRoute(const QString& route, const QString& section) = 0;
    virtual void step(Scene::Step step) = 0;
    virtual void tape(Scene::Tape tape) = 0;
    virtual void toggle(Scene::Toggle what, bool on) = 0;
    virtual void backlight(Scene::Backlight state) = 0;
    virtual void zoom(int factor) = 0;
    // A recording of the live display started or stopped, as F9 does.
    virtual void record(bool on) = 0;
    // Keys pressed on the window with the focus, as a keyboard would.
    virtual void keys(const QStringList& keys) = 0;
    // Text typed into the window with the focus, as a keyboard would.
    virtual void type(const QString& text) = 0;
    // Ends the program without the question, saving as はい does.
    virtual void quit() = 0;
};

// Plays a scene line by line on the event loop. A command's own pauses (the lamp test, a waited
// sound) hold it, so the next line starts after them; between lines the window paints.
class SceneRunner {
public:
    SceneRunner(ScenePanel& panel, OneShotTimer& timer) : panel_(panel), timer_(timer) {}

    void play(std::vector<Scene::Line> lines);
    bool playing() const { return next_ < lines_.size(); }
    // Playing, or in the wait after the last line.
    bool busy() const { return playing() || timer_.isActive(); }
    // Called with the number of each line as it starts.
    void setLineHandler(std::function<void(int)> handler) { lineStarted_ = std::move(handler); }

private:
    void runNext();
    // Runs one command; the wait before the next line.
    int run(const Scene::Command& command);

    ScenePanel& panel_;
    OneShotTimer& timer_;
    std::vector<Scene::Line> lines_;
    std::size_t next_ = 0;
    std::function<void(int)> lineStarted_;
};
