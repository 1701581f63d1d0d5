#pragma once

#include "TripImport.h"
#include "core/RouteNumber.h"
#include "core/RouteReplace.h"
#include "platform/FileReplace.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// The files of one imported route: "N.hy3", the trip's times "Ntimes.csv" and where the route came
// from "Nsource.json" in the fare folder, "Ntp.csv" in the broadcast folder. Either all are replaced or none
// is, even when the program is killed half-way (see RouteReplace).
class RouteFiles {
public:
    static constexpr int kLargestRouteNo = RouteNumber::kLargest;

    RouteFiles(int routeNo, const QString& fareFolder, const QString& tapeFolder);

    QString farePath() const { return farePath_; }
    QString tapePath() const { return tapePath_; }
    QString timesPath() const { return timesPath_; }
    QString sourcePath() const { return sourcePath_; }

    // Makes the folders and writes the files of the import; a route without times (or without a
    // source) removes an old times (or source) file, which would belong to another trip. False with an error
    // naming the file.
    bool write(const TripImport::Result& result, QString* error) const;
    // The fare file and the announcements alone, as an edit makes them; the times file stays. No
    // announcements removes the broadcast file.
    // alongside: further files replaced in the same step (an edit's backups).
    bool writeFareAndTape(const std::vector<FareRow>& rows, const std::vector<TapeLine>& tape, QString* error,
                          const std::vector<RouteReplace::File>& alongside = {}) const;
    // Finishes or undoes a replace of this route that was interrupted; reading the route's files
    // comes after it.
    bool recover(QString* error = nullptr) const;
    // For tests: the replace's syncs and renames go through these steps.
    void useDiskSteps(DiskSteps& steps) { disk_ = &steps; }

    // Each file goes to a temporary file beside it; none replaces its target until all are written,
    // so a failure leaves every target as it was. A link is written through only to a file of the
    // same kind.
    // What a link may lead to when these files are replaced through it.
    static bool readsAsFareFile(const QByteArray& head);
    static bool readsAsTapeFile(const QByteArray& head);
    static bool readsAsTimesFile(const QByteArray& head);
    static bool readsAsText(const QByteArray& head);
    // The kind a file of this name must read as for a link there to be written through.
    static FileReplace::KindCheck kindOf(const QString& path);

    static bool writeAll(const std::vector<std::pair<QString, QByteArray>>& files, QString* error);

private:
    bool replace(const std::vector<FareRow>& rows, const std::vector<TapeLine>& tape,
                 const TripImport::Result* import, const std::vector<RouteReplace::File>& alongside,
                 QString* error) const;

    QString routeNo_;
    QString fareFolder_;
    QString tapeFolder_;
    QString farePath_;
    QString tapePath_;
    QString timesPath_;
    QString sourcePath_;
    DiskSteps* disk_ = &DiskSteps::system();
};
