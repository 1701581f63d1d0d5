#pragma once

#include "platform/DiskSteps.h"

#include <QFileInfo>
#include <QStringList>
#include <optional>

// The system's disk steps, each written down by the names it touches ("sync 7.hy3.new",
// "sync folder fares", "rename 7.hy3.new 7.hy3"), and optionally a kill before the step numbered
// killAt (0 = the first): the kill is thrown as Killed, and the files are left as the steps before
// it made them.
class RecordingDiskSteps final : public DiskSteps {
public:
    struct Killed {};

    QStringList log;
    std::optional<int> killAt;

    bool syncFile(int fd, const QString& path) override {
        step(QStringLiteral("sync ") + name(path));
        return DiskSteps::system().syncFile(fd, path);
    }
    void syncFolder(const QString& folder) override {
        step(QStringLiteral("sync folder ") + name(folder));
        DiskSteps::system().syncFolder(folder);
    }
    bool renameOver(const QString& from, const QString& to) override {
        step(QStringLiteral("rename ") + name(from) + QLatin1Char(' ') + name(to));
        return DiskSteps::system().renameOver(from, to);
    }

private:
    static QString name(const QString& path) { return QFileInfo(path).fileName(); }
    void step(const QString& what) {
        if (killAt && log.size() == *killAt)
            throw Killed{};
        log << what;
    }
};
