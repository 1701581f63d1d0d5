/*
 * Runs a PanelHttpServer on its own thread by posting lambdas to home_, an object that lives
 * there. listen and the destructor block until their lambda has run, so they must be called from
 * another thread, and the caller can then read server_ and port_ without a lock. showArea and
 * showState only queue their work. Events run in posting order, so a queued area is handled before
 * the destructor resets the server.
 */
#include "ThreadedDisplayServer.h"

#include "PanelHttpServer.h"
#include "ServeToken.h"

ThreadedDisplayServer::ThreadedDisplayServer() : home_(std::make_unique<QObject>()) {
    thread_.setObjectName(QStringLiteral("display server"));
    home_->moveToThread(&thread_);
    thread_.start();
}

ThreadedDisplayServer::~ThreadedDisplayServer() {
    QMetaObject::invokeMethod(
        home_.get(), [this] { server_.reset(); }, Qt::BlockingQueuedConnection);
    // The thread's last events, the sockets' own deferred deletes among them, run before it ends.
    QMetaObject::invokeMethod(home_.get(), [this] { thread_.quit(); });
    thread_.wait();
}

bool ThreadedDisplayServer::listen(const ServeConfig& given, CommandHandler commands, QString& error) {
    ServeConfig config = given;
    if (config.token.isEmpty())
        config.token = serve::randomToken();
    token_ = config.token;
    bool listening = false;
    QMetaObject::invokeMethod(
        home_.get(),
        [&] {
            server_ = std::make_unique<PanelHttpServer>(config, std::move(commands));
            listening = server_->start(error);
            if (listening)
                port_ = server_->port();
            else
                server_.reset();
        },
        Qt::BlockingQueuedConnection);
    return listening;
}

void ThreadedDisplayServer::showArea(const QImage& picture, const QRect& area) {
    // Outside the picture, copy would fill in zero pixels: in a picture 100 wide, an area from x
    // 90 to 119 is cut to 10 columns.
    const QRect shown = area & picture.rect();
    if (!server_ || shown.isEmpty())
        return;
    // The copy is all the interface thread does; the comparing and sending happen there.
    QMetaObject::invokeMethod(home_.get(), [this, part = picture.copy(shown), shown] {
        if (server_)
            server_->applyArea(part, shown);
    });
}

void ThreadedDisplayServer::showState(const QByteArray& state) {
    if (!server_)
        return;
    QMetaObject::invokeMethod(home_.get(), [this, state] {
        if (server_)
            server_->applyState(state);
    });
}
