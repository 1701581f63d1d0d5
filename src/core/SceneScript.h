#pragma once

#include "Commands.h"

#include <QString>
#include <vector>

// A scene: a small line-based script that drives the simulator hands-free, one command per line,
// "#" starting a comment, each line a command of the table in Commands.h. Reading is pure and refuses the
// whole scene at its first bad line, so nothing of a bad scene ever runs.
namespace Scene {

struct Line {
    int number = 0; // 1-based line of the file
    Commands::Command command;
};

struct ReadResult {
    bool ok = false;
    std::vector<Line> lines;
    int errorLine = 0;
    QString error; // why that line was refused
};

ReadResult read(const QString& text);

// The largest scene file read.
inline constexpr qint64 kLargestSceneBytes = 1024 * 1024;
// Reads a scene file: a regular file of at most kLargestSceneBytes, in UTF-8. A file that cannot
// be read gives errorLine 0 and the reason.
ReadResult load(const QString& path);

} // namespace Scene
