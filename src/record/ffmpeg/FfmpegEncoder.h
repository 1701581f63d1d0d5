#pragma once

#include "record/RecordingBackends.h"

#include <memory>

// The video file on FFmpeg's libraries: H.264 and AAC in MP4, FFV1 (RGB, lossless) and FLAC in
// Matroska, VP9 and Opus in WebM. 4:2:0 pictures of an odd size get one black column or row.
class FfmpegEncoder final : public VideoEncoder {
public:
    FfmpegEncoder();
    ~FfmpegEncoder() override;

    bool open(const VideoSettings& settings, QString& error) override;
    bool addFrame(const QImage& frame, QString& error) override;
    bool repeatFrame(QString& error) override;
    bool addSamples(std::span<const float> samples, QString& error) override;
    bool finish(QString& error) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};
