#pragma once

#include <QTcpServer>

// Takes connections for the HTTP server within bounds: at most kMaxConnections at once, and a
// request that has not ended within kMaxRequestBytes is cut off. A connection upgraded to a
// WebSocket leaves the request bound behind (its own bounds are the WebSocket's).
class BoundedTcpServer final : public QTcpServer {
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

    static constexpr int kMaxConnections = 64;
    static constexpr qint64 kMaxRequestBytes = 64 * 1024;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int connections_ = 0;
};
