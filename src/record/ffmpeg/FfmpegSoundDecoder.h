#pragma once

#include "record/RecordingBackends.h"

// Sound files (whatever FFmpeg reads: WAV, MP3, Ogg) and synthesised speech, resampled to the
// take's rate and channels.
class FfmpegSoundDecoder final : public SoundDecoder {
public:
    std::shared_ptr<const TakePcm> decodeFile(const QString& path) override;
    std::shared_ptr<const TakePcm> convert(std::span<const std::int16_t> samples, int channels,
                                           int rate) override;
};
