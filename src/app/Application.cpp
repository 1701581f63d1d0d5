#include "Application.h"

#include "BuiltInPictures.h"
#include "HandsFree.h"
#include "KeyboardShortcuts.h"
#include "companion/Companion.h"
#include "controls/ChimeiCtlB.h"
#include "controls/DegitFaces.h"
#include "controls/GlyphFaces.h"
#include "controls/QDegit.h"
#include "core/RouteNumber.h"
#include "core/RouteReplace.h"
#include "editor/RouteEditorEntry.h"
#include "platform/Platform.h"
#include "platform/SettingsLocation.h"
#include "platform/SettingsWriter.h"
#include "platform/StaleFiles.h"
#include "settings/ApplyOptions.h"
#include "settings/ColourButton.h"
#include "settings/IniIo.h"
#include "settings/Options.h"
#include "settings/PanelPage.h"
#include "settings/frmOption.h"
#include "sound/LateAudio.h"
#include "sound/SpeechEngine.h"
#include "sound/TapePanel.h"
#include "ticket/SeirikenPicture.h"
#include "windows/Backlight.h"
#include "windows/Form1.h"
#include "windows/PanelLayout.h"
#include "windows/ScreenFit.h"
#include "windows/WindowPlace.h"
#include "windows/frmCtl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The sample routes that came with the program: installed beside it, else in the sources.
QString bundledSamples(const QString& executableFolder) {
    if (SettingsLocation::isInstalledLayout(executableFolder))
        return SettingsLocation::installedSamples(executableFolder);
    return QStringLiteral(SOURCE_SAMPLES_DIR);
}

QString routeEditorGuide(const QString& executableFolder) {
    if (SettingsLocation::isInstalledLayout(executableFolder))
        return QDir::cleanPath(
            QDir(executableFolder).filePath(QStringLiteral(DOCS_FROM_BIN "/docs/route-editor.md")));
    return QStringLiteral(SOURCE_DOCS_DIR "/route-editor.md");
}

// Windows faces named by the panel, found on the Debian faces that stand in for them.
void installFaceSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    installGlyphFaceSubstitutions();
    installDegitFaces();
}

} // namespace

// The panel as the fare display core drives it: the panel window's digits and stop-name display,
// and the control panel's step controls and tape frame.
class Application::PanelBridge final : public FarePanel, public TapePanel {
public:
    explicit PanelBridge(Application& app) : app_(app) {}

    void SetChimei(const QString& name) override { app_.form1_->setStopName(name); }
    void setDigitValue(int index, const QVariant& value) override {
        app_.form1_->setDigitValue(index, value);
    }
    void resetFareDigits(bool lamp) override { app_.form1_->resetFareDigits(lamp); }
    void enableStepControls() override { app_.frmCtl_->enableStepControls(); }
    bool lateNight() const override { return app_.frmCtl_->lateNight(); }
    int ticketCompanyIndex() const override { return app_.frmCtl_->ticketCompanyIndex(); }
    void clearTicketPreview() override { app_.frmCtl_->ticketPreview().clear(); }
    void drawTicketPreview(const TicketDrawing& d) override {
        SeirikenPicture& picture = app_.frmCtl_->ticketPreview();
        {
            QPainter painter(&picture.image());
            app_.companion_.plugins().Zlk_DrawSeiriken(d.plugin, painter, d.stopName, d.date, d.time,
                                                       d.routeNumber, d.ticketNo, d.row, d.companyIndex);
        }
        picture.update();
    }
    void stopClock() override { app_.form1_->stopClock(); }
    void restartClockIfShown() override { app_.form1_->restartClockIfShown(); }
    void lockForDisplayClear(bool locked) override { app_.frmCtl_->lockForDisplayClear(locked); }
    // Both ports' tape frame.
    void setTapeFrameEnabled(bool enabled) override { app_.frmCtl_->setTapeFrameEnabled(enabled); }

    void setTapeFrameCaption(const QString& caption) override { app_.frmCtl_->setTapeFrameCaption(caption); }
    void setTapeFrameToolTip(const QString& text) override { app_.frmCtl_->setTapeFrameToolTip(text); }
    void enableTapeButtons() override { app_.frmCtl_->enableTapeButtons(); }

private:
    Application& app_;
};

