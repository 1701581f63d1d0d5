/*
 * Joins the running program to the display server in both directions. Outwards go the changed
 * areas of the panel's picture and the state as JSON; inwards come command lines, which are passed
 * from the server's thread to the interface thread and run there one at a time, so the queue and
 * its flags need no lock. Listening may begin before follow is called: until then commands are
 * refused, because the runner does not exist yet.
 */
#include "ServedDisplay.h"

#include "Application.h"
#include "HandsFree.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

ServedDisplay::ServedDisplay(Application& app, Timers& timers, std::unique_ptr<DisplayServer> server)
    : app_(app), timer_(timers.create()), server_(std::move(server)) {}

ServedDisplay::~ServedDisplay() {
    server_.reset(); // its thread ends before what it calls goes
}

bool ServedDisplay::listen(const ServeConfig& config, QString& error) {
    // The callback does no work on the server's thread beyond posting to context_, whose thread
    // then runs take. The answer travels with the line, so each reply reaches the request it
    // belongs to.
    return server_->listen(
        config,
        [this](const QString& line, std::function<void(const CommandAnswer&)> answer) {
            // From the server's thread: the command runs on the interface thread.
            QMetaObject::invokeMethod(&context_,
                                      [this, line, answer = std::move(answer)] { take(line, answer); });
        },
        error);
}

void ServedDisplay::follow() {
    runner_ = std::make_unique<Commands::Runner>(app_.handsFree().ports(), *timer_);
    following_ = true;
    Form1& panel = app_.panel();
    panel.setKeepingPicture(true);
    QObject::connect(&panel, &Form1::pictureChanged, &context_, [this, &panel](const QRect& area) {
        if (const QImage* picture = panel.keptPicture())
            server_->showArea(*picture, area);
    });
    // The signal reports only later changes, so the whole picture is sent once as the starting
    // point.
    if (const QImage* picture = panel.keptPicture())
        server_->showArea(*picture, picture->rect());
    // A press by hand changes what the consoles show too.
    const auto publish = [this] { server_->showState(state()); };
    QObject::connect(&app_.controlPanel(), &frmCtl::controlClicked, &context_, publish);
    QObject::connect(&app_.controlPanel(), &frmCtl::controlToggled, &context_, publish);
    publish();
}

void ServedDisplay::take(const QString& line, Answer answer) {
    if (!following_) {
        answer({false, {}, QCoreApplication::translate("Commands", "the program is still starting")});
        return;
    }
    const Commands::Parsed parsed = Commands::parseLine(line);
    if (!parsed.ok()) {
        answer({false, {}, parsed.fault});
        return;
    }
    // The running command has already left the queue, so one running and 32 waiting is the most
    // that is held; the next is refused at once.
    if (waiting_.size() >= kMaxWaitingCommands) {
        answer({false, {}, QCoreApplication::translate("Commands", "too many commands waiting")});
        return;
    }
    waiting_.emplace_back(parsed.command, std::move(answer));
    // While a command runs, its completion starts the next one, so a new arrival is only queued.
    if (!running_)
        runNext();
}

void ServedDisplay::runNext() {
    if (waiting_.empty()) {
        running_ = false;
        return;
    }
    running_ = true;
    // Moved out before the pop, which destroys the queue's element.
    auto [command, answer] = std::move(waiting_.front());
    waiting_.pop_front();
    runner_->run(command, [this, answer = std::move(answer)](const Commands::Outcome& outcome) {
        // Read after the command has finished, so the consoles and the sender of the command get
        // the same state with its effect in it. A failed command publishes the state too, but its
        // answer carries only the fault.
        const QByteArray now = state();
        server_->showState(now);
        answer(outcome.fault.isEmpty() ? CommandAnswer{true, now, {}}
                                       : CommandAnswer{false, {}, outcome.fault});
        // From the event loop: a command that finished at once does not run the next inside it.
        QTimer::singleShot(0, &context_, [this] { runNext(); });
    });
}

QByteArray ServedDisplay::state() const {
    const RouteState& route = app_.route();
    // Without stops or a route file the route, section, stop and name are sent as empty or zero,
    // whatever values are still held.
    const bool set = app_.dataIo().StopCount() > 0 && !route.RouteFileNo.isEmpty();
    const int row = app_.handsFree().ports().shownStop();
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
    // Both texts go in through one arg call, which replaces in a single pass, so a percent sign in
    // the token is not taken for a placeholder.
    return QStringLiteral("serving %1\nconsole: %1console?token=%2\n").arg(base, QString::fromLatin1(token));
}
