/*
 * Moves a route between the editor's stops and announcements and the files on disk. load() and
 * save() handle the route's own fare and broadcast files, and both call recover() before they
 * touch either one. The import and export functions handle CSV files that the user names and leave
 * the route's files alone. Failures come back as text for the user: in the result for reading,
 * through the error pointer for writing.
 */
#include "EditedRouteFiles.h"

#include "core/BroadcastFile.h"
#include "core/FareFile.h"
#include "core/RouteCsv.h"
#include "core/RouteInput.h"
#include "core/RouteReplace.h"
#include "gtfs/RouteFiles.h"
#include "platform/Cp932.h"
#include "platform/FileReplace.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace EditedRouteFiles {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("EditedRouteFiles", text);
}

// Returns false in every case, so that a caller can report and leave in one statement. The error
// pointer may be null.
bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

// exists() follows a link and is false when its target is gone. The second test makes such a link
// count as present, so load() tries to read it and save() tries to back it up, instead of taking
// the route for a new one.
bool present(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The result is the failure message, so an empty optional means success. stops is assigned only
// when the parse succeeds.
std::optional<QString> readFare(const QString& path, std::vector<EditorStop>& stops) {
    QString error;
    const std::optional<QByteArray> bytes =
        FileReplace::readRegular(path, FareFile::maxUsefulBytes(), &error);
    if (!bytes)
        return error;
    const FareFile::ParseResult parsed = FareFile::parse(*bytes, 0);
    switch (parsed.status) {
    case FareFile::ParseStatus::Ok:
        stops = fromFareRows(parsed.rows);
        return std::nullopt;
    case FareFile::ParseStatus::ZeroCount:
    case FareFile::ParseStatus::SectionTooLarge:
        return path + QStringLiteral(": ") + tr("運賃データに停留所がありません");
    case FareFile::ParseStatus::TooManyStops:
        return path + QStringLiteral(": ") + tr("運賃データの停留所が %1 を超えています").arg(kFareRowCount);
    case FareFile::ParseStatus::Truncated:
        return path + QStringLiteral(": ") + tr("運賃データが最後の停留所の前で終わっています");
    }
    return path;
}

// Returns the failure message, or nothing on success, like readFare(). Rows are appended, so the
// caller passes an empty list; none is added unless the whole file parses.
std::optional<QString> readTape(const QString& path, std::vector<TapeLine>& tape) {
    QString error;
    const std::optional<QByteArray> bytes = FileReplace::readRegular(path, BroadcastFile::kMaxBytes, &error);
    if (!bytes)
        return error;
    const std::optional<std::vector<TapeRow>> rows = BroadcastFile::parse(*bytes);
    if (!rows)
        return path + QStringLiteral(": ") +
               tr("放送用データを読めません（3 項目の行：放送文, ステップ, 音）");
    for (const TapeRow& row : *rows)
        tape.push_back({row.Announcement, row.StepFlag, row.SoundFlag});
    return std::nullopt;
}

// A copy of the file as it is now, to go beside it in the save's own replace; a link is written
// through only to a file of the kind.
bool addBackup(const QString& path, qint64 maxBytes, const FileReplace::KindCheck& kind,
               std::vector<RouteReplace::File>& files, QString* error) {
    // A file not there yet has nothing to keep, so the first save of a route goes on without a
    // backup.
    if (!present(path))
        return true;
    QString reason;
    const std::optional<QByteArray> bytes = FileReplace::readRegular(path, maxBytes, &reason);
    if (!bytes)
        return fail(error, path + QStringLiteral(": ") + reason);
    files.push_back({RouteReplace::backupOf(path), *bytes, kind});
    return true;
}

// On failure the reason is added to messages and the result is empty, so the importers can return
// what they have at once.
std::optional<QByteArray> readCsv(const QString& path, qint64 largest, QStringList& messages) {
    QString error;
    std::optional<QByteArray> bytes = RouteInput::read(path, largest, error);
    if (!bytes)
        messages << error;
    return bytes;
}

// A CSV reader's fault as the route tool prints it: the file, the line where there is one.
QString lineMessage(const QString& path, int line, const QString& message) {
    // Line numbers start at 1; 0 or less marks a fault of the file as a whole, printed without a
    // number.
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(message)
                    : QStringLiteral("%1: %2").arg(path, message);
}

bool writeCsv(const QString& path, const QByteArray& bytes, QString* error) {
    return FileReplace::write(path, bytes, RouteFiles::readsAsText, error);
}

} // namespace