Application::Application(Platform& platform, Companion& companion, SoundOutput& soundOutput,
                         SpeechEngine& speech, SpeechStart speechStart)
    : platform_(platform), companion_(companion), dataIo_(platform), sound_(platform, soundOutput),
      speech_(speech), speechStart_(speechStart),
      // Decoded on workers while the windows are built.
      builtInPanel_(builtInPanelLoader_.start(&BuiltInPictures::panel)),
      builtInIcon_(builtInIconLoader_.start(&BuiltInPictures::windowIconSizes)) {
    installFaceSubstitutions();
    options_ = std::make_unique<Options>(platform_.clock, companion_);
    form1_ = std::make_unique<Form1>(platform_, companion_);
    bridge_ = std::make_unique<PanelBridge>(*this);
    // The tape steps the fare display as the data buttons do.
    tape_ = std::make_unique<SpeechTape>(companion_, platform_.files, *options_, sound_, speech_, *bridge_,
                                         [this](int index) { stops_->Step(index); });
    stops_ = std::make_unique<StopDisplay>(platform_, dataIo_, route_, *options_, sound_, *tape_, *bridge_);
    reset_ = std::make_unique<RouteReset>(platform_, dataIo_, route_, *options_, sound_, *tape_, *bridge_,
                                          *stops_);
    routeEntry_ = std::make_unique<RouteEntry>(*options_, sound_, *reset_);
    frmCtl_ = std::make_unique<frmCtl>(*routeEntry_, *stops_);
    form1_->setControlPanel(frmCtl_.get());
    options_->setTicketPreview(platform_.messages, frmCtl_->ticketPreview(), frmCtl_->ticketCompanies());
    backlight_ = std::make_unique<Backlight>(*options_, *form1_, platform_.messages);
    iniIo_ = std::make_unique<IniIo>(platform_, *options_, *form1_, *frmCtl_, *backlight_);
    options_->setDialogSetUp([this](frmOption& dialog) {
        dialog.setOkHandler([this] { SetProp(*options_, *form1_, *frmCtl_, *backlight_); });
        // An imported route is set as 系統 N 区間 1 リセット sets it.
        dialog.setGtfsImportHandler([this, parent = &dialog] {
            if (!gtfsImportDialogs_)
                return;
            const std::unique_ptr<QDialog> import = gtfsImportDialogs_(
                platform_.messages, companion_, options_->read<FolderInfo>().FareFolder,
                options_->read<FolderInfo>().BroadcastFolder,
                {[this](int n) {
                     routeEntry_->onReset({QString::number(n), QStringLiteral("1")});
                 },
                 [this](int n) { openRouteEditor(n); }, [this](int n) { showInRouteList(n); }},
                parent);
            if (import)
                platform_.dialogs.exec(*import);
        });
        dialog.setRouteEditorHandler([this] { askAndOpenRouteEditor(); });
        dialog.setRouteListHandler([this] { openRouteList(); });
    });
    QObject::connect(frmCtl_.get(), &frmCtl::backlightChosen, frmCtl_.get(),
                     [this](int state) { backlight_->Option4_Click(state); });
    QObject::connect(frmCtl_.get(), &frmCtl::scrollSettingsChanged, form1_.get(),
                     [this](qint16 speed, qint32 startWait) { form1_->setStopNameScroll(speed, startWait); });
    loadControlPanel();
    // The control panel, widened by its preview half, stays on the screen.
    QObject::connect(frmCtl_.get(), &frmCtl::controlToggled, frmCtl_.get(), [this](frmCtl::Control control) {
        if (control == frmCtl::Control::Preview)
            keepOnScreen(*frmCtl_);
    });
    keys_ = std::make_unique<KeyboardShortcuts>(
        *form1_, *frmCtl_,
        KeyboardShortcuts::PanelActions{[this] { toggleFullScreen(); }, [this] { return leaveFullScreen(); },
                                        [this] { setPanelZoom(form1_->zoom() + 1); },
                                        [this] { setPanelZoom(form1_->zoom() - 1); },
                                        [this] { setPanelZoom(1); },
                                        [this] {
                                            if (handsFree_)
                                                handsFree_->toggleAutoRun();
                                        },
                                        [this] { setRecording(!recording_); }});
}

