#include "VideoFile.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace VideoFile {

std::optional<VideoContainer> containerOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mp4"))
        return VideoContainer::Mp4;
    if (suffix == QLatin1String("mkv"))
        return VideoContainer::Matroska;
    if (suffix == QLatin1String("webm"))
        return VideoContainer::WebM;
    return std::nullopt;
}

QString extensions() {
    return QStringLiteral(".mp4, .mkv, .webm");
}

QString temporaryPath(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".part"));
}

bool writable(const QString& path, QString& error) {
    const QString probe = temporaryPath(path);
    const bool existed = QFileInfo::exists(probe);
    // The system's reason, worded in the program's language rather than the system's.
    const int fd =
        ::open(QFile::encodeName(probe).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = describeSystemError(errno);
        return false;
    }
    ::close(fd);
    if (!existed)
        QFile::remove(probe);
    return true;
}

bool publish(const QString& path, QString& error) {
    const QByteArray from = QFile::encodeName(temporaryPath(path));
    const QByteArray to = QFile::encodeName(path);
    if (std::rename(from.constData(), to.constData()) != 0) {
        error = describeSystemError(errno);
        QFile::remove(temporaryPath(path));
        return false;
    }
    return true;
}

} // namespace VideoFile
