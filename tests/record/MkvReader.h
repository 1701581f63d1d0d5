#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <map>
#include <vector>

// A video file read back whole, as a player reads it: its container, codecs, colour tags and
// tags; its frames as RGB32 pictures where they are RGB (FFV1), and, converted as the file's colour
// tags say, the frames asked for of other pictures; each frame's time; and its sound as
// interleaved stereo floats from the time of its first decoded sample.
struct MkvContents {
    bool ok = false;
    int fps = 0;
    int sampleRate = 0;
    int channels = 0;
    QString muxer;      // FFmpeg's name of the container, "matroska,webm", "mov,mp4,…"
    QString videoCodec; // "ffv1", "h264", "vp9"
    QString audioCodec; // "flac", "aac", "opus"
    QString pixels;     // "yuv420p"
    QString colourSpace, colourRange, colourPrimaries, colourTransfer; // as FFmpeg names them
    long long audioBitRate = 0;  // the stream's own figure, 0 when it gives none
    QMap<QString, QString> tags; // the file's, by lower-case key
    std::vector<QImage> frames;
    std::map<int, QImage> converted; // frame index → picture, for pictures that are not RGB
    std::vector<double> frameTimes;  // seconds, in the order decoded
    double audioStart = 0;           // seconds, of the first sample decoded
    std::vector<float> samples;
};

MkvContents readMkv(const QString& path, const std::vector<int>& convertFrames = {});
