/*
 * Decides from the arguments alone whether the program should end at once with some text and an
 * exit code, or go on to start. answerBeforeStart is meant to be called twice: first while Qt's
 * options may still be among the arguments, when a doubtful unknown option gives no answer, and
 * again once they are removed, when the same failure is a refusal. The other functions build the
 * texts printed around that decision.
 */
#include "StartAnswer.h"

#include "CommandLine.h"
#include "core/Credits.h"
#include "platform/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// An argument of one dash and a name: Qt's options look so, and so may a value of ours ("-1").
bool mayBeQtOption(const QString& argument) {
    static const QStringList ours{QStringLiteral("-h"), QStringLiteral("-?"), QStringLiteral("-v")};
    // A lone dash, anything with two dashes and the program's own short options do not count:
    // -platform and -1 pass, while -, --lang and -h do not.
    return argument.size() > 1 && argument.front() == u'-' && argument.at(1) != u'-' &&
           !ours.contains(argument);
}

// The usage line names the program as the user calls it, with or without an application object.
QString withProgramName(const QString& help, const QString& program) {
    // Replaces the first line of the help and keeps the rest from its line break on; help without
    // a line break is replaced entirely.
    const qsizetype lineEnd = help.indexOf(u'\n');
    return QCoreApplication::translate("StartAnswer", "Usage: %1 [options]").arg(program) +
           help.mid(lineEnd < 0 ? help.size() : lineEnd);
}

} // namespace

std::optional<StartAnswer> answerBeforeStart(const QStringList& arguments, const QString& version,
                                             const QString& scenesGuide, QtOptions qtOptions) {
    const QString program = QFileInfo(arguments.value(0)).fileName();
    CommandLine commandLine(scenesGuide);
    if (!commandLine.parse(arguments)) {
        // A value refused is refused now; an unknown option waits only while it may be Qt's.
        if (qtOptions == QtOptions::MayBeThere && commandLine.hasUnknownOptions() &&
            std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                        mayBeQtOption))
            return std::nullopt;
        return StartAnswer{2, {}, refusal(program, commandLine.errorText()) + QLatin1Char('\n')};
    }
    // When several are asked for together, help comes before the version and the version before
    // the credits.
    if (commandLine.helpAsked())
        return StartAnswer{0, withProgramName(commandLine.helpText(), program), {}};
    if (commandLine.versionAsked())
        return StartAnswer{0, program + QLatin1Char(' ') + version + QLatin1Char('\n'), {}};
    if (commandLine.creditsAsked())
        return StartAnswer{
            0,
            Credits::text(program, QFileInfo(scenesGuide).dir().filePath(QStringLiteral("recording.md"))),
            {}};
    return std::nullopt;
}

QString refusal(const QString& program, const QString& reason) {
    QString text = reason.trimmed();
    // The sentence goes on after the reason, so its closing full stops, Latin or Japanese, are
    // dropped: "bad value." is printed as "bad value; see --help".
    while (text.endsWith(u'.') || text.endsWith(u'。'))
        text.chop(1);
    return QCoreApplication::translate("StartAnswer", "%1: %2; see --help").arg(program, text);
}

QString scenesGuideFor(const QString& executableFolder) {
    if (!SettingsLocation::isInstalledLayout(executableFolder))
        return QStringLiteral("docs/scenes.md");
    return QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral(DOCS_FROM_BIN "/docs/scenes.md")));
}

QString screenWarning(const QString& program, int screen, const QStringList& screenNames) {
    // The index counts from 0 but is printed from 1: with two screens, index 1 gives no warning
    // and index 2 is reported as --screen 3.
    if (screen < screenNames.size())
        return {};
    QStringList named;
    for (qsizetype i = 0; i < screenNames.size(); ++i)
        named.push_back(QStringLiteral("%1 \"%2\"").arg(i + 1).arg(screenNames.at(i)));
    return QCoreApplication::translate("StartAnswer",
                                       "%1: warning: --screen %2: there is no such screen, the screens are "
                                       "%3; using screen 1")
        .arg(program)
        .arg(screen + 1)
        .arg(named.isEmpty() ? QCoreApplication::translate("StartAnswer", "none")
                             : named.join(QStringLiteral(", ")));
}
