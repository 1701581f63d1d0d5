/*
 * Carries out the disk steps of a replace with the POSIX calls fsync and rename, on paths turned
 * into the local file name encoding.
 */
#include "DiskSteps.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

class SystemDiskSteps final : public DiskSteps {
public:
    bool syncFile(int fd, const QString&) override { return ::fsync(fd) == 0; }

    // The folder's entries are synced through a read-only descriptor opened for this alone; no
    // result reaches the caller.
    void syncFolder(const QString& folder) override {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

    bool renameOver(const QString& from, const QString& to) override {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    }
};

} // namespace

DiskSteps& DiskSteps::system() {
    static SystemDiskSteps steps; // holds no state
    return steps;
}
