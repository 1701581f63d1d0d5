/*
 * Tells a video's container from its extension and handles the hidden temporary file that a take
 * is written to. writable probes that temporary name before anything is recorded, and publish
 * moves the finished file from it to the final name. Both derive the name through temporaryPath,
 * so whatever writes the video must use the same function for publish to find it.
 */
#include "VideoFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace VideoFile {

// Goes by the text after the last dot, in lower case: "take.one.MKV" gives Matroska. A name with
// no extension or another one gives nullopt.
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

// Stays in the same directory, so that the later rename does not cross file systems: "/a/take.mp4"
// becomes "/a/.take.mp4.part".
QString temporaryPath(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".part"));
}

bool writable(const QString& path, QString& error) {
    QFile probe(temporaryPath(path));
    // Asked before the open, which creates the file; only a file made by this probe is removed
    // again.
    const bool existed = probe.exists();
    // Append keeps the contents of a temporary file that is already there.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error = probe.errorString();
        return false;
    }
    probe.close();
    if (!existed)
        probe.remove();
    return true;
}

bool publish(const QString& path, QString& error) {
    const QByteArray from = QFile::encodeName(temporaryPath(path));
    const QByteArray to = QFile::encodeName(path);
    if (std::rename(from.constData(), to.constData()) != 0) {
        // errno is read before the removal below, which could change it.
        error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporaryPath(path));
        return false;
    }
    return true;
}

} // namespace VideoFile