Application::~Application() = default;

// The control panel's load reaction: the panel window's title names the model, the close box asks,
// and last the speech engine is set up.
void Application::loadControlPanel() {
    form1_->setWindowTitle(QStringLiteral("ミモザ盤 - 型番:") + platform_.executable.baseName());
    frmCtl_->setCloseHandler([this] { return confirmQuit(); });
    QObject::connect(frmCtl_.get(), &frmCtl::versionRequested, frmCtl_.get(), [this] { showVersionBox(); });
    QObject::connect(frmCtl_.get(), &frmCtl::optionsRequested, frmCtl_.get(), [this] { showOptions(); });
    connectTapeButtons();
    if (speechStart_ == SpeechStart::AtLoad)
        startSpeech();
}

void Application::startSpeech() {
    if (speechStarted_)
        return;
    speechStarted_ = true;
    tape_->InitSpeech();
}

// The engine is not needed for the first picture: it starts from the event loop once both windows
// have been drawn. Every control-panel button that could need it (a route set loads the broadcast
// data, the tape speaks) starts it first when pressed, before its click runs.
void Application::startSpeechAfterFirstPicture() {
    for (QAbstractButton* button : frmCtl_->findChildren<QAbstractButton*>())
        QObject::connect(button, &QAbstractButton::pressed, frmCtl_.get(), [this] {
            warmUpAudio();
            startSpeech();
        });
    afterFirstPicture([this] { startSpeech(); });
}

// Runs the work from the event loop once both windows have been drawn, unless the program has
// ended by then.
void Application::afterFirstPicture(std::function<void()> work) {
    auto windowsLeft = std::make_shared<int>(2);
    for (QWidget* window : {static_cast<QWidget*>(form1_.get()), static_cast<QWidget*>(frmCtl_.get())})
        new FirstExposure(*window, [this, windowsLeft, work] {
            // Exposed now, drawn when this event is done.
            if (--*windowsLeft == 0)
                QTimer::singleShot(0, frmCtl_.get(), [this, work] {
                    if (frmCtl_->isVisible()) // not once the program has ended
                        work();
                });
        });
}

void Application::warmUpAudio() {
    if (lateAudio_)
        lateAudio_->warmUp();
}

void Application::connectTapeButtons() {
    QObject::connect(frmCtl_.get(), &frmCtl::controlClicked, frmCtl_.get(), [this](frmCtl::Control control) {
        switch (control) {
        case frmCtl::Control::TapeNext:
            tape_->cmdTapeNext_Click();
            break;
        case frmCtl::Control::TapeBack:
            tape_->cmdTapeBack_Click();
            break;
        case frmCtl::Control::TapeStop:
            tape_->cmdTapeStop_Click();
            break;
        case frmCtl::Control::TapeSet:
            tape_->cmdTapeSet_Click(frmCtl_.get());
            break;
        default:
            break;
        }
    });
}

QString Application::versionText() const {
    const QString crlf = QStringLiteral("\r\n");
    return QCoreApplication::translate("Application", "型番：") + platform_.executable.baseName() + crlf +
           QCoreApplication::translate("Application", "バージョン：") + QStringLiteral(SIMULATOR_VERSION) +
           crlf + crlf +
           QCoreApplication::translate("Application",
                                       "配布：MZ70 運賃表示器シミュレーター（MIT ライセンス）") +
           crlf +
           QCoreApplication::translate("Application", "開発：MZ70 開発チーム %1")
               .arg(platform_.clock.now().date().year()) +
           crlf;
}

void Application::showVersionBox() {
    const QString text = versionText();
    form1_->setEnabled(false);
    companion_.dialogs().Call_dlg110(frmCtl_.get(), 1, text);
    form1_->setEnabled(true);
}

// The options dialog, modal over both windows; then the stop name restarts so that changed display
// options show at once.
void Application::showOptions() {
    form1_->setEnabled(false);
    frmCtl_->setEnabled(false);
    platform_.dialogs.exec(options_->dialog());
    form1_->setEnabled(true);
    frmCtl_->setEnabled(true);
    bridge_->SetChimei(QString());
    bridge_->SetChimei(dataIo_.fareTable().row(route_.CurrentStop + 1).StopName);
}

