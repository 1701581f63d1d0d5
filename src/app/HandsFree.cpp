/*
 * Works the control panel in place of an operator. begin() queues the start on a timer; from then
 * on the auto run and the scene go on with timers of their own and call back here, the first
 * through the AutoRunPanel overrides, the second through ScenePorts. Most of what they ask for
 * becomes a press inside ownPress(), whose flag ownPress_ lets the handlers of watchTheOperator()
 * tell it from a person's press. The same flag makes message boxes answer themselves when the run
 * is unattended.
 */
#include "HandsFree.h"

#include "Application.h"
#include "CommandLine.h"
#include "core/StopTimes.h"
#include "platform/Platform.h"
#include "settings/Options.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <cstdio>

namespace {

// 65536 bytes, the limit loadStopTimes() gives readPrefix(), so that an unexpectedly large file is
// not read whole.
constexpr qint64 kLargestTimesFile = 64 * 1024;

} // namespace

// The verbs' ports: presses of our own, told apart from the operator's.
class HandsFree::ScenePorts final : public Commands::Ports {
public:
    // Reads hands.app_ while HandsFree is still being built, which works because app_ is its first
    // member and already bound.
    explicit ScenePorts(HandsFree& hands) : hands_(hands), app_(hands.app_) {}

    void setRoute(const QString& route, const QString& section) override { hands_.setRoute(route, section); }

    void step(Commands::Step step) override {
        const frmCtl::Control button = frmCtl::dataStep(step == Commands::Step::Next ? 1 : 0);
        hands_.ownPress([this, button] { app_.controlPanel().press(button); });
    }

    void tape(Commands::Tape tape) override {
        using Control = frmCtl::Control;
        // Everything but Next and Back becomes a stop. That press also ends the auto run, as the
        // TapeStop handler does not look at ownPress_.
        const Control button = tape == Commands::Tape::Next   ? Control::TapeNext
                               : tape == Commands::Tape::Back ? Control::TapeBack
                                                              : Control::TapeStop;
        hands_.ownPress([this, button] { app_.controlPanel().press(button); });
    }

    // A verb names the state wanted, while a press only flips the box. Pressing just when the two
    // differ keeps a repeated "on" from switching it off again.
    void toggle(Commands::Toggle what, bool on) override {
        frmCtl& ctl = app_.controlPanel();
        auto pressTo = [this, &ctl, on](frmCtl::Control box) {
            if (ctl.isControlChecked(box) != on)
                hands_.ownPress([&ctl, box] { ctl.press(box); });
        };
        switch (what) {
        case Commands::Toggle::Night:
            pressTo(frmCtl::Control::LateNight);
            break;
        case Commands::Toggle::Clear:
            pressTo(frmCtl::Control::DisplayClear);
            break;
        case Commands::Toggle::Fullscreen:
            if (app_.panel().isFullScreenMode() != on)
                app_.toggleFullScreen();
            break;
        case Commands::Toggle::Auto:
            // Needs no comparison: startAutoRun() returns at once when a run is already going.
            on ? hands_.startAutoRun() : hands_.autoRun_.stop();
            break;
        }
    }

    void backlight(Commands::Backlight state) override {
        // The enum's values must keep the order frmCtl::backlight() counts in: 0 for OFF, 1 for
        // ON1, 2 for ON2.
        const frmCtl::Control button = frmCtl::backlight(static_cast<int>(state));
        hands_.ownPress([this, button] { app_.controlPanel().press(button); });
    }

    // A scene's zoom is its own: the next start keeps the user's.
    void zoom(int factor) override { app_.setPanelZoom(factor, Application::ZoomKept::ForThisRun); }
    void record(bool on) override { app_.setRecording(on); }
    void keys(const QStringList& keys) override { app_.sendKeys(keys); }
    void type(const QString& text) override { app_.sendKeys({}, text); }

    void quit() override {
        // Stopped first, so that the auto run takes no further step while the program ends.
        hands_.autoRun_.stop();
        // Ours too: a box of the save (a folder that cannot be written) answers itself.
        hands_.ownPress([this] { app_.endProgram(); });
    }

    // Counts from 1, and 0 means that no stops are loaded: CurrentStop 0 of a loaded route is
    // reported as 1.
    int shownStop() const override {
        return app_.dataIo().StopCount() > 0 ? app_.route().CurrentStop + 1 : 0;
    }
    bool idle() const override { return app_.quiet(); }

private:
    HandsFree& hands_;
    Application& app_;
};

