#pragma once

#include <QByteArray>
#include <QString>

struct FileReadResult {
    bool ok = false;
    QByteArray bytes;
    QString error; // the system's description of the failure, in Japanese
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // True when something (a file or a folder) exists at the path, or the system cannot tell for
    // another reason than its absence. Never creates anything.
    virtual bool exists(const QString& path) const = 0;
    // Reads at most maxBytes from the start of the file.
    virtual FileReadResult readPrefix(const QString& path, qint64 maxBytes) const = 0;
};

// Japanese description of a system error number, the way the system would word it.
QString describeSystemError(int errorNumber);
// The description for a name that is a FIFO, a device or a socket, which is never read.
QString describeNotRegularFile();
