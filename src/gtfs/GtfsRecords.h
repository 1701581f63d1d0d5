#pragma once

#include <QString>

// The rows of the GTFS / GTFS-JP feed files that the importer uses, with the line they came from.
// Values are kept as text; they are checked where they are used, so that a fault names its line.

struct GtfsStop {
    QString stopId;
    QString stopName;
    QString zoneId;
    QString parentStation;
    QString locationType; // empty or "0": a stop or pole; "1": a station
    int line = 0;
};

struct GtfsRoute {
    QString routeId;
    QString shortName;
    QString longName;
    int line = 0;
    QString agencyId; // empty in a feed of one agency
};

struct GtfsAgency {
    QString agencyId;
    QString name;
    QString url;
};

// feed_info.txt: who made the feed, its version, and the licence where a feed names one (some add
// a column for it; the standard has none).
struct GtfsFeedInfo {
    QString publisherName;
    QString publisherUrl;
    QString version;
    QString licence;
    QString licenceUrl;
};

struct GtfsTrip {
    QString tripId;
    QString routeId;
    QString headsign;
    int line = 0;
};

struct GtfsStopTime {
    QString tripId;
    QString stopId;
    QString stopSequence;
    QString arrivalTime; // "H:MM:SS", hours past 24 for a trip that runs past midnight; may be empty
    QString departureTime;
    int line = 0;
    QString headsign; // stop_headsign: where the bus says it goes from this stop; may be empty
};

struct GtfsFareAttribute {
    QString fareId;
    QString price;
    int line = 0;
};

struct GtfsFareRule {
    QString fareId;
    QString routeId;
    QString originId;
    QString destinationId;
    QString containsId;
    int line = 0;
};

// One translation. The GTFS form (table_name, field_name, language, translation, record_id,
// field_value) and the older GTFS-JP form (trans_id, lang, translation, where trans_id is the text
// translated) both read into this; the older form fills only language, translation and fieldValue.
struct GtfsTranslation {
    QString tableName;
    QString fieldName;
    QString language;
    QString translation;
    QString recordId;
    QString fieldValue;
    int line = 0;
};