frmOption& Application::options() {
    return options_->dialog();
}

// The options dialog and the digit lists behind the keypad are not needed for the first picture:
// they are built from the event loop once both windows have been drawn, so that they show at once
// when asked for.
void Application::buildHiddenPartsAfterFirstPicture() {
    afterFirstPicture([this] { frmCtl_->buildDigitLists(); });
    afterFirstPicture([this] { options_->dialog(); });
}

void Application::start() {
    // A run nobody watches waits at no message of the start either (the settings file's load):
    // the run's own rule takes over when it begins.
    if (HandsFree::unattended(startOptions_, !scene_.empty()))
        platform_.messages.setUnattended([] { return true; });
    form1_->InitFareDigits();
    applyStartupDefaults();
    // Placed before it is shown too, so that the window system maps it there rather than where it
    // would put a window of no position of its own; where the settings file will put it, if it
    // does, so that no late answer of a window manager to the first map can put it back.
    placeControlPanelAtCorner();
    const auto storedPlace = std::make_shared<std::optional<QPoint>>(iniIo_->storedControlPanelPlace());
    if (*storedPlace)
        placeWindow(*frmCtl_, **storedPlace);
    frmCtl_->show();
    frmCtl_->raise();
    placeWindow(*form1_, {0, 0});
    if (!*storedPlace)
        placeControlPanelAtCorner();
    // A window manager frames the control panel only once it is on the screen: then its outer
    // width and the default corner are set again with the real frame. A place the settings file
    // gave is set again too, in case the manager's answer to the first map put it back where it
    // was mapped.
    new FirstExposure(*frmCtl_, [this, storedPlace] {
        frmCtl_->Check4_Click();
        if (*storedPlace)
            placeWindow(*frmCtl_, **storedPlace);
        else
            placeControlPanelAtCorner();
        keepOnScreen(*frmCtl_);
        iniIo_->startSettled();
    });
    form1_->ShapeWindow();
    // What a killed run left, a settings save cut short and its workers' temporary folders, is
    // swept once both windows are drawn: nothing before reads it.
    afterFirstPicture([this] {
        StaleFiles::removeSaveTemporaries(iniIo_->fileName());
        StaleFiles::removeTemporaryFolders(QCoreApplication::applicationName());
    });
    // A first start (no settings file yet) says how to set a route, until one is set.
    if (!platform_.files.exists(iniIo_->fileName()))
        frmCtl_->setTitleMark(frmCtl::TitleMark::FirstRouteHint, true);
    const QPoint defaultPlace = windowPlace(*frmCtl_);
    iniIo_->LoadIni();
    if (const QPoint loaded = windowPlace(*frmCtl_); loaded != defaultPlace)
        *storedPlace = loaded;
    // A route import cut short last time is finished or undone before any route is read.
    const FolderInfo folders = options_->read<FolderInfo>();
    RouteReplace::recoverAll(folders.FareFolder, folders.BroadcastFolder);
    applyStartSize();
    form1_->setWindowIcon(BuiltInPictures::windowIcon(builtInIcon_.result()));
    form1_->update();
    form1_->show();
    if (startOptions_.fullScreen)
        toggleFullScreen();
    if (speechStart_ == SpeechStart::AfterFirstPicture)
        startSpeechAfterFirstPicture();
    if (startOptions_.routes)
        openRouteList();
    if (startOptions_.edit)
        openRouteEditor(*startOptions_.edit);
    buildHiddenPartsAfterFirstPicture();
    handsFree_ = std::make_unique<HandsFree>(*this, *timers_);
    handsFree_->begin(startOptions_, std::move(scene_));
}

namespace {
const QString kZoomKey = QStringLiteral("panel/zoom");
}

// The zoom asked for on the command line, else the one last used; both windows then kept on the
// screen's available area.
void Application::applyStartSize() {
    const int remembered = preferences_ ? preferences_->value(kZoomKey, 1).toInt() : 1;
    form1_->setZoom(std::min(startOptions_.zoom.value_or(remembered), largestZoomOnScreen()));
    keepOnScreen(*form1_);
    keepOnScreen(*frmCtl_);
}

