#pragma once

#include "ServeEntry.h"

#include <QObject>
#include <QThread>
#include <memory>

class PanelHttpServer;

// The display server on a thread of its own: made, run and ended there. The interface thread only
// copies the changed areas and hands them over.
class ThreadedDisplayServer final : public DisplayServer {
public:
    ThreadedDisplayServer();
    ~ThreadedDisplayServer() override;

    bool listen(const ServeConfig& config, CommandHandler commands, QString& error) override;
    quint16 port() const override { return port_; }
    QByteArray token() const override { return token_; }
    void showArea(const QImage& picture, const QRect& area) override;
    void showState(const QByteArray& state) override;

private:
    QThread thread_;
    std::unique_ptr<QObject> home_; // lives on the thread: what work is sent to
    std::unique_ptr<PanelHttpServer> server_;
    quint16 port_ = 0;
    QByteArray token_;
};
