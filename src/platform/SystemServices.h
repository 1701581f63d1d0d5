/*
 * Answers questions about the time, the running executable and files from the real system, behind
 * the Clock, ExecutableInfo and FileSystem interfaces.
 */
#pragma once

#include "Platform.h"

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

class ProcessExecutableInfo final : public ExecutableInfo {
public:
    QString baseName() const override;
    QString folder() const override;
    QString settingsFolder() const override;
};

class PosixFileSystem final : public FileSystem {
public:
    bool exists(const QString& path) const override;
    FileReadResult readPrefix(const QString& path, qint64 maxBytes) const override;
};
