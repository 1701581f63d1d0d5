/*
 * Serves the panel to browsers over HTTP and WebSocket: fixed pages, a command path, and a live
 * stream of picture and state. Requests are sorted by path; an upgrade on the live path comes back
 * as a pending WebSocket, which is checked and then sent the current picture and state. From then
 * on each changed area and each new state is pushed to the viewers in the list. A command goes to
 * the handler given at construction, and its answer returns to this object's thread before it
 * touches the socket or the viewers.
 */
#include "PanelHttpServer.h"

#include "BoundedTcpServer.h"
#include "ServeToken.h"

#include <QCoreApplication>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace {

using Status = QHttpServerResponder::StatusCode;

struct Page {
    const char* path;
    const char* resource;
    const char* type;
};
// Everything served besides the picture and the commands: pages and scripts of the program's own.
constexpr Page kPages[] = {
    {"/", ":/serve/display.html", "text/html; charset=utf-8"},
    {"/display.js", ":/serve/display.js", "text/javascript; charset=utf-8"},
    {"/console", ":/serve/console.html", "text/html; charset=utf-8"},
    {"/console.js", ":/serve/console.js", "text/javascript; charset=utf-8"},
    {"/display.css", ":/serve/display.css", "text/css; charset=utf-8"},
    {"/console.css", ":/serve/console.css", "text/css; charset=utf-8"},
};

constexpr char kLivePath[] = "/live";
constexpr char kCommandPath[] = "/command";

// A resource that can't be opened gives an empty body, not an error.
QByteArray resource(const char* name) {
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// All answers with a body from here carry the same headers. The content policy admits scripts and
// styles from this server only and no inline ones, so a page's script has to be a file of its own,
// listed in the page table.
void answer(QHttpServerResponder& responder, const QByteArray& body, const QByteArray& type, Status status) {
    responder.write(
        body,
        {{"Content-Type", type},
         {"Cache-Control", "no-store"},
         {"X-Content-Type-Options", "nosniff"},
         {"Referrer-Policy", "no-referrer"},
         {"Content-Security-Policy", "default-src 'self'; connect-src 'self'; img-src 'self' data:"}},
        status);
}

void answerText(QHttpServerResponder& responder, const QString& text, Status status) {
    answer(responder, text.toUtf8() + '\n', "text/plain; charset=utf-8", status);
}

} // namespace

PanelHttpServer::PanelHttpServer(ServeConfig config, CommandHandler commands)
    : config_(std::move(config)), commands_(std::move(commands)) {
    // Set before an area can arrive, so that the first picture is already masked.
    frames_.setShape(config_.shape);
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied; each call
        // takes one off it.
        while (hasPendingWebSocketConnections())
            takeViewer();
    });
}

// What is answered goes out before the sockets close: the answer to quit, for one.
PanelHttpServer::~PanelHttpServer() {
    // The listener is the parent of the sockets it accepts, which is how they are found here.
    // Without a successful start there is none.
    if (tcp_)
        for (QTcpSocket* socket : tcp_->findChildren<QTcpSocket*>())
            socket->flush();
}

bool PanelHttpServer::start(QString& error) {
    auto tcp = std::make_unique<BoundedTcpServer>();
    // Listening comes first because it is the step that can fail: the listener is then deleted on
    // return and the members stay untouched.
    if (!tcp->listen(config_.address, config_.port)) {
        error = tcp->errorString();
        return false;
    }
    // Read back from the listener, since a configured port of 0 lets the system choose one.
    port_ = tcp->serverPort();
    // Ownership passes to the HTTP server, which becomes the listener's parent when it is bound.
    tcp_ = tcp.release();
    bind(tcp_);
    return true;
}

void PanelHttpServer::applyArea(const QImage& part, const QRect& area) {
    const QByteArray message = frames_.update(part, area);
    if (message.isEmpty())
        return;
    // A copy of the list: a slow viewer leaves it on the way.
    std::vector<QWebSocket*> viewers;
    // Plain pointers are enough: a viewer dropped during the loop leaves the list, but is deleted
    // only later by the event loop.
    for (const auto& v : viewers_)
        viewers.push_back(v.get());
    for (QWebSocket* viewer : viewers)
        send(*viewer, message);
}