Read load(const RouteFiles& files) {
    Read read;
    QString error;
    // Recovery comes before the presence checks, since what it does may decide which files there
    // are to read.
    if (!files.recover(&error)) {
        read.error = error;
        return read;
    }
    // A missing file is no error: its part of the route stays empty. With neither file the result
    // is an empty route that still counts as read.
    if (present(files.farePath())) {
        if (const std::optional<QString> failure = readFare(files.farePath(), read.route.stops)) {
            read.error = *failure;
            return read;
        }
    }
    if (present(files.tapePath())) {
        if (const std::optional<QString> failure = readTape(files.tapePath(), read.route.tape)) {
            read.error = *failure;
            return read;
        }
    }
    // Set only here, after both files have passed. When the broadcast file fails, the stops may
    // already be filled in, so callers must check ok before using the route.
    read.ok = true;
    return read;
}

bool exists(const RouteFiles& files) {
    return present(files.farePath()) || present(files.tapePath());
}

bool save(const RouteFiles& files, const Route& route, QString* error) {
    if (!files.recover(error))
        return false;
    // The backups are replaced with the files: a save cut short leaves both of this save or both
    // of the one before.
    std::vector<RouteReplace::File> backups;
    // Both copies are taken into memory before anything is written. If either file cannot be read,
    // the save stops here and the route's files stay as they are.
    if (!addBackup(files.farePath(), FareFile::maxUsefulBytes(), RouteFiles::readsAsFareFile, backups,
                   error) ||
        !addBackup(files.tapePath(), BroadcastFile::kMaxBytes, RouteFiles::readsAsTapeFile, backups, error))
        return false;
    return files.writeFareAndTape(toFareRows(route.stops), route.tape, error, backups);
}

// Reads the stops of a CSV file without touching the route. ok is set at the very end; on the ways
// out before that, messages says why and stops is left unfilled.
Imported importFareCsv(const QString& path) {
    Imported imported;
    const std::optional<QByteArray> bytes = readCsv(path, RouteInput::kLargestRouteFile, imported.messages);
    if (!bytes)
        return imported;
    const RouteCsv::ParseResult parsed = RouteCsv::parse(*bytes);
    // Every faulty line is reported, not just the first, so the user can correct them in one go. A
    // single one is enough to refuse the import.
    for (const RouteCsv::LineError& e : parsed.errors)
        imported.messages << lineMessage(path, e.line, e.message);
    if (!parsed.errors.empty())
        return imported;
    if (parsed.rows.empty()) {
        imported.messages << path + QStringLiteral(": no stop lines: a fare file needs at least one stop");
        return imported;
    }
    // What the fare file cannot hold (a name past its length) is refused as the route tool does.
    if (const FareFile::WriteResult written = FareFile::write(parsed.rows); !written.ok) {
        imported.messages << path + QStringLiteral(": ") + written.error;
        return imported;
    }
    imported.stops = fromFareRows(parsed.rows);
    imported.ok = true;
    return imported;
}

// Follows the same steps as importFareCsv(), without the trial write, and fills tape instead of
// stops.
Imported importTapeCsv(const QString& path) {
    Imported imported;
    const std::optional<QByteArray> bytes =
        readCsv(path, RouteInput::kLargestBroadcastFile, imported.messages);
    if (!bytes)
        return imported;
    std::vector<TapeCsv::LineError> errors;
    std::vector<TapeLine> tape = TapeCsv::readAnnouncements(*bytes, TapeCsv::detect(*bytes), errors);
    for (const TapeCsv::LineError& e : errors)
        imported.messages << lineMessage(path, e.line, e.message);
    if (!errors.empty())
        return imported;
    // A file can be free of faults and still hold no announcement, so this needs its own check and
    // message.
    if (tape.empty()) {
        imported.messages << path + QStringLiteral(
                                        ": no announcement lines: a broadcast file needs at least one");
        return imported;
    }
    imported.tape = std::move(tape);
    imported.ok = true;
    return imported;
}

bool exportFareCsv(const QString& path, const std::vector<EditorStop>& stops, Encoding encoding,
                   QString* error) {
    const QByteArray utf8 = RouteCsv::write(toFareRows(stops));
    if (encoding == Encoding::Utf8)
        return writeCsv(path, utf8, error);
    // mid(3) skips the first three bytes, the length of a UTF-8 byte order mark, so the conversion
    // relies on RouteCsv::write() putting exactly that many in front of the text.
    const std::optional<QByteArray> cp932 = Cp932::encode(QString::fromUtf8(utf8.mid(3)));
    // Checked before writeCsv(), so a character outside the code page leaves an existing file at
    // the path as it was.
    if (!cp932)
        return fail(error,
                    path + QStringLiteral(": ") + tr("シフトJIS（コードページ932）で書けない文字があります"));
    return writeCsv(path, *cp932, error);
}

bool exportTapeCsv(const QString& path, const std::vector<TapeLine>& tape, Encoding encoding,
                   QString* error) {
    // TapeCsv produces the bytes for either encoding itself, so no conversion step is needed here.
    return writeCsv(path, encoding == Encoding::Utf8 ? TapeCsv::writeUtf8(tape) : TapeCsv::write(tape),
                    error);
}

} // namespace EditedRouteFiles
