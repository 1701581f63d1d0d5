/*
 * Turns the rows of the feed's CSV files into records. Each reader hands CsvTable::read the
 * columns it cannot do without and a row handler, which finds its column numbers on the first row,
 * keeps them for the rest and returns true to go on or false to end the reading. Records are
 * appended to the caller's vector, which is not cleared first. Stop times have one parser,
 * forEachStopTime, and readStopTimes is a filter on top of it. Feed info and translations name no
 * required column and judge the header in their own handlers.
 */
#include "GtfsFiles.h"

#include "CsvTable.h"

namespace GtfsFiles {

bool readStops(const CsvInput& data, std::vector<GtfsStop>& out, QString* error, const Progress& progress,
               const std::function<bool(const QString& stopId)>& keepStop) {
    // Column numbers live outside the handler so that they last from row to row; -1 means not
    // looked up yet, or a column the header lacks. The optional ones are passed to CsvTable::field
    // even when -1.
    int id = -1, name = -1, zone = -1, parent = -1, type = -1;
    return CsvTable::read(
        data, {QStringLiteral("stop_id"), QStringLiteral("stop_name")},
        [&](const CsvTable& t, const CsvRecord& r) {
            // The marker for "not looked up yet" has to be a required column: stop_id is found on
            // the first row, so this block runs once.
            if (id < 0) {
                id = t.column(u"stop_id");
                name = t.column(u"stop_name");
                zone = t.column(u"zone_id");
                parent = t.column(u"parent_station");
                type = t.column(u"location_type");
            }
            // A row the filter refuses is skipped with true; returning false here would end the
            // whole file at the first unwanted stop.
            if (keepStop && !keepStop(CsvTable::field(r, id)))
                return true;
            // location_type is trimmed because it is a code: " 1 " has to compare equal to "1", a
            // station.
            out.push_back({CsvTable::field(r, id), CsvTable::field(r, name), CsvTable::field(r, zone),
                           CsvTable::field(r, parent), CsvTable::field(r, type).trimmed(), r.line});
            return true;
        },
        error, progress);
}

bool readRoutes(const CsvInput& data, std::vector<GtfsRoute>& out, QString* error, const Progress& progress) {
    // Only route_id is required, so a feed may lack either name column or the agency column and
    // its routes are still read.
    int id = -1, shortName = -1, longName = -1, agency = -1;
    return CsvTable::read(
        data, {QStringLiteral("route_id")},
        [&](const CsvTable& t, const CsvRecord& r) {
            if (id < 0) {
                id = t.column(u"route_id");
                shortName = t.column(u"route_short_name");
                longName = t.column(u"route_long_name");
                agency = t.column(u"agency_id");
            }
            // The values go in by position, in the order of GtfsRoute's members, where the line
            // number stands before agencyId.
            out.push_back({CsvTable::field(r, id), CsvTable::field(r, shortName),
                           CsvTable::field(r, longName), r.line, CsvTable::field(r, agency)});
            return true;
        },
        error, progress);
}

bool readTrips(const CsvInput& data, std::vector<GtfsTrip>& out, QString* error,
               const std::function<bool(const QString& tripId)>& keepTrip, const Progress& progress) {
    int id = -1, route = -1, headsign = -1;
    return CsvTable::read(
        data, {QStringLiteral("route_id"), QStringLiteral("trip_id")},
        [&](const CsvTable& t, const CsvRecord& r) {
            if (id < 0) {
                id = t.column(u"trip_id");
                route = t.column(u"route_id");
                headsign = t.column(u"trip_headsign");
            }
            // The id is read first and alone, so a refused trip costs one field and not three. It
            // is moved into the record only after the filter has seen it.
            QString tripId = CsvTable::field(r, id);
            if (keepTrip && !keepTrip(tripId))
                return true;
            out.push_back(
                {std::move(tripId), CsvTable::field(r, route), CsvTable::field(r, headsign), r.line});
            return true;
        },
        error, progress);
}

bool forEachStopTime(const CsvInput& data, const std::function<void(const GtfsStopTime&)>& handler,
                     QString* error, const Progress& progress, Times times) {
    int trip = -1, stop = -1, sequence = -1, arrival = -1, departure = -1, headsign = -1;
    // One record serves every row and is overwritten by the next, so a handler that wants to keep
    // a row must copy it.
    GtfsStopTime row;
    return CsvTable::read(
        data, {QStringLiteral("trip_id"), QStringLiteral("stop_id"), QStringLiteral("stop_sequence")},
        [&](const CsvTable& t, const CsvRecord& r) {
            if (trip < 0) {
                trip = t.column(u"trip_id");
                stop = t.column(u"stop_id");
                sequence = t.column(u"stop_sequence");
                // With Times::Skip these three columns stay at -1, so the stop headsign is left
                // out along with the two times. The trip, stop and sequence are read either way.
                if (times == Times::Keep) {
                    arrival = t.column(u"arrival_time");
                    departure = t.column(u"departure_time");
                    headsign = t.column(u"stop_headsign");
                }
            }
            row = {CsvTable::field(r, trip),
                   CsvTable::field(r, stop),
                   CsvTable::field(r, sequence),
                   CsvTable::field(r, arrival).trimmed(),
                   CsvTable::field(r, departure).trimmed(),
                   r.line,
                   CsvTable::field(r, headsign)};
            handler(row);
            return true;
        },
        error, progress);
}

bool readStopTimes(const CsvInput& data, std::vector<GtfsStopTime>& out, QString* error,
                   const std::function<bool(const QString& tripId)>& keepTrip, const Progress& progress,
                   Times times) {
    // The filter runs after the row has been parsed, and push_back copies the row since
    // forEachStopTime goes on to reuse it. Without a filter every row is kept.
    return forEachStopTime(
        data,
        [&](const GtfsStopTime& row) {
            if (!keepTrip || keepTrip(row.tripId))
                out.push_back(row);
        },
        error, progress, times);
}

bool readFareAttributes(const CsvInput& data, std::vector<GtfsFareAttribute>& out, QString* error,
                        const Progress& progress) {
    // Both columns are required, but the price stays text here: a price that is no number still
    // gives a record, with its line number for a later message.
    int id = -1, price = -1;
    return CsvTable::read(
        data, {QStringLiteral("fare_id"), QStringLiteral("price")},
        [&](const CsvTable& t, const CsvRecord& r) {
            if (id < 0) {
                id = t.column(u"fare_id");
                price = t.column(u"price");
            }
            out.push_back({CsvTable::field(r, id), CsvTable::field(r, price), r.line});
            return true;
        },
        error, progress);
}

bool readFareRules(const CsvInput& data, std::vector<GtfsFareRule>& out, QString* error,
                   const std::function<bool(const QString& routeId)>& keepRoute, const Progress& progress) {
    // A rule needs only its fare_id; route, origin, destination and contains are conditions a feed
    // may leave out, column and all.
    int id = -1, route = -1, origin = -1, destination = -1, contains = -1;
    return CsvTable::read(
        data, {QStringLiteral("fare_id")},
        [&](const CsvTable& t, const CsvRecord& r) {
            if (id < 0) {
                id = t.column(u"fare_id");
                route = t.column(u"route_id");
                origin = t.column(u"origin_id");
                destination = t.column(u"destination_id");
                contains = t.column(u"contains_id");
            }
            // Rules that name no route are put to the filter as well, so a caller that wants fares
            // valid on every route must have its filter accept them.
            QString routeId = CsvTable::field(r, route);
            if (keepRoute && !keepRoute(routeId))
                return true;
            out.push_back({CsvTable::field(r, id), std::move(routeId), CsvTable::field(r, origin),
                           CsvTable::field(r, destination), CsvTable::field(r, contains), r.line});
            return true;
        },
        error, progress);
}

bool readAgencies(const CsvInput& data, std::vector<GtfsAgency>& out, QString* error) {
    int id = -1, name = -1, url = -1;
    return CsvTable::read(
        data, {QStringLiteral("agency_name")},
        [&](const CsvTable& t, const CsvRecord& r) {
            // The marker is the name and not the id: agency_id is optional, and testing it would
            // repeat the lookup on every row of a feed without that column.
            if (name < 0) {
                id = t.column(u"agency_id");
                name = t.column(u"agency_name");
                url = t.column(u"agency_url");
            }
            out.push_back({CsvTable::field(r, id), CsvTable::field(r, name).trimmed(),
                           CsvTable::field(r, url).trimmed()});
            return true;
        },
        error);
}

bool readFeedInfo(const CsvInput& data, GtfsFeedInfo& out, QString* error) {
    // Tells the first row from the next one, as there is no required column whose number could do
    // it. If the file has no rows, out keeps what it held.
    bool first = true;
    return CsvTable::read(
        data, {},
        [&](const CsvTable& t, const CsvRecord& r) {
            if (!first)
                return false; // one feed, one row
            first = false;
            // Gives the trimmed value of the first listed name that the header has. The column
            // decides, not its content: with feed_license present but empty, a later license
            // column is not consulted.
            auto value = [&](std::initializer_list<const char16_t*> names) {
                for (const char16_t* name : names)
                    if (const int c = t.column(QStringView(name)); c >= 0)
                        return CsvTable::field(r, c).trimmed();
                return QString();
            };
            out.publisherName = value({u"feed_publisher_name"});
            out.publisherUrl = value({u"feed_publisher_url"});
            out.version = value({u"feed_version"});
            // Spellings in order of preference; the first one in the header wins.
            out.licence = value({u"feed_license", u"feed_licence", u"license", u"licence"});
            out.licenceUrl =
                value({u"feed_license_url", u"feed_licence_url", u"license_url", u"licence_url"});
            return true;
        },
        error);
}

bool readTranslations(const CsvInput& data, std::vector<GtfsTranslation>& out, QString* error,
                      const Progress& progress, const std::function<bool(const GtfsTranslation&)>& keep) {
    // The header tells the form; read it first with no required column.
    bool older = false;
    int table = -1, field = -1, language = -1, translation = -1, record = -1, value = -1;
    // Neither form's columns are sure to be there, so a flag, and not a column number, marks the
    // header as examined.
    bool checked = false;
    QString formError;
    const bool ok = CsvTable::read(
        data, {},
        [&](const CsvTable& t, const CsvRecord& r) {
            if (!checked) {
                checked = true;
                // trans_id alone picks the form. A header of "trans_id,translation" is thus taken
                // as the older form and is reported as lacking lang.
                older = t.hasColumn(u"trans_id");
                const QStringList need =
                    older ? QStringList{QStringLiteral("trans_id"), QStringLiteral("lang"),
                                        QStringLiteral("translation")}
                          : QStringList{QStringLiteral("table_name"), QStringLiteral("field_name"),
                                        QStringLiteral("language"), QStringLiteral("translation")};
                QStringList missing;
                for (const QString& name : need)
                    if (!t.hasColumn(name))
                        missing.push_back(name);
                if (!missing.isEmpty()) {
                    formError = QStringLiteral("line 1: the header has no column %1")
                                    .arg(missing.join(QStringLiteral(", ")));
                    // The message waits in formError, because ending the read from the handler is
                    // not by itself a failure of CsvTable::read.
                    return false;
                }
                if (older) {
                    // The older form has its source text in trans_id, so that column takes the
                    // place of field_value; table, field and record stay at -1.
                    value = t.column(u"trans_id");
                    language = t.column(u"lang");
                } else {
                    table = t.column(u"table_name");
                    field = t.column(u"field_name");
                    language = t.column(u"language");
                    // record_id and field_value are not in the required list: a row names its
                    // target by one or the other, and a feed may carry just one of the columns.
                    record = t.column(u"record_id");
                    value = t.column(u"field_value");
                }
                translation = t.column(u"translation");
            }
            GtfsTranslation row{CsvTable::field(r, table),
                                CsvTable::field(r, field),
                                CsvTable::field(r, language),
                                CsvTable::field(r, translation),
                                CsvTable::field(r, record),
                                CsvTable::field(r, value),
                                r.line};
            // The filter gets the finished record, since it may need several fields to decide; the
            // move comes after it.
            if (!keep || keep(row))
                out.push_back(std::move(row));
            return true;
        },
        error, progress);
    // A read that failed by itself keeps its own message; only one that ended well is turned into
    // a failure by a bad header.
    if (ok && !formError.isEmpty()) {
        if (error)
            *error = formError;
        return false;
    }
    return ok;
}

} // namespace GtfsFiles