// The timers and ports_ are handed by reference to autoRun_ and scene_, so the header must declare
// them before those two. Members are built in the order of declaration, not in the order written
// here.
HandsFree::HandsFree(Application& app, Timers& timers)
    : app_(app), startTimer_(timers.create()), autoTimer_(timers.create()), sceneTimer_(timers.create()),
      autoRun_(*this, *autoTimer_), ports_(std::make_unique<ScenePorts>(*this)),
      scene_(*ports_, *sceneTimer_) {
    // The flag passed in is ignored because showTitle() asks for the state itself.
    autoRun_.setRunningHandler([this](bool) { showTitle(); });
    scene_.setFaultHandler([this](int line, const QString& fault) {
        sceneFault_ = QStringLiteral("%1: %2").arg(line).arg(fault);
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(sceneFile_), line, qPrintable(fault));
        // Nobody is there to go on from where it stopped.
        autoRun_.stop();
        // Ended as a press of our own, so that a message box on the way out does not wait for a
        // click in an unattended run.
        ownPress([this] { app_.endProgram(kSceneFaultExit); });
    });
    watchTheOperator();
}

Commands::Ports& HandsFree::ports() {
    return *ports_;
}

HandsFree::~HandsFree() {
    // The function set in begin() captures this. Clearing it keeps the platform, which lives on,
    // from calling into a destroyed object.
    app_.platform().messages.setUnattended({});
}

bool HandsFree::unattended(const StartOptions& options, bool hasScene) {
    // --wait-for-messages outweighs the rest. A route alone does not count as unattended, but a
    // recording alone does.
    return !options.waitForMessages && (options.autoRun || hasScene || !options.record.isEmpty());
}

void HandsFree::begin(const StartOptions& options, std::vector<Scene::Line> scene) {
    sceneFile_ = options.script;
    // Fractions of a millisecond are cut off: 2.5 seconds become 2500.
    if (options.intervalSeconds)
        autoRun_.setIntervalMs(static_cast<int>(*options.intervalSeconds * 1000));
    if (options.timeScale)
        autoRun_.setTimeScale(*options.timeScale);
    // Nobody need be there while the scene or the auto run goes on: its boxes answer themselves.
    if (unattended(options, !scene.empty()))
        app_.platform().messages.setUnattended(
            [this] { return ownPress_ || scene_.playing() || autoRun_.running() || app_.recording(); });
    // Copied because options is only a reference and may be gone when the timer fires.
    const QString route = options.route;
    const QString section = options.section;
    const bool autoRun = options.autoRun;
    // The scene is moved into the lambda, so the test for an empty scene above has to come first.
    // The lambda is mutable so that it can move the scene on to play(); it must therefore run only
    // once.
    startTimer_->start(0, [this, route, section, autoRun, scene = std::move(scene)]() mutable {
        // An auto run of a route that cannot be set has nothing to run.
        if (!route.isEmpty())
            setRoute(route, section);
        // Without a route option the auto run takes whatever route is set. With one,
        // lastResetAccepted() gives the outcome of the リセット that setRoute() has just pressed.
        if (autoRun && (route.isEmpty() || app_.routeEntry().lastResetAccepted()))
            startAutoRun();
        if (!scene.empty())
            scene_.play(std::move(scene));
    });
}

// The times of the route set now, however it was set (the import dialog sets one itself).
void HandsFree::startAutoRun() {
    if (autoRun_.running())
        return;
    // Loaded before start(), as the route may have changed since the last run.
    loadStopTimes();
    autoRun_.start();
}

void HandsFree::toggleAutoRun() {
    autoRun_.running() ? autoRun_.stop() : startAutoRun();
}

// The earlier value is put back instead of false, so a press nested in another leaves the outer
// one marked. The flag covers only what happens before press() returns; work queued for later no
// longer sees it. Being defined in this file, the template can be used only here.
template <typename Press> void HandsFree::ownPress(Press press) {
    const bool outer = ownPress_;
    ownPress_ = true;
    press();
    ownPress_ = outer;
}

