/*
 * Keeps a take's file under a hidden temporary name until it is whole, and tells dead takes'
 * leftovers from running ones by a lock on the open file. create clears the name, makes the file
 * anew and locks it; publish flushes and renames it; the destructor removes it if it was not
 * published. sweepStale looks through a folder for files left behind and takes those it can lock.
 * It and create judge an old file alike, through openStale.
 */
#include "VideoFile.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VideoFile {

namespace {

// The system's reason, worded in the program's language rather than the system's.
QString systemError() {
    return describeSystemError(errno);
}

int openFresh(const QByteArray& path) {
    // O_EXCL makes this fail with EEXIST when anything has the name, even a dangling link, so an
    // existing file is never opened here.
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
}

// A regular file of ours that no process holds locked: what a killed take leaves. Returns its
// descriptor, locked, or -1.
int openStale(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    // The checks ask the open descriptor, not the name, so they hold for the very file that is
    // locked. LOCK_NB returns at once when another holder has it.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool entryExists(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

} // namespace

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
    // In the same folder, so that publish can simply rename: "take.mp4" gives ".take.mp4.part".
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".part"));
}

std::unique_ptr<Temporary> Temporary::create(const QString& path, QString& error) {
    const QByteArray temporary = QFile::encodeName(temporaryPath(path));
    int fd = openFresh(temporary);
    if (fd < 0 && errno == EEXIST) {
        // A link or a FIFO goes as a name only; a take's file only when its take is dead.
        struct stat info {};
        const bool regular = ::lstat(temporary.constData(), &info) == 0 && S_ISREG(info.st_mode);
        const int stale = regular ? openStale(temporary) : -1;
        if (regular && stale < 0) {
            error = QStringLiteral("another recording writes %1").arg(QFile::decodeName(temporary));
            return nullptr;
        }
        // ENOENT means the name has gone meanwhile, which is as good as removing it. The stale
        // file's lock is held until after this.
        if (::unlink(temporary.constData()) == 0 || errno == ENOENT)
            fd = openFresh(temporary);
        if (stale >= 0)
            ::close(stale);
    }
    if (fd < 0) {
        error = systemError();
        return nullptr;
    }
    ::flock(fd, LOCK_EX | LOCK_NB); // just made: nobody else holds it
    return std::unique_ptr<Temporary>(new Temporary(path, fd));
}

Temporary::~Temporary() {
    // After publishing, the temporary name may belong to a new take, so it is left alone.
    if (!published_)
        ::unlink(QFile::encodeName(temporaryPath(path_)).constData());
    ::close(descriptor_);
}

bool Temporary::publish(QString& error) {
    const QByteArray from = QFile::encodeName(temporaryPath(path_));
    const QByteArray to = QFile::encodeName(path_);
    // Flushed first, so that the final name does not come to stand for data still on its way to
    // the disk.
    if (::fsync(descriptor_) != 0 || std::rename(from.constData(), to.constData()) != 0) {
        error = systemError();
        return false;
    }
    published_ = true;
    return true;
}

bool writable(const QString& path, QString& error) {
    // The temporary lives only for this expression and is removed again; a dead take's file of
    // that name goes with it.
    return Temporary::create(path, error) != nullptr;
}

int sweepStale(const QString& folder) {
    static const QRegularExpression pattern(QStringLiteral("^\\.(.+\\.(mp4|mkv|webm))\\.part$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    int swept = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const QByteArray temporary = QFile::encodeName(dir.filePath(name));
        const int fd = openStale(temporary);
        if (fd < 0)
            continue;
        struct stat info {};
        bool done = false;
        if (::fstat(fd, &info) == 0 && info.st_size == 0) {
            done = ::unlink(temporary.constData()) == 0;
        } else {
            const QFileInfo target(dir.filePath(match.captured(1)));
            QByteArray to = QFile::encodeName(target.filePath());
            // With the first name taken, "a.b.mp4" becomes "a.b (unfinished).mp4".
            if (entryExists(to))
                to = QFile::encodeName(target.dir().filePath(
                    target.completeBaseName() + QStringLiteral(" (unfinished).") + target.suffix()));
            done = std::rename(temporary.constData(), to.constData()) == 0;
        }
        ::close(fd);
        swept += done;
    }
    return swept;
}

} // namespace VideoFile
