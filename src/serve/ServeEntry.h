#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>

// What the serving module is given: where to listen, the token that control needs, the panel's
// shape (outside it the page is black).
struct ServeConfig {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 0; // 0: any free port
    QByteArray token; // empty: a random one
    QRegion shape;
};

// The answer to one line of the scene language: the new state as JSON, or the scene's fault.
struct CommandAnswer {
    bool ok = false;
    QByteArray state; // JSON
    QString fault;
};
// Runs a line on the interface thread; answer is called once, on any thread.
using CommandHandler =
    std::function<void(const QString& line, std::function<void(const CommandAnswer& answer)> answer)>;

// Serves the display to browsers and takes commands, on a thread of its own: nothing it does holds
// the interface thread, which only hands it the changed areas of the panel's picture.
class DisplayServer {
public:
    virtual ~DisplayServer() = default;
    // Listens; false with the reason when it cannot. The handler runs the commands.
    virtual bool listen(const ServeConfig& config, CommandHandler commands, QString& error) = 0;
    // The port listened on, and the token control needs.
    virtual quint16 port() const = 0;
    virtual QByteArray token() const = 0;
    // An area of the panel's 1x picture was drawn again; its pixels are copied at once.
    virtual void showArea(const QImage& picture, const QRect& area) = 0;
    // The state shown on the console pages, as JSON.
    virtual void showState(const QByteArray& state) = 0;
};

// The module's one entry point, exported under kMakeDisplayServer: a server owned by the caller.
// C++ types cross it, safe only because the module is built with the program.
using MakeDisplayServer = DisplayServer* (*)();
inline constexpr char kMakeDisplayServer[] = "mz70MakeDisplayServer";
