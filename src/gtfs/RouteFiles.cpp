/*
 * Turns an import or an edit of one route into file contents and hands them to RouteReplace as a
 * single list, so that the files change together. An entry without contents stands for a file to
 * be removed. Import and edit share one private path and differ in whether an import result is
 * passed along. The checks on a file's first bytes go with the entries and tell which existing
 * file a link may lead to. A separate static writer replaces a loose set of files through
 * temporary ones.
 */
#include "RouteFiles.h"

#include "TapeCsv.h"
#include "TripTimes.h"
#include "core/BroadcastFile.h"
#include "core/FareFile.h"
#include "core/FareTable.h"
#include "core/RouteNumber.h"
#include "core/RouteReplace.h"
#include "core/StopTimes.h"
#include "core/RouteSource.h"
#include "platform/FileReplace.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <memory>

bool RouteFiles::readsAsFareFile(const QByteArray& head) {
    if (head.size() < 2)
        return false;
    // The first two bytes are a signed little-endian row count: 05 00 reads as 5 and passes, FF FF
    // reads as -1 and is refused.
    const qint16 count = qFromLittleEndian<qint16>(head.constData());
    return count >= 1 && count <= kFareRowCount;
}

bool RouteFiles::readsAsTapeFile(const QByteArray& head) {
    return BroadcastFile::looksLike(head);
}

bool RouteFiles::readsAsTimesFile(const QByteArray& head) {
    return StopTimes::looksLike(head);
}

// A NUL byte is the one thing that rules text out, so an empty file passes too.
bool RouteFiles::readsAsText(const QByteArray& head) {
    return !head.contains('\0');
}

FileReplace::KindCheck RouteFiles::kindOf(const QString& path) {
    QString name = QFileInfo(path).fileName().toLower();
    // A backup must read as the kind it backs up: "12.hy3.bak" is checked as a fare file.
    if (name.endsWith(QStringLiteral(".bak")))
        name.chop(4);
    if (name.endsWith(QStringLiteral(".hy3")))
        return readsAsFareFile;
    if (name.endsWith(QStringLiteral("times.csv")))
        return readsAsTimesFile;
    if (name.endsWith(QStringLiteral("tp.csv")))
        return readsAsTapeFile;
    return readsAsText;
}

// The paths are built from routeNo_, which works because it is declared before them and members
// are initialised in the order of declaration.
RouteFiles::RouteFiles(int routeNo, const QString& fareFolder, const QString& tapeFolder)
    : routeNo_(RouteNumber::fileNo(routeNo)), fareFolder_(fareFolder), tapeFolder_(tapeFolder),
      farePath_(QDir(fareFolder).filePath(routeNo_ + QStringLiteral(".hy3"))),
      tapePath_(QDir(tapeFolder).filePath(routeNo_ + QStringLiteral("tp.csv"))),
      timesPath_(QDir(fareFolder).filePath(routeNo_ + QStringLiteral("times.csv"))),
      sourcePath_(RouteSource::pathFor(fareFolder, routeNo_)) {}

bool RouteFiles::writeAll(const std::vector<std::pair<QString, QByteArray>>& files, QString* error) {
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const auto& [path, bytes] : files) {
        const std::optional<QString> target = FileReplace::target(path, kindOf(path), error);
        if (!target)
            return false;
        auto file = std::make_unique<QSaveFile>(*target);
        // Without this, QSaveFile could write straight into the target where no temporary file can
        // be made, and a failed write would then damage the old contents.
        file->setDirectWriteFallback(false);
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size()) {
            if (error)
                *error = path + QStringLiteral(": ") + file->errorString();
            return false; // the unfinished save files are discarded
        }
        pending.push_back(std::move(file));
    }
    // Commits start after the last file has been written in full; an early return above destroys
    // the pending files, and with them their temporary copies.
    for (auto& file : pending) {
        if (!file->commit()) {
            if (error)
                *error = file->fileName() + QStringLiteral(": ") + file->errorString();
            return false;
        }
    }
    return true;
}

bool RouteFiles::recover(QString* error) const {
    RouteReplace route(routeNo_, fareFolder_, tapeFolder_);
    route.useDiskSteps(*disk_);
    return route.recover(error);
}

// Passing the result itself is what marks this as an import and brings the times and source files
// into the replace.
bool RouteFiles::write(const TripImport::Result& result, QString* error) const {
    return replace(result.rows, result.tape, &result, {}, error);
}

bool RouteFiles::writeFareAndTape(const std::vector<FareRow>& rows, const std::vector<TapeLine>& tape,
                                  QString* error, const std::vector<RouteReplace::File>& alongside) const {
    return replace(rows, tape, nullptr, alongside, error);
}

bool RouteFiles::replace(const std::vector<FareRow>& rows, const std::vector<TapeLine>& tape,
                         const TripImport::Result* import, const std::vector<RouteReplace::File>& alongside,
                         QString* error) const {
    // Null means an edit, which leaves the times file alone; an empty list means an import without
    // times, which removes it.
    const std::vector<int>* times = import ? &import->times : nullptr;
    // The fare rows are converted first, so rows that cannot be written end the call before a
    // folder is made or a file touched.
    const FareFile::WriteResult fareFile = FareFile::write(rows);
    if (!fareFile.ok) {
        if (error)
            *error = farePath_ + QStringLiteral(": ") + fareFile.error;
        return false;
    }
    for (const QString& path : {farePath_, tapePath_}) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder)) {
            if (error)
                *error = folder + QStringLiteral(": the folder cannot be made");
            return false;
        }
    }
    // An import without times removes an old times file in the same replace; an edit leaves it.
    std::vector<RouteReplace::File> files = alongside;
    files.push_back({farePath_, fareFile.bytes, readsAsFareFile});
    // An import writes the broadcast file even with no lines, while an edit with no lines removes
    // it.
    if (times)
        files.push_back({tapePath_, TapeCsv::write(tape), readsAsTapeFile});
    else
        files.push_back(
            {tapePath_, tape.empty() ? std::nullopt : std::optional(TapeCsv::write(tape)), readsAsTapeFile});
    if (times)
        files.push_back({timesPath_, times->empty() ? std::nullopt : std::optional(TripTimes::write(*times)),
                         readsAsTimesFile});
    if (import)
        files.push_back({sourcePath_, import->source ? std::optional(import->source->toJson()) : std::nullopt,
                         RouteSource::looksLikeSource});
    RouteReplace route(routeNo_, fareFolder_, tapeFolder_);
    route.useDiskSteps(*disk_);
    return route.replace(files, error);
}
