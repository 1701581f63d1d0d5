#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Sound as a take mixes it: interleaved stereo floats at 48 kHz.
inline constexpr int kTakeSampleRate = 48000;
inline constexpr int kTakeChannels = 2;
using TakePcm = std::vector<float>;

// The container and codecs of a video file, chosen by its extension.
enum class VideoContainer { Mp4, Matroska, WebM };

// What a file says of itself, as its container keeps it ("title", "comment", "copyright").
struct VideoTag {
    QString key;
    QString value;
};

struct VideoSettings {
    int descriptor = -1; // written through this open file, from its start; the caller renames it
    VideoContainer container = VideoContainer::Mp4;
    QSize size; // of every frame
    int fps = 60;
    int quality = 23; // H.264's constant rate factor: lower is better
    std::vector<VideoTag> tags;
};

// Lossy pictures keep a quarter of the colour (4:2:0): at this scale every dot of the panel covers
// a whole colour sample, so no dot loses its colour.
inline constexpr int kLeastLossyScale = 2;
inline bool keepsEveryPixel(VideoContainer container) {
    return container == VideoContainer::Matroska;
}

// Writes one video file: frames and sound in step, then the trailer.
class VideoEncoder {
public:
    virtual ~VideoEncoder() = default;
    // False, with why, when the file or its encoders cannot be had.
    virtual bool open(const VideoSettings& settings, QString& error) = 0;
    // The next frame, of the size opened (RGB32).
    virtual bool addFrame(const QImage& frame, QString& error) = 0;
    // The last frame once more.
    virtual bool repeatFrame(QString& error) = 0;
    // The next samples of the sound track.
    virtual bool addSamples(std::span<const float> samples, QString& error) = 0;
    virtual bool finish(QString& error) = 0;
};

// Turns sound files and synthesised speech into the take's samples; null when a file cannot be
// decoded.
class SoundDecoder {
public:
    virtual ~SoundDecoder() = default;
    virtual std::shared_ptr<const TakePcm> decodeFile(const QString& path) = 0;
    virtual std::shared_ptr<const TakePcm> convert(std::span<const std::int16_t> samples, int channels,
                                                   int rate) = 0;
};

// What the recording module makes; its libraries (FFmpeg's) come with it.
struct RecordingBackends {
    std::unique_ptr<VideoEncoder> encoder;
    std::unique_ptr<SoundDecoder> decoder;
};

// The module's one entry point, exported under kMakeRecordingBackends.
using MakeRecordingBackends = void (*)(RecordingBackends& backends);
inline constexpr char kMakeRecordingBackends[] = "mz70MakeRecordingBackends";
