#include "ServedDisplay.h"

#include "Application.h"
#include "HandsFree.h"
#include "core/SceneRunner.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

ServedDisplay::ServedDisplay(Application& app, std::unique_ptr<DisplayServer> server)
    : app_(app), server_(std::move(server)) {}

ServedDisplay::~ServedDisplay() {
    server_.reset(); // its thread ends before what it calls goes
}

bool ServedDisplay::listen(const ServeConfig& config, QString& error) {
    return server_->listen(
        config,
        [this](const QString& line, std::function<void(const CommandAnswer&)> answer) {
            // From the server's thread: the command runs on the interface thread.
            QMetaObject::invokeMethod(&context_,
                                      [this, line, answer = std::move(answer)] { run(line, answer); });
        },
        error);
}

void ServedDisplay::follow() {
    following_ = true;
    Form1& panel = app_.panel();
    panel.setKeepingPicture(true);
    QObject::connect(&panel, &Form1::pictureChanged, &context_, [this, &panel](const QRect& area) {
        if (const QImage* picture = panel.keptPicture())
            server_->showArea(*picture, area);
    });
    if (const QImage* picture = panel.keptPicture())
        server_->showArea(*picture, picture->rect());
    // A press by hand changes what the consoles show too.
    const auto publish = [this] { server_->showState(state()); };
    QObject::connect(&app_.controlPanel(), &frmCtl::controlClicked, &context_, publish);
    QObject::connect(&app_.controlPanel(), &frmCtl::controlToggled, &context_, publish);
    publish();
}

namespace {
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;
} // namespace

void ServedDisplay::run(const QString& line, const std::function<void(const CommandAnswer&)>& answer) {
    if (!following_) {
        answer({false, {}, QStringLiteral("the program is still starting")});
        return;
    }
    const Scene::ReadResult read = Scene::read(line);
    if (!read.ok) {
        answer({false, {}, read.error});
        return;
    }
    if (read.lines.empty()) {
        answer({false, {}, QStringLiteral("no command")});
        return;
    }
    ScenePanel& panel = app_.handsFree().scenePanel();
    using namespace Scene;
    int waitMs = 0;
    bool quit = false;
    std::visit(Overloaded{
                   [&](const SetRoute& c) { panel.setRoute(c.route, c.section); },
                   [&](const Wait& c) { waitMs = c.milliseconds; },
                   [&](const StepCommand& c) { panel.step(c.step); },
                   [&](const TapeCommand& c) { panel.tape(c.tape); },
                   [&](const ToggleCommand& c) { panel.toggle(c.what, c.on); },
                   [&](const BacklightCommand& c) { panel.backlight(c.state); },
                   [&](const Zoom& c) { panel.zoom(c.factor); },
                   [&](const Record& c) { panel.record(c.on); },
                   [&](const Keys& c) { panel.keys(c.keys); },
                   [&](const Quit&) { quit = true; },
               },
               read.lines.front().command);
    const QByteArray now = state();
    server_->showState(now);
    if (quit) {
        answer({true, now, {}});
        QTimer::singleShot(0, &context_, [&panel] { panel.quit(); });
        return;
    }
    // A wait is answered when it is over.
    QTimer::singleShot(waitMs, &context_, [this, answer] { answer({true, state(), {}}); });
}

QByteArray ServedDisplay::state() const {
    const RouteState& route = app_.route();
    const bool set = app_.dataIo().StopCount() > 0 && !route.RouteFileNo.isEmpty();
    const int row = route.CurrentStop + 1;
    frmCtl& ctl = app_.controlPanel();
    const RouteEntryText entry = ctl.entryText(1);
    QJsonObject o{
        {QStringLiteral("route"), set ? route.RouteNo : QString()},
        {QStringLiteral("section"), set ? route.SectionNo : 0},
        {QStringLiteral("stop"), set ? row : 0},
        {QStringLiteral("stopName"),
         set && row >= 1 && row <= kFareRowCount ? app_.dataIo().fareTable().row(row).StopName : QString()},
        {QStringLiteral("night"), ctl.isControlChecked(frmCtl::Control::LateNight)},
        {QStringLiteral("clear"), ctl.isControlChecked(frmCtl::Control::DisplayClear)},
        {QStringLiteral("backlight"), ctl.selectedBacklight()},
        {QStringLiteral("canStep"), ctl.isControlEnabled(frmCtl::Control::DataNext)},
        {QStringLiteral("auto"), app_.handsFree().autoRun().running()},
        {QStringLiteral("entry"),
         QJsonObject{{QStringLiteral("route"), entry.route}, {QStringLiteral("section"), entry.section}}},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QString servingLines(const QHostAddress& address, quint16 port, const QByteArray& token) {
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    const QString base = QStringLiteral("http://%1:%2/").arg(host).arg(port);
    return QStringLiteral("serving %1\nconsole: %1console?token=%2\n").arg(base, QString::fromLatin1(token));
}
