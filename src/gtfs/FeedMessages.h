#pragma once

#include <QString>

// The feed reader's messages (faults, warnings, errors of the zip reader and the file system), which
// it words in English, in Japanese: for the import dialog, and for the route tool in Japanese. The
// place ("stops.txt line 3") is kept; a message this table does not know keeps its place and says only that
// the data has a problem.
namespace FeedMessages {

QString japanese(const QString& message);

} // namespace FeedMessages
