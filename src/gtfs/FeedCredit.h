#pragma once

#include "GtfsFeed.h"
#include "core/RouteSource.h"

#include <QDate>
#include <QString>

// Where an imported route came from, from what the feed says of itself: the operator of the route
// (agency.txt, else the feed's publisher in feed_info.txt), the feed's name and version, and its
// licence where feed_info.txt or a licence file of the feed names one.
namespace FeedCredit {

// feedPath: the folder or zip as the user chose it; routeId: the trip's route.
RouteSource sourceOf(const GtfsFeed& feed, const QString& feedPath, const QString& routeId,
                     const QDate& imported);

// The licence a licence file's text names ("CC BY-SA 3.0", "MIT"), with its address where the text
// gives one; both empty when it names none this knows.
struct Licence {
    QString name;
    QString url;
};
Licence licenceIn(const QString& text);

} // namespace FeedCredit