void Application::setPanelZoom(int zoom, ZoomKept kept) {
    if (form1_->isFullScreenMode())
        return; // full screen fits itself
    form1_->setZoom(std::min(zoom, largestZoomOnScreen()));
    keepOnScreen(*form1_);
    if (preferenceWrites_ && kept == ZoomKept::Remembered)
        preferenceWrites_->setValue(kZoomKey, form1_->zoom());
}

// The panel window grows no larger than the screen it is on can show; 1x always.
int Application::largestZoomOnScreen() const {
    const QRect frame = form1_->frameGeometry();
    const QRect available = platform_.screen.availableGeometry(frame);
    const QSize border = frame.size() - form1_->size();
    return std::max(1, std::min((available.width() - border.width()) / PanelLayout::kWidth,
                                (available.height() - border.height()) / PanelLayout::kHeight));
}

void Application::keepOnScreen(QWidget& window) {
    if (window.isFullScreen())
        return;
    const QRect frame = window.frameGeometry();
    const QPoint kept = keptWithin(frame, platform_.screen.availableGeometry(frame));
    if (kept != frame.topLeft())
        placeWindow(window, windowPlace(window) + (kept - frame.topLeft()));
}

// Full screen on the screen named at start (the first when there is no such screen), else on the
// panel's own.
void Application::toggleFullScreen() {
    if (form1_->isFullScreenMode()) {
        form1_->setFullScreen(false);
        return;
    }
    QScreen* screen = nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (startOptions_.screen && !screens.isEmpty())
        screen = screens.at(*startOptions_.screen < screens.size() ? *startOptions_.screen : 0);
    form1_->setFullScreen(true, screen);
}

void Application::setRecording(bool on) {
    if (on == recording_ || !recordingSwitch_)
        return;
    QString error;
    QString video;
    const bool done = recordingSwitch_(on, error, video);
    recording_ = on && done;
    if (on)
        frmCtl_->setTitleNote({});
    else if (done && !video.isEmpty())
        tellWhereTheVideoWent(video);
    if (handsFree_)
        handsFree_->showTitle();
    if (!done)
        platform_.messages.show(QCoreApplication::translate("Application", "録画できません（%1）").arg(error),
                                {}, MessageIcon::Warning);
}

void Application::tellWhereTheVideoWent(const QString& video) {
    frmCtl_->setTitleNote(QCoreApplication::translate("Application", "録画: %1").arg(video));
    if (notices_)
        notices_(QCoreApplication::translate("Application", "%1: 録画を %2 に保存しました")
                     .arg(platform_.executable.baseName(), video));
}

bool Application::leaveFullScreen() {
    if (!form1_->isFullScreenMode())
        return false;
    form1_->setFullScreen(false);
    return true;
}

// The control panel's outer rectangle, frame included, ends at the bottom-right corner of the
// whole screen.
void Application::placeControlPanelAtCorner() {
    const QRect full = platform_.screen.geometry();
    const QRect outer = frmCtl_->frameGeometry();
    const QPoint clientOffset = frmCtl_->geometry().topLeft() - outer.topLeft();
    placeWindow(*frmCtl_,
                QPoint(full.right() + 1 - outer.width(), full.bottom() + 1 - outer.height()) + clientOffset);
}

// Factory defaults before the settings file is read, then the options applied to the panel.
void Application::applyStartupDefaults() {
    options_->applyStartDefaults();
    form1_->setBacklightPictures(builtInPanel_.result());
    SetProp(*options_, *form1_, *frmCtl_, *backlight_);
}

void Application::askAndOpenRouteEditor() {
    QInputDialog ask(&options_->dialog());
    ask.setWindowTitle(QCoreApplication::translate("Application", "路線データの編集"));
    ask.setLabelText(QCoreApplication::translate("Application", "編集する系統："));
    ask.setInputMode(QInputDialog::IntInput);
    ask.setIntRange(1, RouteNumber::kLargest);
    ask.setIntValue(std::max(route_.RouteFileNo.toInt(), 1));
    ask.setAccessibleName(ask.windowTitle());
    if (platform_.dialogs.exec(ask) == QDialog::Accepted)
        openRouteEditor(ask.intValue());
}

