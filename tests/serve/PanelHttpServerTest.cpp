/*
 * Runs a real server and talks to it on the loopback address over HTTP, WebSocket and raw TCP. The
 * fixture starts a new server before a test, with a token, a handler that records command lines
 * and answers at once, and an 8 by 4 picture already applied. Clients and server share the Qt
 * event loop, so a test starts an action and then waits in runUntil for its visible result, such
 * as a status, a frame or a close. The recorded lines are the second witness: they show whether a
 * request got as far as the handler.
 */
#include "serve/PanelHttpServer.h"

#include "RunUntil.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Adds a default limit of 5000 ms. The leading :: in the body is needed: the plain name would find
// this function again and call it without end.
bool runUntil(const std::function<bool()>& done, int ms = 5000) {
    return ::runUntil(done, ms);
}

// The server is configured with these 32 characters. The refused cases below use a token that
// differs in its last character alone and one cut to four characters.
constexpr char kToken[] = "0123456789abcdef0123456789abcdef";

struct Reply {
    int status = 0;
    QByteArray body;
};

class PanelHttpServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServeConfig config;
        config.token = kToken;
        // The handler calls answer before it returns, so a reply is ready within the same call.
        // The line is recorded first, so "bad" counts as run although its answer is a fault.
        server = std::make_unique<PanelHttpServer>(config, [this](const QString& line, auto answer) {
            lines.push_back(line);
            if (line == QLatin1String("bad"))
                answer({false, {}, QStringLiteral("unknown command \"bad\"")});
            else
                answer({true, R"({"stop":2})", {}});
        });
        QString error;
        ASSERT_TRUE(server->start(error)) << qPrintable(error);
        picture = QImage(8, 4, QImage::Format_RGB32);
        picture.fill(qRgb(10, 20, 30));
        // The area is the whole picture and is applied before a viewer can connect, which is why a
        // viewer's first frame holds all 32 dots.
        server->applyArea(picture, picture.rect());
    }

    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server->port()).arg(path));
    }

    // Looks like a blocking call but keeps the event loop turning until the reply is finished. On
    // a timeout the EXPECT fails and the test goes on; the status is then 0 if no response has
    // arrived.
    Reply fetch(const QString& path, const QByteArray& method = "GET", const QByteArray& body = {},
                const QByteArray& authorisation = {}) {
        QNetworkRequest request(url(path));
        // An empty value sends no Authorization header at all, which is not the same request as
        // one with an empty header.
        if (!authorisation.isEmpty())
            request.setRawHeader("Authorization", authorisation);
        // Without a content type Qt would label a POST body as form data and print a warning.
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
        EXPECT_TRUE(runUntil([&] { return reply->isFinished(); })) << qPrintable(path);
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    // A viewer of the live picture; its messages land in the lists.
    struct Viewer {
        std::unique_ptr<QWebSocket> socket;
        std::vector<QByteArray> frames;
        std::vector<QString> texts;
        // Set when the connection ends, both for an upgrade that is refused and for a viewer
        // dropped later.
        bool closed = false;
    };
    // Returns while the connection is still being made, so the caller has to wait for a frame or
    // for the close. An empty origin stands for a client that is not a browser.
    std::unique_ptr<Viewer> view(const QString& origin = {}, const QString& path = QStringLiteral("/live")) {
        auto viewer = std::make_unique<Viewer>();
        viewer->socket = std::make_unique<QWebSocket>(origin);
        // The handlers capture this raw pointer. It stays good when the unique_ptr is returned,
        // because the Viewer itself does not move, and they are connected before open() so that
        // the first frame cannot be missed.
        Viewer* v = viewer.get();
        QObject::connect(v->socket.get(), &QWebSocket::binaryMessageReceived,
                         [v](const QByteArray& m) { v->frames.push_back(m); });
        QObject::connect(v->socket.get(), &QWebSocket::textMessageReceived,
                         [v](const QString& m) { v->texts.push_back(m); });
        QObject::connect(v->socket.get(), &QWebSocket::disconnected, [v] { v->closed = true; });
        QUrl u = url(path);
        u.setScheme(QStringLiteral("ws"));
        v->socket->open(u);
        return viewer;
    }

    QNetworkAccessManager network;
    std::unique_ptr<PanelHttpServer> server;
    std::vector<QString> lines;
    QImage picture;
};

// A known path with the wrong method gives 405 and an unknown path 404. A plain GET of /live,
// without an upgrade, also counts as unknown, while a query does not change which page is served.
TEST_F(PanelHttpServerTest, ServesItsPagesAndNothingElse) {
    struct Case {
        const char* path;
        const char* method;
        int status;
    };
    const Case cases[] = {
        {"/", "GET", 200},
        {"/?zoom=2", "GET", 200},
        {"/display.js", "GET", 200},
        {"/display.css", "GET", 200},
        {"/console", "GET", 200},
        {"/console.js", "GET", 200},
        {"/console.css", "GET", 200},
        {"/etc/passwd", "GET", 404},
        {"/../../etc/passwd", "GET", 404},
        {"/index.html", "GET", 404},
        {"/", "POST", 405},
        {"/command", "GET", 405},
        {"/live", "GET", 404},
    };
    for (const Case& c : cases) {
        const Reply reply = fetch(QString::fromLatin1(c.path), c.method);
        EXPECT_EQ(reply.status, c.status) << c.method << ' ' << c.path;
        if (c.status == 200) {
            EXPECT_FALSE(reply.body.isEmpty()) << c.path;
        }
    }
    // None of the requests above may have reached the command handler.
    EXPECT_TRUE(lines.empty());
}

