#pragma once

#include <QImage>
#include <QString>
#include <vector>

// A video file read back whole: its frames as RGB32 pictures where they are RGB (FFV1), and its
// sound as interleaved stereo floats.
struct MkvContents {
    bool ok = false;
    int fps = 0;
    int sampleRate = 0;
    int channels = 0;
    std::vector<QImage> frames;
    std::vector<float> samples;
};

MkvContents readMkv(const QString& path);
