#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line answers by itself, before any window system is opened: the help, the
// version, or why the arguments are refused. So they work with no display at all.
struct StartAnswer {
    int exitCode = 0;
    QString out; // for the standard output
    QString err; // for the standard error
};

// Whether Qt's own options (-platform, -style, ...) may still be among the arguments: only the
// application object with a window system knows them and takes them out.
enum class QtOptions { MayBeThere, TakenOut };

// Nothing when the program is to start. arguments: as the process got them, its name first.
// scenesGuide: where the help says the scene format is described. Once Qt's options are taken
// out, every refusal is answered; before, an unknown option that may be Qt's waits for that.
std::optional<StartAnswer> answerBeforeStart(const QStringList& arguments, const QString& version,
                                             const QString& scenesGuide,
                                             QtOptions qtOptions = QtOptions::MayBeThere);

// A refusal as printed: "PROGRAM: REASON; see --help".
QString refusal(const QString& program, const QString& reason);

// The scene format's guide: the installed copy once installed, else the one in the source tree.
QString scenesGuideFor(const QString& executableFolder);

// The warning for a --screen past the last screen (screen counts from 0), naming the screens there
// are; empty when the screen is there.
QString screenWarning(const QString& program, int screen, const QStringList& screenNames);
