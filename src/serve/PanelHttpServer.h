#pragma once

#include "FrameSpans.h"
#include "ServeEntry.h"

#include <QAbstractHttpServer>
#include <QWebSocket>
#include <memory>
#include <vector>

class BoundedTcpServer;
class QHttpServerResponder;

// The display's pages, the live picture to their viewers and the commands, on the thread it was
// made on. Served: "/" (the display), "/console" (the control panel for a phone), their scripts,
// "/live" (the WebSocket of the picture and the state) and "POST /command" (one line of the scene
// language, with the token); nothing else.
class PanelHttpServer final : public QAbstractHttpServer {
    Q_OBJECT
public:
    PanelHttpServer(ServeConfig config, CommandHandler commands);
    ~PanelHttpServer() override;

    bool start(QString& error);
    quint16 port() const { return port_; }
    void applyArea(const QImage& part, const QRect& area);
    void applyState(const QByteArray& state);
    std::size_t viewerCount() const { return viewers_.size(); }

    static constexpr int kMaxViewers = 16;
    // What a viewer may have waiting to be sent before it is dropped as too slow: a few whole
    // pictures.
    static constexpr qint64 kMaxQueuedBytes = 4 * 1024 * 1024;
    static constexpr qint64 kMaxCommandBytes = 4096;
    static constexpr qint64 kMaxMessageBytes = 4096;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void takeViewer();
    bool originAllowed(const QWebSocket& socket) const;
    void send(QWebSocket& viewer, const QByteArray& message);
    void retire(std::unique_ptr<QWebSocket> socket);
    void dropViewer(QWebSocket* viewer);
    void runCommand(const QHttpServerRequest& request, QTcpSocket* socket);
    bool authorised(const QHttpServerRequest& request) const;

    ServeConfig config_;
    CommandHandler commands_;
    BoundedTcpServer* tcp_ = nullptr; // owned by the HTTP server once bound
    quint16 port_ = 0;
    FrameSpans frames_;
    QByteArray state_;
    std::vector<std::unique_ptr<QWebSocket>> viewers_;
};
