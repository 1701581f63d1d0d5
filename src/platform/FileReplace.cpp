/*
 * Replaces the content of a file as a whole, so that a failed write leaves the old one. write()
 * first asks target() which path to use; for a link to an existing file, target() reads the head
 * with readRegular() and lets the caller's check judge it. Failures come back as false or an empty
 * optional, with the reason in the caller's error text if one was passed.
 */
#include "FileReplace.h"

#include "FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileReplace {

namespace {

bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

} // namespace

// The result is a view into the caller's bytes. "ab\ncd" gives "ab\n"; a head without a line break
// is kept whole.
QByteArrayView wholeLinesOf(QByteArrayView head) {
    const qsizetype end = head.lastIndexOf('\n');
    return end < 0 ? head : head.first(end + 1);
}

bool isRegularFile(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

std::optional<QByteArray> readRegular(const QString& path, qint64 maxBytes, QString* error) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        fail(error, describeSystemError(errno));
        return std::nullopt;
    }
    struct stat info {};
    // Asked of the open descriptor, not the name, so the answer holds for the very file that is
    // read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fail(error, S_ISDIR(info.st_mode) ? describeSystemError(EISDIR) : describeNotRegularFile());
        return std::nullopt;
    }
    QByteArray bytes;
    while (bytes.size() < maxBytes) {
        const qint64 used = bytes.size();
        // With maxBytes 100000 the first request is for 65536 bytes and, once that is filled, the
        // next for 34464.
        const qint64 want = std::min<qint64>(qint64(1) << 16, maxBytes - used);
        bytes.resize(used + want);
        const ssize_t got = ::read(fd, bytes.data() + used, static_cast<size_t>(want));
        // A signal broke the read off before it brought anything: the buffer returns to its former
        // size and the read is repeated.
        if (got < 0 && errno == EINTR) {
            bytes.resize(used);
            continue;
        }
        if (got < 0) {
            ::close(fd);
            fail(error, describeSystemError(errno));
            return std::nullopt;
        }
        bytes.resize(used + got);
        if (got == 0)
            break;
    }
    ::close(fd);
    return bytes;
}

std::optional<QString> target(const QString& path, const KindCheck& looksRight, QString* error,
                              qint64 checkBytes) {
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        // A plain name is not put to the kind check, and one where nothing exists yet passes.
        if (info.exists() && !info.isFile()) {
            fail(error, path + QStringLiteral(": ") +
                            QCoreApplication::translate("FileReplace", "not a regular file"));
            return std::nullopt;
        }
        return path;
    }
    // Where the link leads, through any chain of links; a dangling link names the file to make.
    QString resolved = info.canonicalFilePath();
    // canonicalFilePath() is empty when the link's end does not exist. The links are then followed
    // one by one, a relative target counted from its own link's folder; the limit of 40 ends a
    // ring of links.
    if (resolved.isEmpty()) {
        QString next = path;
        for (int hops = 0; hops < 40 && QFileInfo(next).isSymLink(); ++hops)
            next = QFileInfo(next).dir().absoluteFilePath(QFileInfo(next).symLinkTarget());
        if (QFileInfo(next).isSymLink() || QFileInfo::exists(next)) {
            fail(error, path + QStringLiteral(": ") +
                            QCoreApplication::translate("FileReplace",
                                                        "the link leads nowhere that can be written"));
            return std::nullopt;
        }
        return next;
    }
    if (!QFileInfo(resolved).isFile()) {
        fail(error, path + QStringLiteral(": ") +
                        QCoreApplication::translate("FileReplace",
                                                    "the link leads to something other than a regular file"));
        return std::nullopt;
    }
    QString readError;
    const std::optional<QByteArray> head = readRegular(resolved, checkBytes, &readError);
    // A head that cannot be read is refused like a wrong kind; without a check, being readable is
    // enough.
    if (!head || (looksRight && !looksRight(*head))) {
        fail(error,
             path + QStringLiteral(": ") +
                 QCoreApplication::translate("FileReplace", "the link leads to a file of another kind"));
        return std::nullopt;
    }
    return resolved;
}

bool write(const QString& path, const QByteArray& bytes, const KindCheck& looksRight, QString* error,
           qint64 checkBytes) {
    const std::optional<QString> to = target(path, looksRight, error, checkBytes);
    if (!to)
        return false;
    QSaveFile file(*to);
    // With the fallback on, QSaveFile could write straight into the target where no temporary file
    // can be made beside it, and a failure midway would cost the old content.
    file.setDirectWriteFallback(false);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    return fail(error, path + QStringLiteral(": ") + file.errorString());
}

} // namespace FileReplace
