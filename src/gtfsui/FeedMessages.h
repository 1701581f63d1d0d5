#pragma once

#include <QString>

// The feed reader's messages (faults, warnings, errors of the zip reader and the file system) in
// Japanese, for the import dialog; the route tool keeps them in English. The place ("stops.txt
// line 3") is kept; a message this table does not know keeps its place and says only that the data
// has a problem.
namespace FeedMessages {

QString japanese(const QString& message);

} // namespace FeedMessages
