#pragma once

#include "core/Commands.h"
#include "platform/OneShotTimer.h"
#include "serve/ServeEntry.h"

#include <QByteArray>
#include <QObject>
#include <deque>
#include <memory>

class Application;

// The display served to browsers while the program runs: the panel keeps its 1x picture and
// hands each changed area to the server; a command is one line of the scene language, run through
// the table of verbs one after another, and answered once it has finished (its wait included);
// the state goes out as JSON.
class ServedDisplay {
public:
    ServedDisplay(Application& app, Timers& timers, std::unique_ptr<DisplayServer> server);
    ~ServedDisplay();

    // Listens; false with the reason when it cannot.
    bool listen(const ServeConfig& config, QString& error);
    quint16 port() const { return server_->port(); }
    QByteArray token() const { return server_->token(); }
    // Starts following the panel, once the windows are built.
    void follow();
    // What the console pages show, as JSON.
    QByteArray state() const;

    // Commands waiting for the one that runs; more are refused.
    static constexpr std::size_t kMaxWaitingCommands = 32;

private:
    using Answer = std::function<void(const CommandAnswer&)>;
    void take(const QString& line, Answer answer);
    void runNext();

    Application& app_;
    std::unique_ptr<OneShotTimer> timer_;
    std::unique_ptr<Commands::Runner> runner_;
    std::deque<std::pair<Commands::Command, Answer>> waiting_;
    bool running_ = false;
    bool following_ = false;
    QObject context_; // on the interface thread: where commands run; goes after the server
    std::unique_ptr<DisplayServer> server_;
};

// The lines the program writes on standard error when it serves: the display's and the console's
// address.
QString servingLines(const QHostAddress& address, quint16 port, const QByteArray& token);
