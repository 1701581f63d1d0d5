#include "BoundedTcpServer.h"

#include <QTcpSocket>

void BoundedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (connections_ >= kMaxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++connections_;
    // A frame is a small message that goes at once: not held back to be joined with the next.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QObject::destroyed, this, [this] { --connections_; });
    // Connected before the HTTP server's own reader, which keeps what it has not yet understood:
    // the bytes available are those of the request not yet ended. The upgrade to a WebSocket
    // disconnects the socket's readers, this one too.
    connect(socket, &QTcpSocket::readyRead, socket, [socket] {
        if (socket->bytesAvailable() > kMaxRequestBytes)
            socket->abort();
    });
    addPendingConnection(socket);
}
