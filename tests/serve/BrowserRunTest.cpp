// The real program serving its display, looked at in Debian's headless Chromium, under a virtual X
// screen where the program's own picture of the panel is read from the screen.
#include "RunUntil.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// The leading `::` reaches the global function; a bare `runUntil` here would find this wrapper
// again and recurse without end.
bool runUntil(const std::function<bool()>& done, int ms = 20000) {
    return ::runUntil(done, ms);
}

constexpr QSize kPanel(755, 307);

// The same dots, whatever colour space the PNG named.
bool samePixels(const QImage& a, const QImage& b) {
    // A null first picture counts as different, so a capture that failed cannot pass as a match. A
    // null second one fails on its size.
    if (a.isNull() || a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        // Rows are read as 32-bit `QRgb`, so both pictures must come in a 32-bit format; the
        // captures below convert to `Format_RGB32` for this. Rebuilding each dot with `qRgb` sets
        // alpha to 255 on both sides, leaving only the three colours to compare.
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (qRgb(qRed(p[x]), qGreen(p[x]), qBlue(p[x])) != qRgb(qRed(q[x]), qGreen(q[x]), qBlue(q[x])))
                return false;
    }
    return true;
}

struct Reply {
    int status = 0;
    QByteArray body;
};

// An empty token sends no Authorization header at all, which is how a caller without a token is
// played. A reply that carries no HTTP status, such as a refused connection, comes back as status
// 0.
Reply post(QNetworkAccessManager& network, const QUrl& url, const QByteArray& body, const QByteArray& token) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    std::unique_ptr<QNetworkReply> reply(network.post(request, body));
    EXPECT_TRUE(runUntil([&] { return reply->isFinished(); }));
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// The panel as the X screen shows it: the window stands at the screen's top-left corner.
QImage screenPanel() {
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                  QStringLiteral("%1x%2+0+0").arg(kPanel.width()).arg(kPanel.height()),
                  QStringLiteral("+repage"), QStringLiteral("png:-")});
    // If `import` yields no PNG, the result is a null image, which `samePixels` treats as a
    // mismatch when it is the first argument.
    EXPECT_TRUE(import.waitForFinished(20000));
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// One page in headless Chromium, driven through its DevTools protocol.
class BrowserPage {
public:
    // Starts Chromium, learns its DevTools port from stderr, asks that port for its targets and
    // opens the page's WebSocket. When no port is found the constructor returns with a failure
    // recorded and the socket unopened.
    BrowserPage(const QString& url, QSize window) {
        // Debugging port 0 lets Chromium choose a free port, and the profile folder of its own
        // keeps it apart from another browser on the same machine.
        QStringList arguments{QStringLiteral("--headless"),
                              QStringLiteral("--disable-gpu"),
                              QStringLiteral("--disable-quic"),
                              QStringLiteral("--no-first-run"),
                              QStringLiteral("--disable-background-networking"),
                              QStringLiteral("--disable-component-update"),
                              QStringLiteral("--disable-sync"),
                              QStringLiteral("--user-data-dir=") + profile_.path(),
                              QStringLiteral("--remote-debugging-port=0"),
                              QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()),
                              url};
        // Chromium refuses to start as root while its sandbox is on, as in many containers.
        if (geteuid() == 0)
            arguments.prepend(QStringLiteral("--no-sandbox"));
        browser_.setProcessChannelMode(QProcess::SeparateChannels);
        browser_.start(QStringLiteral("chromium-headless-shell"), arguments);
        const QRegularExpression listening(
            QStringLiteral("DevTools listening on ws://127\\.0\\.0\\.1:(\\d+)/"));
        QByteArray said;
        QString port;
        EXPECT_TRUE(runUntil([&] {
            // The text is gathered over the passes because the line may arrive in pieces.
            // `captured(1)` is empty without a match, so a browser that ended early leaves `port`
            // empty.
            said += browser_.readAllStandardError();
            const auto match = listening.match(QString::fromUtf8(said));
            port = match.captured(1);
            return match.hasMatch() || browser_.state() == QProcess::NotRunning;
        })) << said.constData();
        if (port.isEmpty())
            return;
        // The page's own connection, from the list of targets.
        std::unique_ptr<QNetworkReply> list(
            network_.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port)))));
        EXPECT_TRUE(runUntil([&] { return list->isFinished(); }));
        QString page;
        // Targets of other types are passed over; with several pages the last one listed is taken.
        for (const QJsonValue& target : QJsonDocument::fromJson(list->readAll()).array())
            if (target[QStringLiteral("type")].toString() == QLatin1String("page"))
                page = target[QStringLiteral("webSocketDebuggerUrl")].toString();
        EXPECT_FALSE(page.isEmpty());
        // Answers carry the id of their request and are kept under it; events have no id and are
        // dropped. The handler is connected before the socket opens, so no message can arrive
        // without it.
        QObject::connect(&devtools_, &QWebSocket::textMessageReceived, [this](const QString& message) {
            const QJsonObject o = QJsonDocument::fromJson(message.toUtf8()).object();
            if (o.contains(QStringLiteral("id")))
                answers_[o[QStringLiteral("id")].toInt()] = o;
        });
        devtools_.open(QUrl(page));
        EXPECT_TRUE(runUntil([&] { return devtools_.state() == QAbstractSocket::ConnectedState; }));
    }
    // Waits for the browser to end before the members go, because it may still be writing to its
    // profile folder.
    ~BrowserPage() {
        devtools_.close();
        browser_.terminate();
        browser_.waitForFinished(10000);
    }

    // Sends one request and waits for the answer with the same id, so calls run one after another.
    // After a timeout the failure is recorded and the lookup creates an empty object, so the
    // caller gets an empty result.
    QJsonObject call(const QString& method, const QJsonObject& params = {}) {
        const int id = ++lastId_;
        devtools_.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"id", id}, {"method", method}, {"params", params}}).toJson()));
        EXPECT_TRUE(runUntil([&] { return answers_.count(id) > 0; })) << qPrintable(method);
        return answers_[id][QStringLiteral("result")].toObject();
    }
    // `returnByValue` asks for the value itself as JSON instead of a handle to an object in the
    // page. An answer without a value reads as undefined.
    QJsonValue evaluate(const QString& expression) {
        return call(QStringLiteral("Runtime.evaluate"),
                    {{"expression", expression},
                     {"returnByValue", true}})[QStringLiteral("result")][QStringLiteral("value")];
    }
    // Once the expression holds in the page.
    bool waitFor(const QString& expression) {
        // `toBool` accepts only a real JSON true: a number or a string counts as false, so
        // expressions should end in a comparison or a boolean. Each check is a full round trip
        // with its own wait inside this one.
        return runUntil([&] { return evaluate(expression).toBool(); });
    }
    QImage screenshot() {
        const QString data =
            call(QStringLiteral("Page.captureScreenshot"), {{"format", "png"}})[QStringLiteral("data")]
                .toString();
        return QImage::fromData(QByteArray::fromBase64(data.toLatin1()), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    }

private:
    // Declared before `browser_` so that it is destroyed after it, and the folder outlasts the
    // process using it.
    QTemporaryDir profile_;
    QProcess browser_;
    QNetworkAccessManager network_;
    QWebSocket devtools_;
    int lastId_ = 0;
    std::map<int, QJsonObject> answers_;
};

