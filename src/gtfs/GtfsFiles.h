#pragma once

#include "CsvTable.h"
#include "GtfsRecords.h"

#include <QString>
#include <functional>
#include <vector>

// Readers of the feed files, one per file, from the file's bytes (whole, or chunk by chunk as they
// are read). Each streams the rows, keeps what
// the importer needs and fails (false, with "line N: ...") only when the file is not readable CSV or
// lacks a column it needs; row values are checked later, where they are used. A progress callback
// that returns false stops a reader (it then fails).
namespace GtfsFiles {

using Progress = CsvTable::Progress;

// Keeps only the stops the filter accepts (all stops without a filter).
bool readStops(const CsvInput& data, std::vector<GtfsStop>& out, QString* error,
               const Progress& progress = {},
               const std::function<bool(const QString& stopId)>& keepStop = {});
bool readRoutes(const CsvInput& data, std::vector<GtfsRoute>& out, QString* error,
                const Progress& progress = {});
// Keeps only the trips the filter accepts (all trips without a filter).
bool readTrips(const CsvInput& data, std::vector<GtfsTrip>& out, QString* error,
               const std::function<bool(const QString& tripId)>& keepTrip = {},
               const Progress& progress = {});
enum class Times { Keep, Skip }; // arrival and departure times, which a listing does not need
// Keeps only the rows whose trip the filter accepts (all rows without a filter).
bool readStopTimes(const CsvInput& data, std::vector<GtfsStopTime>& out, QString* error,
                   const std::function<bool(const QString& tripId)>& keepTrip = {},
                   const Progress& progress = {}, Times times = Times::Keep);
// Every row to the handler as it is read, nothing kept.
bool forEachStopTime(const CsvInput& data, const std::function<void(const GtfsStopTime&)>& handler,
                     QString* error, const Progress& progress = {}, Times times = Times::Keep);
bool readFareAttributes(const CsvInput& data, std::vector<GtfsFareAttribute>& out, QString* error,
                        const Progress& progress = {});
// Keeps only the rules whose route the filter accepts (all rules without a filter).
bool readFareRules(const CsvInput& data, std::vector<GtfsFareRule>& out, QString* error,
                   const std::function<bool(const QString& routeId)>& keepRoute = {},
                   const Progress& progress = {});
bool readAgencies(const CsvInput& data, std::vector<GtfsAgency>& out, QString* error);
// The first row: a feed has one.
bool readFeedInfo(const CsvInput& data, GtfsFeedInfo& out, QString* error);
// Keeps only the translations the filter accepts (all without a filter).
bool readTranslations(const CsvInput& data, std::vector<GtfsTranslation>& out, QString* error,
                      const Progress& progress = {},
                      const std::function<bool(const GtfsTranslation&)>& keep = {});

} // namespace GtfsFiles