// Kept as the last known state for viewers that join later; an equal state is not sent again.
void PanelHttpServer::applyState(const QByteArray& state) {
    if (state == state_)
        return;
    state_ = state;
    for (const auto& viewer : viewers_)
        viewer->sendTextMessage(QString::fromUtf8(state_));
}

void PanelHttpServer::send(QWebSocket& viewer, const QByteArray& message) {
    // A viewer that would pass the limit is dropped rather than skipped. Picture messages hold
    // only differences, so one left out would spoil its copy for good, whereas a new connection
    // starts from the whole picture.
    if (viewer.bytesToWrite() + message.size() > kMaxQueuedBytes) {
        dropViewer(&viewer);
        return;
    }
    viewer.sendBinaryMessage(message);
}

// Deleted once the event loop lets it go (it may be inside one of its own signals now), and with
// the server at the latest, should no loop run again.
void PanelHttpServer::retire(std::unique_ptr<QWebSocket> socket) {
    socket->setParent(this);
    socket.release()->deleteLater();
}

// May be called for a viewer that has already left: it is then not found and nothing happens.
void PanelHttpServer::dropViewer(QWebSocket* viewer) {
    const auto it =
        std::find_if(viewers_.begin(), viewers_.end(), [viewer](const auto& v) { return v.get() == viewer; });
    if (it == viewers_.end())
        return;
    // Moved out before the erase, which would otherwise destroy the socket at once, perhaps in the
    // middle of its own signal.
    std::unique_ptr<QWebSocket> gone = std::move(*it);
    viewers_.erase(it);
    // Cut off before the abort, whose disconnected signal would otherwise lead back here.
    gone->disconnect(this);
    gone->abort();
    retire(std::move(gone));
}

// A page of this server, or a program without a browser (no Origin); no other site's page. On
// loopback the page must name the machine by its address or as localhost: a site's own name that
// has been made to point here is not this server.
bool PanelHttpServer::originAllowed(const QWebSocket& socket) const {
    const QString origin = socket.origin();
    if (origin.isEmpty())
        return true;
    const QUrl page(origin);
    const QUrl host(QStringLiteral("http://") + QString::fromLatin1(socket.request().rawHeader("Host")));
    if (page.scheme() != QLatin1String("http") || !host.isValid() || host.host().isEmpty() ||
        page.host().compare(host.host(), Qt::CaseInsensitive) != 0 || page.port(80) != host.port(80))
        return false;
    // Reached only when origin and Host agree. Beyond loopback that is enough; on loopback a name
    // other than localhost is refused even though both headers carry it, while a numeric address
    // passes.
    return !config_.address.isLoopback() || host.host() == QLatin1String("localhost") ||
           !QHostAddress(host.host()).isNull();
}

void PanelHttpServer::takeViewer() {
    std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
    if (!socket)
        return;
    if (socket->requestUrl().path() != QLatin1String(kLivePath) || !originAllowed(*socket)) {
        // The close still has to be sent, so the refused socket is handed to the event loop
        // instead of being deleted here.
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("refused"));
        retire(std::move(socket));
        return;
    }
    if (viewers_.size() >= kMaxViewers) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("too many viewers"));
        retire(std::move(socket));
        return;
    }
    socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    QWebSocket* viewer = socket.get();
    // The pointer serves to find the entry in the list, which owns the socket.
    connect(viewer, &QWebSocket::disconnected, this, [this, viewer] { dropViewer(viewer); });
    // Viewers only watch.
    connect(viewer, &QWebSocket::binaryMessageReceived, this, [this, viewer] { dropViewer(viewer); });
    connect(viewer, &QWebSocket::textMessageReceived, this, [this, viewer] { dropViewer(viewer); });
    // Listing the viewer and sending the whole picture happen in one call on this thread, so no
    // difference can slip in ahead of the picture it builds on.
    viewers_.push_back(std::move(socket));
    if (const QByteArray whole = frames_.whole(); !whole.isEmpty())
        viewer->sendBinaryMessage(whole);
    if (!state_.isEmpty())
        viewer->sendTextMessage(QString::fromUtf8(state_));
}

