#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// One announcement of the speech tape.
struct TapeRow {
    QString Announcement;
    qint16 StepFlag = 0;
    qint16 SoundFlag = 0;
};

// The broadcast data file ("<route>tp.csv"): code page 932 text, one row per line, the fields
// announcement, step flag and sound flag. The announcement may be quoted (it must be when it holds
// a comma). Blank lines are passed over and fields after the third are ignored; a line with fewer
// than three fields, a flag that is not a 16-bit decimal integer, broken quoting or a file without
// rows fails the whole file.
class BroadcastFile {
public:
    static std::optional<std::vector<TapeRow>> parse(QByteArrayView data);
    // Whether the first bytes of a file read as broadcast data (a line cut at their end aside).
    static bool looksLike(QByteArrayView head);

    // A file larger than this is not read at all.
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
};
