/*
 * Clears away what earlier runs left behind: temporary folders that carry a process number, and
 * temporary files beside a saved file. temporaryFolderTemplate() and the pattern in
 * removeTemporaryFolders() must agree on the form name-pid-six characters, so change them
 * together. Both removers skip links and other users' entries, and return how many they removed.
 */
#include "StaleFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace StaleFiles {

namespace {

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists but may not be
// signalled. Numbers below 1 are excluded because kill() takes them as process groups.
bool processRuns(qint64 pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

QString temporaryFolderTemplate(const QString& name) {
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("%1-%2-XXXXXX").arg(name).arg(QCoreApplication::applicationPid()));
}

int removeTemporaryFolders(const QString& name) {
    // The name is escaped so that a dot in it matches only a dot. For the name "demo",
    // "demo-4321-aB3xYz" matches and captures 4321.
    const QRegularExpression pattern(
        QStringLiteral("^%1-([0-9]+)-[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(name)));
    const QDir temp(QDir::tempPath());
    int removed = 0;
    for (const QFileInfo& entry : temp.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        // Only our own folders, never through a link.
        if (!match.hasMatch() || entry.isSymLink() || entry.ownerId() != ::geteuid())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        // Folders of this run and of processes still alive are in use. A number since taken by
        // another process also keeps its folder for now.
        if (pid == QCoreApplication::applicationPid() || processRuns(pid))
            continue;
        if (QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

// For "a.ini" this removes "a.ini.Xy12Ab" but leaves "a.ini" and "a.ini.bak", as exactly six
// letters or digits must follow the dot.
int removeSaveTemporaries(const QString& file) {
    const QFileInfo target(file);
    const QRegularExpression pattern(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target.fileName())));
    const QDir folder = target.dir();
    int removed = 0;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        // The removal stands last in the chain, so it is tried only on entries that pass each
        // check, and only successes are counted.
        if (pattern.match(entry.fileName()).hasMatch() && !entry.isSymLink() &&
            entry.ownerId() == ::geteuid() && QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace StaleFiles