// The program, started once for the suite: `MZ70 --serve 0 --route 1` on the X screen.
class BrowserRunTest : public ::testing::Test {
protected:
    // Starts the program, reads its port and token from stderr, then waits until it can step. The
    // tests build on all three, so a failure here is fatal.
    static void SetUpTestSuite() {
        home_ = std::make_unique<QTemporaryDir>();
        program_ = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // `xcb` draws on the X screen named in the inherited environment, where `screenPanel` can
        // read it; SDL's dummy driver needs no sound device.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("HOME"), home_->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_->filePath(QStringLiteral(".config")));
        program_->setProcessEnvironment(env);
        program_->setWorkingDirectory(QStringLiteral(SAMPLES_DIR));
        program_->start(QStringLiteral(SIMULATOR_FILE), {QStringLiteral("--serve"), QStringLiteral("0"),
                                                         QStringLiteral("--route"), QStringLiteral("1")});
        // The `\1` demands the same port in both lines. As one pattern spans both, nothing matches
        // until the second line is complete too, and port and token are set together.
        const QRegularExpression lines(
            QStringLiteral("serving http://127\\.0\\.0\\.1:(\\d+)/\nconsole: "
                           "http://127\\.0\\.0\\.1:\\1/console\\?token=([0-9a-f]{32})\n"));
        ASSERT_TRUE(runUntil([&] {
            said_ += program_->readAllStandardError();
            const auto match = lines.match(QString::fromUtf8(said_));
            if (match.hasMatch()) {
                port_ = match.captured(1).toUShort();
                token_ = match.captured(2).toLatin1();
            }
            return match.hasMatch() || program_->state() == QProcess::NotRunning;
        })) << said_.constData();
        // The wait also ends when the program stops early; the port is then still 0.
        ASSERT_NE(port_, 0) << said_.constData();
        // The route set at start, its lamp test over.
        QNetworkAccessManager network;
        // Each pass posts a harmless command and reads `canStep` from the answer. A failed request
        // or a body that is not JSON gives false, and the polling goes on.
        ASSERT_TRUE(runUntil([&] {
            const Reply reply = post(network, url(QStringLiteral("/command")), "backlight off", token_);
            return QJsonDocument::fromJson(reply.body).object()[QStringLiteral("canStep")].toBool();
        }));
    }
    // Ends the program through its own quit command, so that its exit code can be checked, and
    // releases the process before the home folder it was given.
    static void TearDownTestSuite() {
        QNetworkAccessManager network;
        const Reply quit = post(network, url(QStringLiteral("/command")), "quit", token_);
        EXPECT_EQ(quit.status, 200);
        EXPECT_TRUE(program_->waitForFinished(20000));
        EXPECT_EQ(program_->exitCode(), 0) << (said_ + program_->readAllStandardError()).constData();
        if (qEnvironmentVariableIsSet("SHOW_PROGRAM_ERRORS"))
            std::fputs((said_ + program_->readAllStandardError()).constData(), stderr);
        program_.reset();
        home_.reset();
    }

