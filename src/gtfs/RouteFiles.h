#pragma once

#include "TripImport.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// The files of one imported route: "N.hy3" and the trip's times "Ntimes.csv" in the fare folder,
// "Ntp.csv" in the broadcast folder. Either all are replaced or none is.
class RouteFiles {
public:
    // routeNo: the route's value as the simulator names its files ("12", never "0012").
    RouteFiles(const QString& routeNo, const QString& fareFolder, const QString& tapeFolder);

    QString farePath() const { return farePath_; }
    QString tapePath() const { return tapePath_; }
    QString timesPath() const { return timesPath_; }

    // Makes the folders and writes the files of the import; a route without times removes an old
    // times file, which would belong to another trip. False with an error naming the file.
    bool write(const TripImport::Result& result, QString* error) const;

    // Each file goes to a temporary file beside it; none replaces its target until all are written,
    // so a failure leaves every target as it was.
    static bool writeAll(const std::vector<std::pair<QString, QByteArray>>& files, QString* error);

private:
    QString farePath_;
    QString tapePath_;
    QString timesPath_;
};
