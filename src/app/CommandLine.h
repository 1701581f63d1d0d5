#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

// How the program was asked to start, beyond the settings file.
struct StartOptions {
    std::optional<int> zoom; // 1..4
    bool fullScreen = false;
    std::optional<int> screen; // index into the screens, 0 = the first
};

// The command line: the options the program knows, parsed into StartOptions. New options join the
// parser here.
class CommandLine {
public:
    CommandLine();

    // False when the arguments are not understood; errorText() then says why.
    bool parse(const QStringList& arguments);
    const StartOptions& options() const { return options_; }
    QString errorText() const { return error_; }
    bool helpAsked() const;
    bool versionAsked() const;
    QString helpText() const { return parser_.helpText(); }

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption zoom_;
    QCommandLineOption fullScreen_;
    QCommandLineOption screen_;
    StartOptions options_;
    QString error_;
};
