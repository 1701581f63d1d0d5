#include "RouteFiles.h"

#include "TapeCsv.h"
#include "TripTimes.h"
#include "core/FareFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

RouteFiles::RouteFiles(const QString& routeNo, const QString& fareFolder, const QString& tapeFolder)
    : farePath_(QDir(fareFolder).filePath(routeNo + QStringLiteral(".hy3"))),
      tapePath_(QDir(tapeFolder).filePath(routeNo + QStringLiteral("tp.csv"))),
      timesPath_(QDir(fareFolder).filePath(routeNo + QStringLiteral("times.csv"))) {}

bool RouteFiles::writeAll(const std::vector<std::pair<QString, QByteArray>>& files, QString* error) {
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const auto& [path, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size()) {
            if (error)
                *error = path + QStringLiteral(": ") + file->errorString();
            return false; // the unfinished save files are discarded
        }
        pending.push_back(std::move(file));
    }
    for (auto& file : pending) {
        if (!file->commit()) {
            if (error)
                *error = file->fileName() + QStringLiteral(": ") + file->errorString();
            return false;
        }
    }
    return true;
}

bool RouteFiles::write(const TripImport::Result& result, QString* error) const {
    const FareFile::WriteResult fareFile = FareFile::write(result.rows);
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
    std::vector<std::pair<QString, QByteArray>> files{{farePath_, fareFile.bytes},
                                                      {tapePath_, TapeCsv::write(result.tape)}};
    if (!result.times.empty())
        files.emplace_back(timesPath_, TripTimes::write(result.times));
    if (!writeAll(files, error))
        return false;
    if (result.times.empty() && QFile::exists(timesPath_) && !QFile::remove(timesPath_)) {
        if (error)
            *error = timesPath_ + QStringLiteral(": the old times file cannot be removed");
        return false;
    }
    return true;
}
