/*
 * Keeps the record of a route's origin as JSON and condenses it to one display line. Writing and
 * parsing share one table of origin names, and values left out when writing come back empty when
 * parsed. Reading builds the path from folder and route number, then hands the bytes to the
 * parser, so an absent file and a rejected one look the same to the caller.
 */
#include "core/RouteSource.h"

#include "platform/FileReplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Far more than any source record needs; a larger file is not one.
constexpr qint64 kLargestSourceFile = 64 * 1024;

// A new Origin needs an entry in this table: without one toJson writes no "origin" key, and
// fromJson then rejects the result.
struct OriginName {
    RouteSource::Origin origin;
    const char* name;
};
constexpr OriginName kOrigins[] = {
    {RouteSource::Origin::Gtfs, "gtfs"},
    {RouteSource::Origin::Edit, "edit"},
    {RouteSource::Origin::Sample, "sample"},
};

} // namespace

// With an empty folder the bare name comes back, "12source.json" for route "12", which
// RouteReplace joins to its own fare folder.
QString RouteSource::pathFor(const QString& fareFolder, const QString& routeNo) {
    const QString name = routeNo + QStringLiteral("source.json");
    return fareFolder.isEmpty() ? name : QDir(fareFolder).filePath(name);
}

QByteArray RouteSource::toJson() const {
    QJsonObject o;
    for (const auto& [value, name] : kOrigins)
        if (value == origin)
            o.insert(QLatin1String("origin"), QLatin1String(name));
    const auto put = [&o](const char* key, const QString& value) {
        if (!value.isEmpty())
            o.insert(QLatin1String(key), value);
    };
    put("publisher", publisher);
    put("publisherUrl", publisherUrl);
    put("feed", feed);
    put("feedVersion", feedVersion);
    put("licence", licence);
    put("licenceUrl", licenceUrl);
    if (imported.isValid())
        put("imported", imported.toString(Qt::ISODate));
    put("routeName", routeName);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Only the origin is mandatory. Any other key that is missing or not a string becomes an empty
// text, and an unreadable date becomes an invalid QDate, which toJson leaves out again.
std::optional<RouteSource> RouteSource::fromJson(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    RouteSource source;
    const QString origin = o.value(QLatin1String("origin")).toString();
    bool known = false;
    for (const auto& [value, name] : kOrigins)
        if (origin == QLatin1String(name)) {
            source.origin = value;
            known = true;
        }
    if (!known)
        return std::nullopt;
    const auto get = [&o](const char* key) { return o.value(QLatin1String(key)).toString(); };
    source.publisher = get("publisher");
    source.publisherUrl = get("publisherUrl");
    source.feed = get("feed");
    source.feedVersion = get("feedVersion");
    source.licence = get("licence");
    source.licenceUrl = get("licenceUrl");
    source.imported = QDate::fromString(get("imported"), Qt::ISODate);
    source.routeName = get("routeName");
    return source;
}

std::optional<RouteSource> RouteSource::read(const QString& fareFolder, const QString& routeNo) {
    const auto bytes = FileReplace::readRegular(pathFor(fareFolder, routeNo), kLargestSourceFile, nullptr);
    if (!bytes)
        return std::nullopt;
    return fromJson(*bytes);
}

// Looks at the first character after white space only, so a beginning cut off mid-object still
// passes while a JSON array does not.
bool RouteSource::looksLikeSource(const QByteArray& head) {
    return head.trimmed().startsWith('{');
}

// An edited route shows its fixed word even if a publisher is set; a sample does so only without a
// publisher, and otherwise reads like an imported feed.
QString RouteSource::summary() const {
    switch (origin) {
    case Origin::Edit:
        return QCoreApplication::translate("RouteSource", "編集");
    case Origin::Sample:
        if (publisher.isEmpty())
            return QCoreApplication::translate("RouteSource", "サンプル");
        break;
    case Origin::Gtfs:
        break;
    }
    // The feed stands in for a missing publisher. The separator needs text on its left, so a
    // licence alone appears without it, and with nothing set the line is empty.
    QString text = publisher.isEmpty() ? feed : publisher;
    if (!licence.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" · ")) + licence;
    return text;
}
