/*
 * Turns scene text into numbered commands, or into one error with its line. load() checks the
 * file's kind and size, then decodes the bytes and hands them to read(), which does the parsing.
 * Refusals by load() itself keep errorLine at 0, while those of read() carry a line of at least 1.
 */
#include "SceneScript.h"

#include "platform/FileReplace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace Scene {

ReadResult read(const QString& text) {
    ReadResult result;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // The first # cuts the line wherever it stands, so a command's words cannot contain one.
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const int number = static_cast<int>(i) + 1;
        Commands::Parsed parsed = Commands::parseWords(words);
        if (!parsed.ok()) {
            // Lines parsed before the fault are dropped too, so a caller finds nothing to play.
            result.lines.clear();
            result.errorLine = number;
            result.error = parsed.fault;
            return result;
        }
        result.lines.push_back({number, std::move(parsed.command)});
    }
    result.ok = true;
    return result;
}

ReadResult load(const QString& path) {
    ReadResult refused;
    // Only a regular file has an end to read to: a device or a pipe could run on for ever.
    if (!FileReplace::isRegularFile(path)) {
        refused.error =
            QFileInfo::exists(path)
                ? QCoreApplication::translate("Scene", "not a regular file: a scene is read from a file")
                : QCoreApplication::translate("Scene", "no such file");
        return refused;
    }
    QString error;
    // Asking for one byte more than allowed lets the size check below tell 1048577 bytes, refused,
    // from exactly 1048576, accepted.
    const std::optional<QByteArray> bytes = FileReplace::readRegular(path, kLargestSceneBytes + 1, &error);
    if (!bytes) {
        refused.error = error;
        return refused;
    }
    if (bytes->size() > kLargestSceneBytes) {
        refused.error = QCoreApplication::translate("Scene", "larger than %1 bytes: too large for a scene")
                            .arg(kLargestSceneBytes);
        return refused;
    }
    return read(QString::fromUtf8(*bytes));
}

} // namespace Scene
