#pragma once

#include <QString>

// The steps of a replace that must reach the disk in their order: a file's bytes synced, a
// folder's entries synced, a name renamed over another. A replace takes them through this seam so
// that the order can be watched.
class DiskSteps {
public:
    virtual ~DiskSteps() = default;

    // fd: the open file's descriptor; path names it.
    virtual bool syncFile(int fd, const QString& path) = 0;
    virtual void syncFolder(const QString& folder) = 0;
    // Replaces `to` in one step, as rename(2) does.
    virtual bool renameOver(const QString& from, const QString& to) = 0;

    // The system's own steps.
    static DiskSteps& system();
};
