#pragma once

#include "RecordingBackends.h"

#include <QString>
#include <optional>

// The video file a take goes to: its container by extension (.mp4, .mkv, .webm, in any case),
// written under a temporary name beside it and renamed at the end, so that no half-written file
// ever stands under the final name.
namespace VideoFile {

std::optional<VideoContainer> containerOf(const QString& path);
QString extensions(); // for messages: ".mp4, .mkv, .webm"
QString temporaryPath(const QString& path);
// Whether a file can be written there; false with why.
bool writable(const QString& path, QString& error);
// The temporary file becomes the final one, replacing any; false with why.
bool publish(const QString& path, QString& error);

} // namespace VideoFile
