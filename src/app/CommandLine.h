#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

// How the program was asked to start, beyond the settings file.
struct StartOptions {
    std::optional<int> zoom; // 1..4
    bool fullScreen = false;
    std::optional<int> screen; // index into the screens, 0 = the first
    // Hands-free runs: a route set at start as 系統 N 区間 M リセット would, the auto run and its
    // timing, and a scene file to play.
    QString route;   // digits as keyed; empty: none
    QString section; // digits as keyed
    bool autoRun = false;
    std::optional<double> intervalSeconds;
    std::optional<double> timeScale;
    QString script;
    bool waitForMessages = false; // a scene's or an auto run's message boxes wait for a click
    // A take of the run to a video file, on virtual time; empty: none.
    QString record;
    int fps = 60;
    std::optional<int> quality;
    bool recordControlPanel = false; // --record-panel both
    int maxLengthMinutes = 180;      // a longer take is refused
    // The route editor opened at start on route N (1..99999).
    std::optional<int> edit;
    // The route list opened at start.
    bool routes = false;
    // The display served to browsers on this address and port (0: any free one).
    struct Serve {
        QString address; // an IP address as typed
        quint16 port = 0;
    };
    std::optional<Serve> serve;
};

// "[ADDR:]PORT" of --serve: 127.0.0.1 without an address, an IPv6 address in brackets. Nothing
// when it is not one.
std::optional<StartOptions::Serve> serveAddressFrom(const QString& text);

// The command line: the options the program knows, parsed into StartOptions. New options join the
// parser here.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // scenesGuide: where the help says the scene format is described.
    explicit CommandLine(const QString& scenesGuide = QStringLiteral("docs/scenes.md"));

    // False when the arguments are not understood; errorText() then says why.
    bool parse(const QStringList& arguments);
    const StartOptions& options() const { return options_; }
    QString errorText() const { return error_; }
    // Whether the last parse met options the parser does not know (they may be Qt's own).
    bool hasUnknownOptions() const { return !parser_.unknownOptionNames().isEmpty(); }
    bool helpAsked() const;
    bool versionAsked() const;
    bool creditsAsked() const;
    QString helpText() const { return parser_.helpText(); }

private:
    bool parseHandsFree();
    bool parseRecording();
    bool parseServe();

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption credits_;
    QCommandLineOption zoom_;
    QCommandLineOption fullScreen_;
    QCommandLineOption screen_;
    QCommandLineOption route_;
    QCommandLineOption section_;
    QCommandLineOption auto_;
    QCommandLineOption interval_;
    QCommandLineOption timeScale_;
    QCommandLineOption script_;
    QCommandLineOption waitForMessages_;
    QCommandLineOption record_;
    QCommandLineOption fps_;
    QCommandLineOption quality_;
    QCommandLineOption recordPanel_;
    QCommandLineOption maxLength_;
    QCommandLineOption language_; // read before the application starts, see UiLanguage
    QCommandLineOption edit_;
    QCommandLineOption routes_;
    QCommandLineOption serve_;
    StartOptions options_;
    QString error_;
};