bool PanelHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // An upgrade this takes, writing nothing, goes on to the WebSocket server; one it does not
    // take is refused.
    const QString path = request.url().path();
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return path == QLatin1String(kLivePath);
    if (path == QLatin1String(kCommandPath) && request.method() == QHttpServerRequest::Method::Post) {
        runCommand(request, socket);
        return true;
    }
    // Made only at this point: an upgrade must have nothing written to it, and a command makes its
    // own responder.
    QHttpServerResponder responder = makeResponder(request, socket);
    if (path == QLatin1String(kCommandPath)) {
        answerText(responder, QCoreApplication::translate("Serve", "POST a line of the scene language"),
                   Status::MethodNotAllowed);
        return true;
    }
    // Paths are compared exactly with the table and never turned into file names, so nothing
    // outside it can be asked for.
    const auto page = std::find_if(std::begin(kPages), std::end(kPages),
                                   [&](const Page& p) { return path == QLatin1String(p.path); });
    if (page == std::end(kPages)) {
        answerText(responder, QCoreApplication::translate("Serve", "not found"), Status::NotFound);
        return true;
    }
    if (request.method() != QHttpServerRequest::Method::Get &&
        request.method() != QHttpServerRequest::Method::Head) {
        answerText(responder, QCoreApplication::translate("Serve", "GET only"), Status::MethodNotAllowed);
        return true;
    }
    answer(responder, resource(page->resource), page->type, Status::Ok);
    return true;
}

// Reached when the request handler returns false, which it does only for a WebSocket upgrade on a
// path other than the live one.
void PanelHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    answerText(responder, QCoreApplication::translate("Serve", "not found"), Status::NotFound);
}

// A Bearer header decides alone: if its token is wrong, one in the query is not looked at. The
// query counts only when there is no such header.
bool PanelHttpServer::authorised(const QHttpServerRequest& request) const {
    const QByteArray header = request.value("authorization");
    const QByteArray bearer = "Bearer ";
    if (header.startsWith(bearer))
        return serve::sameToken(header.mid(bearer.size()).trimmed(), config_.token);
    return serve::sameToken(request.query().queryItemValue(QStringLiteral("token")).toLatin1(),
                            config_.token);
}

void PanelHttpServer::runCommand(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Shared because a responder can be moved but not copied, and both callbacks below need to
    // hold it until the answer is written.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    if (!authorised(request)) {
        answerText(*responder, QCoreApplication::translate("Serve", "the token is missing or wrong"),
                   Status::Forbidden);
        return;
    }
    // Counts the raw bytes, line ends included, before any decoding.
    if (request.body().size() > kMaxCommandBytes) {
        answerText(*responder,
                   QCoreApplication::translate("Serve", "one line of at most %1 bytes").arg(kMaxCommandBytes),
                   Status::PayloadTooLarge);
        return;
    }
    QString line = QString::fromUtf8(request.body());
    // Line ends at the end are dropped, those inside are refused: "a\r\n" becomes "a", "a\nb\n" is
    // an error. An empty body goes on as an empty line.
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) {
        answerText(*responder, QCoreApplication::translate("Serve", "one line only"), Status::BadRequest);
        return;
    }
    // The handler may answer after this function has returned, when the connection or the server
    // may be gone; both pointers then read as null.
    QPointer<QTcpSocket> open(socket);
    QPointer<PanelHttpServer> self(this);
    commands_(line, [self, open, responder](const CommandAnswer& result) {
        if (!self)
            return;
        // Runs at once if the answer comes on the server's thread, otherwise it is queued there,
        // since sockets and the viewer list belong to that thread. The result is copied because
        // the reference may not last that long.
        QMetaObject::invokeMethod(self.data(), [self, open, responder, result] {
            if (!open || open->state() != QAbstractSocket::ConnectedState)
                return;
            if (result.ok) {
                // The sender gets the new state as its answer, then the viewers get the same
                // bytes, unless they equal the last state sent. A fault goes to the sender alone.
                answer(*responder, result.state, "application/json", Status::Ok);
                self->applyState(result.state);
            } else {
                answerText(*responder, result.fault, Status::BadRequest);
            }
        });
    });
}
