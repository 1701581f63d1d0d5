#pragma once

#include "core/AutoRun.h"
#include "core/Commands.h"
#include "core/SceneRunner.h"
#include "platform/OneShotTimer.h"

#include <QObject>
#include <memory>
#include <vector>

class Application;
struct StartOptions;

// Hands-free runs for videos and demonstrations: the route set at start, the auto run (自動運行)
// and scenes. Everything it does is a press of the controls the keyboard presses, so sounds,
// announcements, locks and disabled states stay the controls' own. What a person does meanwhile
// takes over as expected: 表示消去 holds the auto run, a step by hand restarts its wait, ■ and a
// new リセット end it.
class HandsFree final : private AutoRunPanel {
public:
    HandsFree(Application& app, Timers& timers);
    ~HandsFree() override;

    // Whether the start asks for a run that nobody need watch, whose message boxes answer
    // themselves.
    static bool unattended(const StartOptions& options, bool hasScene);
    // Queued on the event loop after start-up: the route, then the auto run, then the scene.
    void begin(const StartOptions& options, std::vector<Scene::Line> scene);

    AutoRun& autoRun() { return autoRun_; }
    // P: the auto run on or off.
    void toggleAutoRun();
    // The control panel's title: its name, then what runs (the auto run, a recording).
    void showTitle();
    bool scenePlaying() const { return scene_.playing(); }
    // What the verbs of Commands.h press; for anyone who runs them outside a scene.
    Commands::Ports& ports();
    // The fault that ended the scene, as "LINE: fault"; empty when none did. It is written to
    // standard error with the scene's file, and ends the program as quit does, with kSceneFaultExit.
    const QString& sceneFault() const { return sceneFault_; }
    static constexpr int kSceneFaultExit = 1;
    // Something hands-free still to come: the start, a scene (its last wait too) or the auto run.
    bool running() const { return startTimer_->isActive() || scene_.busy() || autoRun_.running(); }

private:
    class ScenePorts;

    // AutoRunPanel
    bool tapeHasNext() const override;
    void pressTapeNext() override;
    void pressDataNext() override;
    bool canStep() const override;
    int shownRow() const override;
    int lastRow() const override;

    void setRoute(const QString& route, const QString& section);
    void startAutoRun();
    void watchTheOperator();
    void loadStopTimes();
    // Runs a press of our own, told apart from the operator's.
    template <typename Press> void ownPress(Press press);

    Application& app_;
    QObject connections_; // what it watches lets go of it when it goes
    std::unique_ptr<OneShotTimer> startTimer_;
    std::unique_ptr<OneShotTimer> autoTimer_;
    std::unique_ptr<OneShotTimer> sceneTimer_;
    AutoRun autoRun_;
    std::unique_ptr<ScenePorts> ports_;
    SceneRunner scene_;
    QString sceneFault_;
    QString sceneFile_; // as the command line named it
    bool ownPress_ = false;
};
