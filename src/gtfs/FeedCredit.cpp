/*
 * Builds the credit of an imported route from what the feed says of itself. sourceOf() finds the
 * route, then its agency, and fills in the publisher, the licence and the route's name. Only when
 * the feed's own information names no licence does it search the licence text, through
 * licenceIn(). A name and its address are taken from the same place, so one is not paired with the
 * other of a different source.
 */
#include "FeedCredit.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace FeedCredit {

Licence licenceIn(const QString& text) {
    Licence licence;
    // "CC-BY-SA-3.0" and "CC BY-SA 3.0" both end as "CC BY-SA 3.0". CC0 does not match, since a
    // space or hyphen must follow CC, and is left to the table below.
    static const QRegularExpression creativeCommons(
        QStringLiteral(R"re(\bCC[ -](BY(?:-(?:SA|ND|NC))*)(?:[ -](\d\.\d))?)re"));
    static const QRegularExpression attribution(QStringLiteral(
        R"re(Creative Commons Attribution(-ShareAlike|-NoDerivatives|-NonCommercial)?\s+(\d\.\d))re"));
    struct Named {
        const char* pattern;
        const char* name;
    };
    static const Named others[] = {
        {R"re(\bCC0\b)re", "CC0 1.0"},
        {R"re(\bMIT License\b)re", "MIT"},
        {R"re(\bODbL\b|Open Database License)re", "ODbL 1.0"},
        {R"re(政府標準利用規約)re", "政府標準利用規約"},
        {R"re(公共データ利用規約)re", "公共データ利用規約"},
    };
    if (const auto m = creativeCommons.match(text); m.hasMatch()) {
        licence.name = QStringLiteral("CC ") + m.captured(1).toUpper();
        if (!m.captured(2).isEmpty())
            licence.name += QLatin1Char(' ') + m.captured(2);
    } else if (const auto a = attribution.match(text); a.hasMatch()) {
        const QString kind = a.captured(1);
        licence.name = QStringLiteral("CC BY") +
                       (kind == QLatin1String("-ShareAlike")      ? QStringLiteral("-SA")
                        : kind == QLatin1String("-NoDerivatives") ? QStringLiteral("-ND")
                        : kind.isEmpty()                          ? QString()
                                                                  : QStringLiteral("-NC")) +
                       QLatin1Char(' ') + a.captured(2);
    } else {
        // When a text names several of these, the first in the table wins.
        for (const Named& named : others)
            if (QRegularExpression(QString::fromUtf8(named.pattern)).match(text).hasMatch()) {
                licence.name = QString::fromUtf8(named.name);
                break;
            }
    }
    if (licence.name.isEmpty())
        return {};
    // The address ends at white space, a closing bracket or a quote, so one written inside
    // brackets comes out without them.
    static const QRegularExpression address(QStringLiteral(
        R"re(https?://(?:creativecommons\.org|opendatacommons\.org|opensource\.org)/[^\s)\]>"']*)re"));
    if (const auto m = address.match(text); m.hasMatch())
        licence.url = m.captured(0);
    return licence;
}

RouteSource sourceOf(const GtfsFeed& feed, const QString& feedPath, const QString& routeId,
                     const QDate& imported) {
    RouteSource source;
    source.origin = RouteSource::Origin::Gtfs;
    const GtfsRoute* route = nullptr;
    for (const GtfsRoute& r : feed.routes)
        if (r.routeId == routeId) {
            route = &r;
            break;
        }
    // The route's operator; a feed of one agency may leave the route's agency_id out.
    const GtfsAgency* agency = nullptr;
    // A route whose agency_id matches no agency gets none, even in a feed with a single agency;
    // the publisher of the feed then takes its place. An unknown route is treated like one without
    // an agency_id.
    for (const GtfsAgency& a : feed.agencies)
        if ((route && !route->agencyId.isEmpty() && a.agencyId == route->agencyId) ||
            ((!route || route->agencyId.isEmpty()) && feed.agencies.size() == 1)) {
            agency = &a;
            break;
        }
    if (agency && !agency->name.isEmpty()) {
        source.publisher = agency->name;
        source.publisherUrl = agency->url;
    } else {
        source.publisher = feed.feedInfo.publisherName;
        source.publisherUrl = feed.feedInfo.publisherUrl;
    }
    // Without cleanPath a folder given as "feeds/city/" would have an empty file name; cleaned, it
    // gives "city".
    const QFileInfo file(QDir::cleanPath(feedPath));
    source.feed = file.fileName();
    source.feedVersion = feed.feedInfo.version;
    if (!feed.feedInfo.licence.isEmpty()) {
        source.licence = feed.feedInfo.licence;
        source.licenceUrl = feed.feedInfo.licenceUrl;
    } else {
        const Licence licence = licenceIn(feed.licenceText);
        source.licence = licence.name;
        source.licenceUrl = licence.url;
    }
    source.imported = imported;
    if (route) {
        QStringList names;
        for (const QString& name : {route->shortName.trimmed(), route->longName.trimmed()})
            if (!name.isEmpty())
                names.push_back(name);
        source.routeName = names.join(QLatin1Char(' '));
    }
    return source;
}

} // namespace FeedCredit