    static QUrl url(const QString& path) {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
    }

    // The program's state as a command answers it; the backlight pressed where it is changes nothing.
    QJsonObject state() {
        const Reply reply = post(network_, url(QStringLiteral("/command")), "backlight off", token_);
        EXPECT_EQ(reply.status, 200) << reply.body.constData();
        return QJsonDocument::fromJson(reply.body).object();
    }
    // A missing field reads as 0, which the tests rule out by asking for at least 1 or for an
    // exact step.
    int stop() { return state()[QStringLiteral("stop")].toInt(); }

    // The page and the screen agree once both have drawn what the program has drawn.
    static bool pageShowsThePanel(BrowserPage& page, int zoom, QImage& shown, QImage& expected) {
        // Both pictures are taken anew on each pass, since either side may be behind the other.
        // The last pair stays in `shown` and `expected` for the caller to examine.
        return runUntil(
            [&] {
                const QImage screen = screenPanel();
                // The fast transformation repeats dots without blending: at zoom 2 each dot
                // becomes a 2 by 2 block and the picture 1510 by 614.
                expected = zoom == 1 ? screen
                                     : screen.scaled(screen.size() * zoom, Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation);
                shown = page.screenshot();
                return samePixels(shown, expected);
            },
            30000);
    }

    QNetworkAccessManager network_;
    // Static because the one program serves the whole suite. Its stop carries over from test to
    // test, so tests compare with a stop read at their start and not with a fixed number.
    static inline std::unique_ptr<QTemporaryDir> home_;
    static inline std::unique_ptr<QProcess> program_;
    static inline QByteArray said_;
    static inline quint16 port_ = 0;
    static inline QByteArray token_;
};

