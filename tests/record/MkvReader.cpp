/*
 * Decodes a whole video file into memory with FFmpeg's libraries. readMkv opens the file, readies
 * a decoder for its best picture and sound streams, feeds packets to them in file order and lets
 * takeVideo and takeAudio append what comes out. The result's ok is set at the very end, so a file
 * that can't be opened or lacks either stream comes back with ok false.
 */
#include "MkvReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace {

struct Decoder {
    AVCodecContext* codec = nullptr;
    ~Decoder() { avcodec_free_context(&codec); }
    bool open(AVStream& stream) {
        const AVCodec* found = avcodec_find_decoder(stream.codecpar->codec_id);
        codec = avcodec_alloc_context3(found);
        // found is null for a codec without a decoder; it is tested before the context is used,
        // and the destructor frees the context on failure too.
        return found && avcodec_parameters_to_context(codec, stream.codecpar) >= 0 &&
               avcodec_open2(codec, found, nullptr) >= 0;
    }
};

void takeVideo(AVFrame& frame, MkvContents& out) {
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    // Copied row by row, as linesize can hold padding beyond width * 4 bytes.
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(image.scanLine(y), frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0],
                    static_cast<std::size_t>(frame.width) * 4);
    out.frames.push_back(image);
}

void takeAudio(AVFrame& frame, MkvContents& out) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const bool planar = av_sample_fmt_is_planar(format);
    const int channels = frame.ch_layout.nb_channels;
    for (int i = 0; i < frame.nb_samples; ++i)
        for (int c = 0; c < channels; ++c) {
            // Planar formats keep a plane per channel, packed ones put the channels side by side
            // in plane 0. For stereo, sample 3 of channel 1 is index 3 of plane 1 or index 7 of
            // plane 0.
            const int index = planar ? i : i * channels + c;
            const uint8_t* plane = frame.extended_data[planar ? c : 0];
            float value = 0;
            if (format == AV_SAMPLE_FMT_S16 || format == AV_SAMPLE_FMT_S16P)
                value = reinterpret_cast<const int16_t*>(plane)[index] / 32768.0f;
            else if (format == AV_SAMPLE_FMT_FLT || format == AV_SAMPLE_FMT_FLTP)
                value = reinterpret_cast<const float*>(plane)[index];
            else if (format == AV_SAMPLE_FMT_S32 || format == AV_SAMPLE_FMT_S32P)
                value = static_cast<float>(reinterpret_cast<const int32_t*>(plane)[index] / 2147483648.0);
            out.samples.push_back(value);
        }
}

} // namespace

MkvContents readMkv(const QString& path) {
    MkvContents out;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return out;
    // Closes the input on every later return. Declared before the decoders, it is destroyed after
    // them.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> owner(
        format, [](AVFormatContext* f) { avformat_close_input(&f); });
    if (avformat_find_stream_info(format, nullptr) < 0)
        return out;
    const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (video < 0 || audio < 0)
        return out;
    Decoder pictures, sound;
    if (!pictures.open(*format->streams[video]) || !sound.open(*format->streams[audio]))
        return out;
    // 0RGB32 has the memory layout of QImage's RGB32, which lets takeVideo copy the bytes as they
    // are.
    const bool rgb = pictures.codec->pix_fmt == AV_PIX_FMT_0RGB32; // other pictures are not kept
    // Whole-number division: 30000/1001 gives 29. The max keeps a zero denominator out of it.
    out.fps =
        format->streams[video]->avg_frame_rate.num / std::max(1, format->streams[video]->avg_frame_rate.den);
    out.sampleRate = sound.codec->sample_rate;
    out.channels = sound.codec->ch_layout.nb_channels;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto drain = [&](Decoder& d, bool isVideo) {
        while (avcodec_receive_frame(d.codec, frame) == 0) {
            if (!isVideo)
                takeAudio(*frame, out);
            else if (rgb)
                takeVideo(*frame, out);
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == video || packet->stream_index == audio) {
            Decoder& d = packet->stream_index == video ? pictures : sound;
            avcodec_send_packet(d.codec, packet);
            drain(d, packet->stream_index == video);
        }
        av_packet_unref(packet);
    }
    // A null packet tells a decoder that its input has ended, and it gives up the frames it still
    // held back; without this the last ones could be lost.
    for (Decoder* d : {&pictures, &sound}) {
        avcodec_send_packet(d->codec, nullptr);
        drain(*d, d == &pictures);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    out.ok = true;
    return out;
}
