#include "SceneRunner.h"

namespace {

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

void SceneRunner::play(std::vector<Scene::Line> lines) {
    lines_ = std::move(lines);
    next_ = 0;
    timer_.start(0, [this] { runNext(); });
}

void SceneRunner::runNext() {
    if (!playing())
        return;
    const Scene::Line& line = lines_[next_++];
    if (lineStarted_)
        lineStarted_(line.number);
    if (std::holds_alternative<Scene::Quit>(line.command)) {
        lines_.clear(); // nothing runs after the end
        next_ = 0;
        panel_.quit();
        return;
    }
    const int waitMs = run(line.command);
    // The wait of the last line is kept too: a take ends after it.
    timer_.start(waitMs, [this] { runNext(); });
}

int SceneRunner::run(const Scene::Command& command) {
    using namespace Scene;
    int waitMs = 0;
    std::visit(Overloaded{
                   [&](const SetRoute& c) { panel_.setRoute(c.route, c.section); },
                   [&](const Wait& c) { waitMs = c.milliseconds; },
                   [&](const StepCommand& c) { panel_.step(c.step); },
                   [&](const TapeCommand& c) { panel_.tape(c.tape); },
                   [&](const ToggleCommand& c) { panel_.toggle(c.what, c.on); },
                   [&](const BacklightCommand& c) { panel_.backlight(c.state); },
                   [&](const Zoom& c) { panel_.zoom(c.factor); },
                   [&](const Record& c) { panel_.record(c.on); },
                   [&](const Keys& c) { panel_.keys(c.keys); },
                   [&](const Type& c) { panel_.type(c.text); },
                   [](const Quit&) {},
               },
               command);
    return waitMs;
}
