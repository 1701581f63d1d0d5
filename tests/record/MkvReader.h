#pragma once

#include <QImage>
#include <QString>
#include <vector>

// A Matroska file of a take read back whole: its FFV1 frames as RGB32 pictures and its FLAC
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
