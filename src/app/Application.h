#pragma once

#include "CommandLine.h"
#include "core/DataIo.h"
#include "core/Ports.h"
#include "core/RouteEntry.h"
#include "core/RouteReset.h"
#include "core/RouteState.h"
#include "core/SceneScript.h"
#include "core/StopDisplay.h"
#include "gtfsui/GtfsImportEntry.h"
#include "platform/JoinedThread.h"
#include "platform/QtOneShotTimer.h"
#include "sound/MixerSoundPlayer.h"
#include "sound/SpeechTape.h"

#include <QFuture>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

class MessageBox;
class QDialog;
class QSettings;
class SettingsWriter;
class QWidget;
class Backlight;
class Companion;
class Form1;
class HandsFree;
class IniIo;
class KeyboardShortcuts;
class LateAudio;
class Options;
class SoundOutput;
class SpeechEngine;
class frmCtl;
class frmOption;
struct Platform;
struct RouteEditorServices;
struct RouteListServices;

// The application object: owns the three windows, the fare display core and the services, wires
// them together and runs the start-up sequence. Tests construct it with fake services, a fake
// sound output and a fake speech engine.
class Application {
public:
    // When the speech engine starts: as the control panel loads, or once both windows have their
    // first picture (a press on the control panel before then starts it first).
    enum class SpeechStart { AtLoad, AfterFirstPicture };

    Application(Platform& platform, Companion& companion, SoundOutput& soundOutput, SpeechEngine& speech,
                SpeechStart speechStart = SpeechStart::AtLoad);
    ~Application();

    // The start-up sequence; the panel window becomes visible last.
    void start();
    // The close reaction of the control panel: asks, and on Yes shuts down in order and ends the
    // event loop.
    bool confirmQuit();
    // The end of the program as はい gives it, without the question; the event loop returns the code.
    void endProgram(int exitCode = 0);
    // Whether the end writes the settings file (yes unless set otherwise). A take leaves it as it
    // found it, so that the next take of the same scene starts from the same settings.
    void setSettingsSavedAtEnd(bool saved) { settingsSavedAtEnd_ = saved; }

    // The text of the version box (Command8).
    QString versionText() const;

    // How the panel window starts (zoom, full screen), set before start().
    void setStartOptions(const StartOptions& options) { startOptions_ = options; }
    // The timers of the hands-free runs (real ones unless a test sets its own), set before start().
    void setTimers(Timers& timers) { timers_ = &timers; }
    // The audio module behind the sound output and the voices, warmed up (loaded on a worker) at the
    // first press of a control, since any press may sound; a sound asked for before it is there
    // waits for it. Set before start(); without one nothing is warmed up.
    void setLateAudio(LateAudio& audio) { lateAudio_ = &audio; }
    // Makes the GTFS-JP import dialog that the button beside the fare folder opens: its messages,
    // companion, fare and broadcast folders, what it offers for an imported route, and its parent. Null
    // when it cannot be had (having said why). Without one the button opens nothing.
    using GtfsImportDialogs = std::function<std::unique_ptr<QDialog>(
        MessageBox&, Companion&, const QString& fareFolder, const QString& tapeFolder,
        ImportedRouteActions actions, QWidget* parent)>;
    void setGtfsImportDialogs(GtfsImportDialogs make) { gtfsImportDialogs_ = std::move(make); }
    // Makes the route editor's window for the services; null when it cannot be had (having said
    // why). Without one the editor opens nothing.
    using RouteEditors = std::function<std::unique_ptr<QWidget>(const RouteEditorServices&)>;
    void setRouteEditors(RouteEditors make) { routeEditors_ = std::move(make); }
    // The route editor on route n of the options' folders; one at a time.
    void openRouteEditor(int routeNo);
    QWidget* routeEditor() { return routeEditor_.get(); }
    // Makes the route list window; null when it cannot be had (having said why). Without one the
    // list opens nothing.
    using RouteLists = std::function<std::unique_ptr<QWidget>(const RouteListServices&)>;
    void setRouteLists(RouteLists make) { routeLists_ = std::move(make); }
    // The route list on the options' folders; one at a time, raised when it is open.
    void openRouteList();
    // The list with route n chosen, once it has read the folders.
    void showInRouteList(int routeNo);
    QWidget* routeList() { return routeList_.get(); }
    // Presses keys on the window that has the focus, as a keyboard would (a scene's "keys"), or
    // types text there (a scene's "type"); false when they cannot be sent. None: keys do nothing.
    using KeySender = std::function<bool(const QStringList& keys, const QString& text)>;
    void setKeySender(KeySender send) { keySender_ = std::move(send); }
    bool sendKeys(const QStringList& keys, const QString& text = {}) {
        return keySender_ && keySender_(keys, text);
    }
    // A scene to play once started.
    void setScene(std::vector<Scene::Line> lines) { scene_ = std::move(lines); }
    // The user's own preferences (the zoom), beside the settings file, and what writes the zoom
    // into them off the interface thread; none in most tests.
    void setPreferences(QSettings* preferences, SettingsWriter* writes) {
        preferences_ = preferences;
        preferenceWrites_ = writes;
    }
    // The panel window's zoom, kept in the preferences unless a scene sets it for itself.
    enum class ZoomKept { Remembered, ForThisRun };
    void setPanelZoom(int zoom, ZoomKept kept = ZoomKept::Remembered);
    // A recording of the live display (F9, a scene's "record on"): what starts (true) and stops
    // (false) it, false with the reason when it cannot, and the video file it writes. None: F9
    // does nothing.
    using RecordingSwitch = std::function<bool(bool on, QString& error, QString& video)>;
    void setRecordingSwitch(RecordingSwitch recordingSwitch) {
        recordingSwitch_ = std::move(recordingSwitch);
    }
    // Where the program tells its user what a run left behind (the terminal it started from).
    using Notices = std::function<void(const QString& line)>;
    void setNotices(Notices notices) { notices_ = std::move(notices); }
    void setRecording(bool on);
    bool recording() const { return recording_; }
    void toggleFullScreen();
    // No sound plays and nothing is spoken or about to be.
    bool quiet() const;

