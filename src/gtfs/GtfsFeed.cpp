#include "GtfsFeed.h"

#include "GtfsFiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <functional>

namespace {

enum class Need { Required, Optional };

// Runs the reader over the mapped bytes of the file. An optional file that is absent reads as
// nothing. Every error is prefixed with the file's name.
bool readFile(const QString& folder, const QString& name, Need need,
              const std::function<bool(QByteArrayView, QString*)>& reader, QString* error) {
    auto fail = [&](const QString& message) {
        if (error)
            *error = name + QStringLiteral(": ") + message;
        return false;
    };
    QFile file(QDir(folder).filePath(name));
    if (!file.exists())
        return need == Need::Optional ? true : fail(QStringLiteral("not found in the feed folder"));
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const qint64 size = file.size();
    if (size > GtfsFeed::kMaxFileBytes)
        return fail(QStringLiteral("%1 bytes: a feed file may have at most %2 bytes")
                        .arg(QLocale::c().toString(size), QLocale::c().toString(GtfsFeed::kMaxFileBytes)));
    QByteArray copy;
    QByteArrayView bytes;
    if (size > 0) {
        if (uchar* mapped = file.map(0, size)) {
            bytes = QByteArrayView(reinterpret_cast<const char*>(mapped), size);
        } else { // not mappable (a pipe, a special file system): read it
            copy = file.read(GtfsFeed::kMaxFileBytes + 1);
            if (copy.size() > GtfsFeed::kMaxFileBytes)
                return fail(QStringLiteral("a feed file may have at most %1 bytes")
                                .arg(QLocale::c().toString(GtfsFeed::kMaxFileBytes)));
            bytes = copy;
        }
    }
    QString message;
    if (!reader(bytes, &message))
        return fail(message);
    return true;
}

} // namespace

bool GtfsFeed::loadForListing(const QString& folder, QString* error) {
    return readFile(
               folder, QStringLiteral("stops.txt"), Need::Required,
               [this](QByteArrayView b, QString* e) { return GtfsFiles::readStops(b, stops, e); }, error) &&
           readFile(
               folder, QStringLiteral("routes.txt"), Need::Required,
               [this](QByteArrayView b, QString* e) { return GtfsFiles::readRoutes(b, routes, e); }, error) &&
           readFile(
               folder, QStringLiteral("trips.txt"), Need::Required,
               [this](QByteArrayView b, QString* e) { return GtfsFiles::readTrips(b, trips, e); }, error) &&
           readFile(
               folder, QStringLiteral("stop_times.txt"), Need::Required,
               [this](QByteArrayView b, QString* e) { return GtfsFiles::readStopTimes(b, stopTimes, e); },
               error);
}

bool GtfsFeed::loadForTrip(const QString& folder, const QString& tripId, QString* error) {
    if (!readFile(
            folder, QStringLiteral("trips.txt"), Need::Required,
            [this](QByteArrayView b, QString* e) { return GtfsFiles::readTrips(b, trips, e); }, error))
        return false;
    QString routeId;
    bool found = false;
    for (const GtfsTrip& trip : trips) {
        if (trip.tripId == tripId) {
            routeId = trip.routeId;
            found = true;
            break;
        }
    }
    if (!found) {
        if (error)
            *error = QStringLiteral("trips.txt: there is no trip \"%1\"").arg(tripId);
        return false;
    }
    auto sameTrip = [&tripId](const QString& id) { return id == tripId; };
    // Rules of other routes can never apply; a rule without a route applies to every route.
    auto routeRules = [&routeId](const QString& id) { return id.isEmpty() || id == routeId; };
    return readFile(
               folder, QStringLiteral("stops.txt"), Need::Required,
               [this](QByteArrayView b, QString* e) { return GtfsFiles::readStops(b, stops, e); }, error) &&
           readFile(
               folder, QStringLiteral("routes.txt"), Need::Optional,
               [this](QByteArrayView b, QString* e) { return GtfsFiles::readRoutes(b, routes, e); }, error) &&
           readFile(
               folder, QStringLiteral("stop_times.txt"), Need::Required,
               [&](QByteArrayView b, QString* e) {
                   return GtfsFiles::readStopTimes(b, stopTimes, e, sameTrip);
               },
               error) &&
           readFile(
               folder, QStringLiteral("fare_attributes.txt"), Need::Required,
               [this](QByteArrayView b, QString* e) {
                   return GtfsFiles::readFareAttributes(b, fareAttributes, e);
               },
               error) &&
           readFile(
               folder, QStringLiteral("fare_rules.txt"), Need::Required,
               [&](QByteArrayView b, QString* e) {
                   return GtfsFiles::readFareRules(b, fareRules, e, routeRules);
               },
               error) &&
           readFile(
               folder, QStringLiteral("translations.txt"), Need::Optional,
               [this](QByteArrayView b, QString* e) {
                   return GtfsFiles::readTranslations(b, translations, e);
               },
               error);
}