void Application::openRouteEditor(int routeNo) {
    if (routeEditor_ && routeEditor_->isVisible() && !routeEditor_->close())
        return; // the user kept the one open
    if (!routeEditors_)
        return;
    // Its pronunciations ask the voice that speaks, which is settled when it starts.
    warmUpAudio();
    startSpeech();
    RouteEditorServices services;
    services.messages = &platform_.messages;
    services.fareFolder = options_->read<FolderInfo>().FareFolder;
    services.tapeFolder = options_->read<FolderInfo>().BroadcastFolder;
    services.routeNo = routeNo;
    services.preview = [this](const QString& fare, const QString& tape, int n, int row) {
        previewEditedRoute(fare, tape, n, row);
    };
    services.speak = [this](const QString& text) {
        warmUpAudio();
        speech_.stop();
        speech_.speak(text);
    };
    services.pronounce = [this](const QString& text) { return speech_.spokenKana(text); };
    services.preferences = preferences_;
    services.openRouteList = [this] { openRouteList(); };
    services.guide = routeEditorGuide(platform_.executable.folder());
    services.panelStop = [this] { return panelStop(); };
    routeEditor_ = routeEditors_(services);
    if (!routeEditor_)
        return;
    routeEditor_->show();
    routeEditor_->raise();
    routeEditor_->activateWindow();
}

void Application::openRouteList() {
    if (routeList_ && routeList_->isVisible()) {
        routeList_->raise();
        routeList_->activateWindow();
        return;
    }
    if (!routeLists_)
        return;
    RouteListServices services;
    services.messages = &platform_.messages;
    services.fareFolder = options_->read<FolderInfo>().FareFolder;
    services.tapeFolder = options_->read<FolderInfo>().BroadcastFolder;
    services.samplesFolder = bundledSamples(platform_.executable.folder());
    services.setRoute = [this](int n) { routeEntry_->onReset({QString::number(n), QStringLiteral("1")}); };
    services.openEditor = [this](int n) { openRouteEditor(n); };
    services.panelStop = [this] { return panelStop(); };
    services.preferences = preferences_;
    routeList_ = routeLists_(services);
    if (!routeList_)
        return;
    routeList_->show();
    routeList_->raise();
    routeList_->activateWindow();
}

void Application::showInRouteList(int routeNo) {
    openRouteList();
    if (routeList_)
        QMetaObject::invokeMethod(routeList_.get(), "selectRoute", Q_ARG(int, routeNo));
}

// The route the panel shows and its row, once a route has been set.
std::pair<int, int> Application::panelStop() const {
    if (route_.RouteFileNo.isEmpty() || dataIo_.StopCount() == 0)
        return {0, 0};
    return {route_.RouteFileNo.toInt(), route_.CurrentStop + 1};
}

// As 系統 N 区間 1 リセット and データ送り up to the row would show it, from the editor's copy.
void Application::previewEditedRoute(const QString& fareFolder, const QString& tapeFolder, int routeNo,
                                     int row) {
    warmUpAudio();
    if (!reset_->runFrom({QString::number(routeNo), QStringLiteral("1")}, {fareFolder, tapeFolder}))
        return;
    for (int stop = 1; stop < row; ++stop)
        frmCtl_->press(frmCtl::dataStep(1));
}

bool Application::confirmQuit() {
    // An editor with changes asks first; kept open, the program goes on.
    if (routeEditor_ && routeEditor_->isVisible() && !routeEditor_->close())
        return false;
    const MessageAnswer answer =
        platform_.messages.show(QCoreApplication::translate("Application", "ミモザ盤を終了しますか？"),
                                QCoreApplication::translate("Application", "ミモザ盤の終了確認"),
                                MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        return false;
    endProgram();
    return true;
}

bool Application::quiet() const {
    return !sound_.anyPlaying() && !speech_.speaking();
}

void Application::endProgram(int exitCode) {
    bridge_->SetChimei(QString());
    form1_->DeleteRgn();
    sound_.CloseAllSnd();
    tape_->ReleaseSpeech();
    if (settingsSavedAtEnd_)
        iniIo_->SaveIni();
    // exit(), not quit(): quit() first asks every window to close, and the panel window refuses.
    QCoreApplication::exit(exitCode);
}