// The run column is checked apart from the status, since 400 has two meanings: "bad" reached the
// handler and was refused by it, while two lines in one body are refused before it.
TEST_F(PanelHttpServerTest, CommandsNeedTheToken) {
    struct Case {
        const char* name;
        QString path;
        QByteArray authorisation;
        QByteArray body;
        int status;
        bool run;
    };
    const QByteArray bearer = QByteArray("Bearer ") + kToken;
    const Case cases[] = {
        {"no token", "/command", {}, "next", 403, false},
        {"wrong token", "/command", "Bearer 0123456789abcdef0123456789abcdee", "next", 403, false},
        {"short token", "/command", "Bearer 0123", "next", 403, false},
        {"token in the header", "/command", bearer, "next\n", 200, true},
        {"token in the address", QStringLiteral("/command?token=") + kToken, {}, "next", 200, true},
        {"the scene's fault", "/command", bearer, "bad", 400, true},
        {"two lines", "/command", bearer, "next\nnext", 400, false},
        {"too long", "/command", bearer, QByteArray(5000, 'x'), 413, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one server and one list, so what an earlier case recorded has to go
        // first.
        lines.clear();
        const Reply reply = fetch(c.path, "POST", c.body, c.authorisation);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(lines.size(), c.run ? 1u : 0u);
        if (c.status == 200) {
            EXPECT_EQ(reply.body, R"({"stop":2})");
        }
        if (c.status == 400 && c.run) {
            // The handler's error text comes back as the body with a line end added.
            EXPECT_EQ(reply.body, "unknown command \"bad\"\n");
        }
    }
}

TEST_F(PanelHttpServerTest, AViewerGetsTheWholePictureFirstThenOnlyWhatChanged) {
    const auto viewer = view();
    ASSERT_TRUE(runUntil([&] { return viewer->frames.size() == 1; }));
    // Five bytes come before the dots, then three bytes for each: 5 + 8 * 4 * 3 = 101.
    EXPECT_EQ(viewer->frames[0].size(), 5 + 8 * 4 * 3);
    // The first byte tells the kind of frame: 1 here for a whole picture, 2 below for a change.
    EXPECT_EQ(viewer->frames[0][0], 1);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(qRgb(255, 0, 0));
    server->applyArea(dot, QRect(3, 2, 1, 1));
    server->applyArea(dot, QRect(3, 2, 1, 1)); // the same again: nothing to send
    server->applyState(R"({"stop":5})");
    ASSERT_TRUE(runUntil([&] { return viewer->frames.size() == 2 && viewer->texts.size() == 1; }));
    // After the kind, y = 2 and x = 3 stand at bytes 5 and 7, low byte first, and the last three
    // bytes are the dot's red, green and blue. The explicit length 14 is needed because the
    // literal holds zero bytes, where a plain conversion would stop.
    EXPECT_EQ(viewer->frames[1], QByteArray("\x02\x01\x00\x00\x00\x02\x00\x03\x00\x01\x00\xff\x00\x00", 14));
    EXPECT_EQ(viewer->texts[0], QStringLiteral(R"({"stop":5})"));
    // A viewer only watches: one that sends is let go.
    viewer->socket->sendTextMessage(QStringLiteral("next"));
    ASSERT_TRUE(runUntil([&] { return viewer->closed; }));
    EXPECT_TRUE(lines.empty());
}

// The origin has to agree in scheme, host and port; the refused origins differ from this server's
// in at least one of them.
TEST_F(PanelHttpServerTest, UpgradesFromOtherSitesOrPathsAreRefused) {
    struct Case {
        const char* name;
        QString origin;
        QString path;
        bool taken;
    };
    const QString self = QStringLiteral("http://127.0.0.1:%1").arg(server->port());
    const Case cases[] = {
        {"this server's page", self, QStringLiteral("/live"), true},
        {"a program without a browser", {}, QStringLiteral("/live"), true},
        {"another site", QStringLiteral("http://evil.example"), QStringLiteral("/live"), false},
        {"another port", QStringLiteral("http://127.0.0.1:1"), QStringLiteral("/live"), false},
        {"https", QStringLiteral("https://127.0.0.1:%1").arg(server->port()), QStringLiteral("/live"), false},
        {"another path", self, QStringLiteral("/other"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto viewer = view(c.origin, c.path);
        // Either outcome ends the wait, so a refused case does not have to run into the time
        // limit.
        ASSERT_TRUE(runUntil([&] { return viewer->closed || !viewer->frames.empty(); }));
        EXPECT_EQ(!viewer->frames.empty(), c.taken);
    }
}

// A site whose name was made to point at this machine: its page names itself, not this server.
TEST_F(PanelHttpServerTest, ASiteNamedToPointHereIsNoViewer) {
    // In both rounds Host and Origin agree with each other, so comparing the two headers alone
    // would accept both. What decides is the name. A raw socket is used so that the test can
    // choose the Host header itself.
    for (const QByteArray& host : {QByteArray("evil.example"), QByteArray("127.0.0.1")}) {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server->port());
        ASSERT_TRUE(runUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }));
        const QByteArray named = host + ':' + QByteArray::number(server->port());
        client.write("GET /live HTTP/1.1\r\nHost: " + named + "\r\nOrigin: http://" + named +
                     "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        QByteArray got;
        // The handshake's answer, then the whole picture or the close.
        ASSERT_TRUE(runUntil([&] {
            got += client.readAll();
            const qsizetype end = got.indexOf("\r\n\r\n");
            // One byte beyond the blank line is enough, as the opcode stands in the first byte of
            // a frame.
            return end >= 0 && got.size() > end + 4;
        })) << host.constData();
        // The low four bits are the opcode and the top bit marks a final frame: 0x82 gives 2 and
        // 0x88 gives 8.
        const quint8 opcode = static_cast<quint8>(got[got.indexOf("\r\n\r\n") + 4]) & 0x0f;
        EXPECT_EQ(opcode, host == "evil.example" ? 0x8 : 0x2) << host.constData(); // close, or binary
    }
}

TEST_F(PanelHttpServerTest, AtMostSixteenViewers) {
    std::vector<std::unique_ptr<Viewer>> viewers;
    for (int i = 0; i < PanelHttpServer::kMaxViewers; ++i)
        viewers.push_back(view());
    // All places must be taken before one more viewer connects; otherwise the extra one could get
    // in ahead of a slower one.
    ASSERT_TRUE(runUntil([&] {
        return std::all_of(viewers.begin(), viewers.end(), [](const auto& v) { return !v->frames.empty(); });
    }));
    const auto oneMore = view();
    ASSERT_TRUE(runUntil([&] { return oneMore->closed; }));
    EXPECT_TRUE(oneMore->frames.empty());
    // One leaves: a place is free again.
    viewers.front()->socket->close();
    ASSERT_TRUE(runUntil([&] { return viewers.front()->closed; }));
    const auto next = view();
    EXPECT_TRUE(runUntil([&] { return !next->frames.empty(); }));
}

TEST_F(PanelHttpServerTest, AViewerThatDoesNotReadIsDroppedAndTheOthersGoOn) {
    const auto reading = view();
    ASSERT_TRUE(runUntil([&] { return reading->frames.size() == 1; }));
    // A viewer that asks for the picture and then reads nothing.
    QTcpSocket stalled;
    // With a one-byte buffer Qt stops taking data from the system's socket, so what the server
    // sends piles up on its side.
    stalled.setReadBufferSize(1);
    stalled.connectToHost(QHostAddress::LocalHost, server->port());
    ASSERT_TRUE(runUntil([&] { return stalled.state() == QAbstractSocket::ConnectedState; }));
    stalled.write("GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_TRUE(runUntil([&] { return server->viewerCount() == 2; }));
    // Whole pictures that change every dot, each taken by the reading viewer before the next.
    QImage large(640, 480, QImage::Format_RGB32);
    // The dots of one picture make 640 * 480 * 3 = 921,600 bytes. The loop ends early once the
    // stalled viewer has been dropped.
    for (int i = 1; i <= 60 && server->viewerCount() == 2; ++i) {
        // White and near black take turns, because a picture equal to the last one would send
        // nothing.
        large.fill(i % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 1));
        server->applyArea(large, large.rect());
        // The + 1 is the whole picture received on connecting. Waiting here keeps the reading
        // viewer from falling behind itself.
        ASSERT_TRUE(runUntil([&] { return reading->frames.size() == static_cast<std::size_t>(i) + 1; })) << i;
    }
    EXPECT_EQ(server->viewerCount(), 1u);
    EXPECT_FALSE(reading->closed);
}

// The header announces 10,000,000 bytes, but at most 4 * 65,536 = 262,144 follow. The server has
// to close the connection without waiting for the rest, and the unfinished body must not run as a
// command.
TEST_F(PanelHttpServerTest, ARequestThatNeverEndsIsCutOff) {
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server->port());
    ASSERT_TRUE(runUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }));
    client.write("POST /command HTTP/1.1\r\nHost: x\r\nContent-Length: 10000000\r\n\r\n");
    const QByteArray chunk(64 * 1024, 'n');
    for (int i = 0; i < 4 && client.state() == QAbstractSocket::ConnectedState; ++i)
        client.write(chunk);
    EXPECT_TRUE(runUntil([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(lines.empty());
}

} // namespace