TEST_F(BrowserRunTest, ThePageIsThePanelDotForDot) {
    for (const int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        // The window has exactly the size of the zoomed panel, so the screenshot holds the panel
        // and no margin.
        BrowserPage page(url(QStringLiteral("/?zoom=%1").arg(zoom)).toString(), kPanel * zoom);
        ASSERT_TRUE(page.waitFor(QStringLiteral("window.mz70live && mz70live.drawn > 0")));
        QImage shown;
        QImage expected;
        EXPECT_TRUE(pageShowsThePanel(page, zoom, shown, expected));
        EXPECT_EQ(shown.size(), kPanel * zoom);
        // Saves both pictures in the working directory when they still differ after the wait.
        if (!samePixels(shown, expected)) {
            shown.save(QStringLiteral("serve-page-%1.png").arg(zoom));
            expected.save(QStringLiteral("serve-panel-%1.png").arg(zoom));
        }
    }
}

TEST_F(BrowserRunTest, TheConsolesNextStepsTheDisplay) {
    const int before = stop();
    ASSERT_GE(before, 1);
    const QImage panelBefore = screenPanel();
    BrowserPage console(url(QStringLiteral("/console?token=") + QString::fromLatin1(token_)).toString(),
                        QSize(400, 900));
    ASSERT_TRUE(console.waitFor(QStringLiteral("window.mz70console && mz70console.ready")));
    // Clicks the console's own button, so the page's script is what sends the command.
    console.evaluate(QStringLiteral("document.querySelector('[data-command=\"next\"]').click()"));
    // Waiting for the answer first keeps the `stop()` below from overtaking the click.
    ASSERT_TRUE(console.waitFor(QStringLiteral("mz70console.answered === 1")));
    EXPECT_EQ(stop(), before + 1) << qPrintable(
        console.evaluate(QStringLiteral("document.getElementById('fault').textContent")).toString());
    // The console shows the stop it moved to.
    const QString name = state()[QStringLiteral("stopName")].toString();
    // Qt writes only arrays and objects as JSON documents, so the name goes in as an array and the
    // brackets are cut off: `["Ueno"]` becomes `"Ueno"`, a quoted and escaped JavaScript string.
    EXPECT_TRUE(console.waitFor(
        QStringLiteral("document.getElementById('stop').textContent === %1")
            .arg(QString::fromUtf8(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact))
                     .mid(1)
                     .chopped(1))));
    EXPECT_TRUE(runUntil([&] { return !samePixels(screenPanel(), panelBefore); }));
}

TEST_F(BrowserRunTest, ACommandWithoutTheTokenChangesNothing) {
    const int before = stop();
    const QImage panelBefore = screenPanel();
    // First no header at all, then a token of the right length and alphabet but the wrong value.
    for (const QByteArray& token : {QByteArray(), QByteArray("0123456789abcdef0123456789abcdef")}) {
        const Reply refused = post(network_, url(QStringLiteral("/command")), "next", token);
        EXPECT_EQ(refused.status, 403);
    }
    EXPECT_EQ(stop(), before);
    EXPECT_TRUE(samePixels(screenPanel(), panelBefore));
    // With it, the same line steps.
    const Reply stepped = post(network_, url(QStringLiteral("/command")), "next", token_);
    EXPECT_EQ(stepped.status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(stepped.body).object()[QStringLiteral("stop")].toInt(), before + 1);
    // With the right token a malformed line is answered 400 with a message, not 403.
    const Reply fault = post(network_, url(QStringLiteral("/command")), "next please", token_);
    EXPECT_EQ(fault.status, 400);
    EXPECT_FALSE(fault.body.isEmpty());
}

TEST_F(BrowserRunTest, ListensOnLoopbackOnly) {
    QHostAddress other;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol)
            other = a;
    if (other.isNull())
        GTEST_SKIP() << "no address but loopback";
    QTcpSocket socket;
    socket.connectToHost(other, port_);
    // A connection that succeeds would never return to the unconnected state, so the wait would
    // run out and fail. The refusal checked next shows the host answered with nothing listening
    // there.
    EXPECT_TRUE(runUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(socket.error(), QAbstractSocket::ConnectionRefusedError);
}

} // namespace