    Form1& panel() { return *form1_; }
    frmCtl& controlPanel() { return *frmCtl_; }
    // The options dialog, built at the first call if it has not been yet.
    frmOption& options();
    // The options as everyone reads them, with or without the dialog.
    Options& optionStore() { return *options_; }
    DataIo& dataIo() { return dataIo_; }
    RouteState& route() { return route_; }
    const RouteEntry& routeEntry() const { return *routeEntry_; }
    StopDisplay& stops() { return *stops_; }
    SpeechTape& tape() { return *tape_; }
    Platform& platform() { return platform_; }
    // The hands-free runs; there from start() on.
    HandsFree& handsFree() { return *handsFree_; }

private:
    class PanelBridge;

    void loadControlPanel();
    void startSpeech();
    void startSpeechAfterFirstPicture();
    void warmUpAudio();
    void connectTapeButtons();
    void showVersionBox();
    void showOptions();
    void buildHiddenPartsAfterFirstPicture();
    void afterFirstPicture(std::function<void()> work);
    void applyStartupDefaults();
    void placeControlPanelAtCorner();
    void applyStartSize();
    void keepOnScreen(QWidget& window);
    int largestZoomOnScreen() const;
    void tellWhereTheVideoWent(const QString& video);
    void askAndOpenRouteEditor();
    std::pair<int, int> panelStop() const;
    void previewEditedRoute(const QString& fareFolder, const QString& tapeFolder, int routeNo, int row);
    bool leaveFullScreen();

    Platform& platform_;
    Companion& companion_;
    DataIo dataIo_;
    RouteState route_;
    MixerSoundPlayer sound_;
    SpeechEngine& speech_;
    SpeechStart speechStart_;
    bool speechStarted_ = false;
    JoinedThread builtInPanelLoader_;
    QFuture<QImage> builtInPanel_;
    JoinedThread builtInIconLoader_;
    QFuture<QList<QImage>> builtInIcon_;
    std::unique_ptr<Options> options_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<PanelBridge> bridge_;
    std::unique_ptr<SpeechTape> tape_;
    std::unique_ptr<StopDisplay> stops_;
    std::unique_ptr<RouteReset> reset_;
    std::unique_ptr<RouteEntry> routeEntry_;
    std::unique_ptr<frmCtl> frmCtl_;
    std::unique_ptr<Backlight> backlight_;
    std::unique_ptr<IniIo> iniIo_;
    StartOptions startOptions_;
    QSettings* preferences_ = nullptr;
    SettingsWriter* preferenceWrites_ = nullptr;
    QtTimers realTimers_;
    Timers* timers_ = &realTimers_;
    std::vector<Scene::Line> scene_;
    std::unique_ptr<HandsFree> handsFree_;
    LateAudio* lateAudio_ = nullptr;
    GtfsImportDialogs gtfsImportDialogs_;
    RecordingSwitch recordingSwitch_;
    Notices notices_;
    bool recording_ = false;
    bool settingsSavedAtEnd_ = true;
    RouteEditors routeEditors_;
    RouteLists routeLists_;
    KeySender keySender_;
    std::unique_ptr<QWidget> routeList_;      // goes before what its services use
    std::unique_ptr<QWidget> routeEditor_;    // goes before what its services use
    std::unique_ptr<KeyboardShortcuts> keys_; // last: its shortcuts go before the windows
};
