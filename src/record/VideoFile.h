#pragma once

#include "RecordingBackends.h"

#include <QString>
#include <memory>
#include <optional>

// The video file a take goes to: its container by extension (.mp4, .mkv, .webm, in any case),
// written under a hidden temporary name beside it (".NAME.part") and renamed at the end, so that
// no half-written file ever stands under the final name.
namespace VideoFile {

std::optional<VideoContainer> containerOf(const QString& path);
QString extensions(); // for messages: ".mp4, .mkv, .webm"
QString temporaryPath(const QString& path);

// The temporary file of one take, made new: whatever stood under its name (a link, a FIFO, a
// dead take's file) is taken away first, never written through nor waited on. It stays locked
// while it is written, so that a later start can tell a dead take's file from a running one's.
// Removed unless published.
class Temporary {
public:
    // Null, with why, when the folder cannot be written or another take writes that name.
    static std::unique_ptr<Temporary> create(const QString& path, QString& error);
    ~Temporary();
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int descriptor() const { return descriptor_; }
    // Flushed to the disk and renamed to the final name, replacing any file there.
    bool publish(QString& error);

private:
    Temporary(QString path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

    QString path_; // the final name
    int descriptor_;
    bool published_ = false;
};

// Whether a take can be written there (its temporary made and taken away again); false with why.
bool writable(const QString& path, QString& error);

// A killed take leaves its temporary file, playable up to where it stopped: each of a folder's
// that no running take holds goes to the name it was for, or beside it as "NAME (unfinished).EXT"
// when that name is taken; an empty one goes. Returns how many were swept.
int sweepStale(const QString& folder);

} // namespace VideoFile
