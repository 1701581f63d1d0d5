#include "SystemServices.h"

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

FileReadResult PosixFileSystem::readPrefix(const QString& path, qint64 maxBytes) const {
    FileReadResult result;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = describeSystemError(errno);
        return result;
    }
    QByteArray bytes;
    constexpr qint64 kChunk = 1 << 16;
    while (bytes.size() < maxBytes) {
        const qint64 want = std::min(kChunk, maxBytes - bytes.size());
        const auto used = bytes.size();
        bytes.resize(used + want);
        const ssize_t got = ::read(fd, bytes.data() + used, static_cast<size_t>(want));
        if (got < 0) {
            if (errno == EINTR) {
                bytes.resize(used);
                continue;
            }
            result.error = describeSystemError(errno);
            ::close(fd);
            return result;
        }
        bytes.resize(used + got);
        if (got == 0)
            break;
    }
    ::close(fd);
    result.ok = true;
    result.bytes = std::move(bytes);
    return result;
}
