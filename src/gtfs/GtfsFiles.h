#pragma once

#include "GtfsRecords.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

// Readers of the feed files, one per file, from the file's bytes. Each streams the rows, keeps what
// the importer needs and fails (false, with "line N: ...") only when the file is not readable CSV or
// lacks a column it needs; row values are checked later, where they are used.
namespace GtfsFiles {

bool readStops(QByteArrayView data, std::vector<GtfsStop>& out, QString* error);
bool readRoutes(QByteArrayView data, std::vector<GtfsRoute>& out, QString* error);
bool readTrips(QByteArrayView data, std::vector<GtfsTrip>& out, QString* error);
// Keeps only the rows whose trip the filter accepts (all rows without a filter).
bool readStopTimes(QByteArrayView data, std::vector<GtfsStopTime>& out, QString* error,
                   const std::function<bool(const QString& tripId)>& keepTrip = {});
bool readFareAttributes(QByteArrayView data, std::vector<GtfsFareAttribute>& out, QString* error);
// Keeps only the rules whose route the filter accepts (all rules without a filter).
bool readFareRules(QByteArrayView data, std::vector<GtfsFareRule>& out, QString* error,
                   const std::function<bool(const QString& routeId)>& keepRoute = {});
bool readTranslations(QByteArrayView data, std::vector<GtfsTranslation>& out, QString* error);

} // namespace GtfsFiles
