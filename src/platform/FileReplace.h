#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

// Files the program replaces, and the rule for a name that is a symbolic link: the write goes
// through the link only to a regular file that reads as a file of the kind being written, or to a
// name where nothing is yet; a link to anything else is refused and what it points at stays as it
// was. A plain name that is something other than a regular file (a folder, a FIFO, a device) is
// refused too.
namespace FileReplace {

// True when the bytes read as a file of the kind being written (its first bytes at most).
using KindCheck = std::function<bool(const QByteArray& head)>;

// Bytes of an existing file read for its kind check.
inline constexpr qint64 kKindCheckBytes = 64 * 1024;

// The head up to its last line break: what a kind check reads of a text that may be cut there.
QByteArrayView wholeLinesOf(QByteArrayView head);

// True for a regular file (through links); never opens it, so a FIFO cannot block the caller.
bool isRegularFile(const QString& path);

// The path to write in place of the given one, or nothing with the reason.
std::optional<QString> target(const QString& path, const KindCheck& looksRight, QString* error,
                              qint64 checkBytes = kKindCheckBytes);

// Writes the bytes beside the target and renames them over it, so a failure keeps the old file.
bool write(const QString& path, const QByteArray& bytes, const KindCheck& looksRight, QString* error,
           qint64 checkBytes = kKindCheckBytes);

// Reads at most maxBytes of a regular file without blocking on anything else; nothing otherwise.
std::optional<QByteArray> readRegular(const QString& path, qint64 maxBytes, QString* error);

} // namespace FileReplace
