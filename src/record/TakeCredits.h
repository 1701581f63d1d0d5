#pragma once

#include "RecordingBackends.h"
#include "core/RouteSource.h"

#include <QString>
#include <QStringList>
#include <vector>

// What a video owes the makers of what it shows and sounds: the voice's notice and, for each
// route someone else's data made, its publisher and licence. Kept in the file's "comment".
namespace TakeCredits {

// One line for a route's data: "Data: 道南バス株式会社, DonanbusGTFS (…) 2018-04-01, CC BY-SA 3.0
// (https://…)"; empty for a route of no one else's.
QString dataLine(const RouteSource& source);

// The routes' sources as found beside their fare files, each route once, in their order.
std::vector<RouteSource> sourcesOf(const QString& fareFolder, const QStringList& routes);

// The file's tags: empty when nothing is owed.
std::vector<VideoTag> tags(const QString& voiceCredit, const std::vector<RouteSource>& sources);

} // namespace TakeCredits