// What the operator does with the controls while a run goes on.
void HandsFree::watchTheOperator() {
    using Control = frmCtl::Control;
    frmCtl& ctl = app_.controlPanel();
    // Holds the run whoever pressed the box, a scene included.
    QObject::connect(&ctl, &frmCtl::controlToggled, &connections_, [this](Control control, bool on) {
        if (control == Control::DisplayClear)
            autoRun_.setHeld(on);
    });
    QObject::connect(&ctl, &frmCtl::controlClicked, &connections_, [this](Control control) {
        switch (control) {
        case Control::TapeStop:
            autoRun_.stop();
            break;
        case Control::DataBack:
        case Control::DataNext:
        case Control::TapeNext:
        case Control::TapeBack:
            // The auto run's own steps pass through here as well; without the test each would
            // count as a step by hand and restart the wait.
            if (!ownPress_)
                autoRun_.steppedByHand();
            break;
        case Control::ResetLists:
        case Control::ResetKeys:
            // A リセット by hand ends the run, and so does one of our own that was refused. Only an
            // accepted one of our own lets it go on, with the new route's times. The outcome must
            // be settled by the time this signal arrives.
            if (!ownPress_ || !app_.routeEntry().lastResetAccepted())
                autoRun_.stop(); // the next run reads the new route's times as it starts
            else if (autoRun_.running())
                loadStopTimes(); // a scene's route set while its run goes on
            break;
        default:
            break;
        }
    });
}

// The imported trip's times beside its fare file, if the route has them.
void HandsFree::loadStopTimes() {
    const Platform& platform = app_.platform();
    // Route file number 123 gives "123times.csv" in the fare folder.
    const QString path = withTrailingSeparator(app_.optionStore().read<FolderInfo>().FareFolder) +
                         app_.route().RouteFileNo + QStringLiteral("times.csv");
    if (!platform.files.exists(path)) {
        // Clears the times of the route before, which would otherwise be used for this one. A file
        // that cannot be read ends the same way below.
        autoRun_.setStopTimes(std::nullopt);
        return;
    }
    const FileReadResult read = platform.files.readPrefix(path, kLargestTimesFile);
    autoRun_.setStopTimes(read.ok ? StopTimes::parse(read.bytes) : std::nullopt);
}

// Sets both marks from the current state, so it can be called after either of them changes.
void HandsFree::showTitle() {
    frmCtl& ctl = app_.controlPanel();
    ctl.setTitleMark(frmCtl::TitleMark::AutoRun, autoRun_.running());
    ctl.setTitleMark(frmCtl::TitleMark::Recording, app_.recording());
}

bool HandsFree::tapeHasNext() const {
    const frmCtl& ctl = app_.controlPanel();
    const SpeechTape& tape = app_.tape();
    // The position counts up to the number of rows: at 3 of 3 nothing is left, at 2 of 3 one more
    // press is possible.
    return ctl.isControlEnabled(frmCtl::Control::TapeNext) && ctl.tapeFrameEnabled() &&
           tape.TapePos() < tape.TapeRowCount();
}

void HandsFree::pressTapeNext() {
    ownPress([this] { app_.controlPanel().press(frmCtl::Control::TapeNext); });
}

void HandsFree::pressDataNext() {
    ownPress([this] { app_.controlPanel().press(frmCtl::Control::DataNext); });
}

bool HandsFree::canStep() const {
    return app_.controlPanel().isControlEnabled(frmCtl::Control::DataNext) && app_.dataIo().StopCount() > 0;
}

// Counted from 1 to match lastRow(): with 10 stops, CurrentStop 9 gives 10, the last row. Without
// stops it does not fall to 0 as shownStop() does; canStep() covers that case.
int HandsFree::shownRow() const {
    return app_.route().CurrentStop + 1;
}

int HandsFree::lastRow() const {
    return app_.dataIo().StopCount();
}

// 系統 N 区間 M リセット on the keypad, as the start's --route does too.
void HandsFree::setRoute(const QString& route, const QString& section) {
    frmCtl& ctl = app_.controlPanel();
    auto key = [&ctl](int index) { ctl.press(frmCtl::keypadKey(index)); };
    auto digits = [&key](const QString& text) {
        // digitValue() is -1 for anything but a digit, so callers must pass digits only;
        // parseHandsFree() checks this for --route and --section.
        for (QChar c : text)
            key(c.digitValue());
    };
    // One ownPress() spans the whole sequence, so the final リセット is seen as ours too. Route 12,
    // section 3 presses 10, 1, 2, 11, 3 and then the reset.
    ownPress([&] {
        key(10); // 系統
        digits(route);
        key(11); // 区間
        digits(section);
        ctl.press(frmCtl::Control::ResetKeys);
    });
}
