#include "SystemServices.h"

#include "FileReplace.h"
#include "SettingsLocation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

QString ProcessExecutableInfo::baseName() const {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString ProcessExecutableInfo::folder() const {
    return QCoreApplication::applicationDirPath();
}

QString ProcessExecutableInfo::settingsFolder() const {
    return SettingsLocation::folderFor(folder(),
                                       QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

// Only what the system says is not there counts as missing; a path it cannot resolve (a link loop,
// a folder that may not be searched) exists, so that reading it reports the system's reason.
bool PosixFileSystem::exists(const QString& path) const {
    if (path.isEmpty())
        return false;
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// Never blocks in open() on a FIFO: anything but a regular file is refused unread.
FileReadResult PosixFileSystem::readPrefix(const QString& path, qint64 maxBytes) const {
    FileReadResult result;
    std::optional<QByteArray> bytes = FileReplace::readRegular(path, maxBytes, &result.error);
    if (!bytes)
        return result;
    result.ok = true;
    result.bytes = std::move(*bytes);
    return result;
}
