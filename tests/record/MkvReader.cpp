/*
 * Reads a whole video file into an MkvContents with FFmpeg. It opens the container, picks one
 * video and one audio stream, gives each a decoder, copies the names and tags, and then decodes
 * packet by packet. Both decoders share one packet and one frame, so a decoder's output is drained
 * before the next packet is sent. RGB pictures are all kept, others just at the indices asked for.
 * The ok flag is set as the last step, so an early return leaves it false.
 */
#include "MkvReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include <memory>

namespace {

// Owns one codec context, freed with the object. A context that was never allocated is fine there,
// as avcodec_free_context accepts a null one.
struct Decoder {
    AVCodecContext* codec = nullptr;
    ~Decoder() { avcodec_free_context(&codec); }
    bool open(AVStream& stream) {
        const AVCodec* found = avcodec_find_decoder(stream.codecpar->codec_id);
        codec = avcodec_alloc_context3(found);
        if (codec)
            codec->pkt_timebase = stream.time_base; // a player's: what the coder skips moves the time on
        // The order counts: a codec FFmpeg has no decoder for stops the chain first, and the
        // stream's parameters, such as size and extradata, must be in the context before it is
        // opened.
        return found && avcodec_parameters_to_context(codec, stream.codecpar) >= 0 &&
               avcodec_open2(codec, found, nullptr) >= 0;
    }
};

// Copies a 0RGB32 frame, whose pixels are laid out as in QImage's Format_RGB32. It goes row by row
// because FFmpeg may pad its rows: linesize can be larger than width * 4, and one copy of the
// whole block would then slant the picture.
void takeVideo(AVFrame& frame, MkvContents& out) {
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(image.scanLine(y), frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0],
                    static_cast<std::size_t>(frame.width) * 4);
    out.frames.push_back(image);
}

// A picture of another kind as a player shows it: the colours by the frame's own tags.
QImage converted(const AVFrame& frame) {
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    SwsContext* scaler =
        sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
                       frame.height, AV_PIX_FMT_0RGB32, SWS_POINT, nullptr, nullptr, nullptr);
    // BT.709 frames get their own matrix and all others the scaler's default one. With the wrong
    // matrix, saturated colours such as yellow would come out shifted.
    const int space = frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    // The source range follows the frame's tag, and the 1 after the second matrix asks for
    // full-range output. Brightness 0 and 1 << 16 for contrast and saturation, 1.0 in 16.16 fixed
    // point, leave the picture otherwise unchanged.
    sws_setColorspaceDetails(scaler, sws_getCoefficients(space), frame.color_range == AVCOL_RANGE_JPEG,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    uint8_t* planes[1] = {image.bits()};
    const int strides[1] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
    sws_freeContext(scaler);
    return image;
}

// FFmpeg's name functions return null for a value they do not know, which becomes a null QString
// here.
QString named(const char* name) {
    return name ? QString::fromLatin1(name) : QString();
}

void takeAudio(AVFrame& frame, MkvContents& out) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const bool planar = av_sample_fmt_is_planar(format);
    const int channels = frame.ch_layout.nb_channels;
    for (int i = 0; i < frame.nb_samples; ++i)
        for (int c = 0; c < channels; ++c) {
            // Planar sound has one plane per channel, interleaved sound one plane for all. Sample
            // 3 of channel 1 in stereo is plane 1, index 3 in the first case, and plane 0, index 3
            // * 2 + 1 = 7 in the second.
            const int index = planar ? i : i * channels + c;
            const uint8_t* plane = frame.extended_data[planar ? c : 0];
            // Integers are scaled by their full range, so a 16-bit 16384 becomes 0.5. A format
            // outside the three kinds below adds zeros, which keeps the sample count and the
            // timing right.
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

MkvContents readMkv(const QString& path, const std::vector<int>& convertFrames) {
    MkvContents out;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return out;
    // Closes the file on each return from here on. It is declared before the decoders, so they are
    // freed first.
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
    const bool rgb = pictures.codec->pix_fmt == AV_PIX_FMT_0RGB32;
    const AVStream& videoStream = *format->streams[video];
    const AVStream& audioStream = *format->streams[audio];
    out.muxer = named(format->iformat->name);
    out.videoCodec = named(avcodec_get_name(videoStream.codecpar->codec_id));
    out.audioCodec = named(avcodec_get_name(audioStream.codecpar->codec_id));
    out.pixels = named(av_get_pix_fmt_name(static_cast<AVPixelFormat>(videoStream.codecpar->format)));
    out.colourSpace = named(av_color_space_name(videoStream.codecpar->color_space));
    out.colourRange = named(av_color_range_name(videoStream.codecpar->color_range));
    out.colourPrimaries = named(av_color_primaries_name(videoStream.codecpar->color_primaries));
    out.colourTransfer = named(av_color_transfer_name(videoStream.codecpar->color_trc));
    out.audioBitRate = audioStream.codecpar->bit_rate;
    const AVDictionaryEntry* tag = nullptr;
    // An empty key with AV_DICT_IGNORE_SUFFIX matches each entry, and passing the last one back
    // steps to the next. Keys are lowered because containers differ in the case they store.
    while ((tag = av_dict_get(format->metadata, "", tag, AV_DICT_IGNORE_SUFFIX)))
        out.tags.insert(QString::fromUtf8(tag->key).toLower(), QString::fromUtf8(tag->value));
    bool audioSeen = false;
    // Whole frames per second: 60/1 gives 60, and 30000/1001 would give 29. The max keeps an
    // unknown rate of 0/0 from dividing by zero.
    out.fps =
        format->streams[video]->avg_frame_rate.num / std::max(1, format->streams[video]->avg_frame_rate.den);
    out.sampleRate = sound.codec->sample_rate;
    out.channels = sound.codec->ch_layout.nb_channels;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Takes out the frames a decoder has ready. A nonzero result ends the loop, whether the
    // decoder wants more input or has reached its end.
    const auto drain = [&](Decoder& d, bool isVideo) {
        while (avcodec_receive_frame(d.codec, frame) == 0) {
            const AVStream& stream = isVideo ? videoStream : audioStream;
            const double at =
                frame->best_effort_timestamp == AV_NOPTS_VALUE
                    ? 0
                    : static_cast<double>(frame->best_effort_timestamp) * av_q2d(stream.time_base);
            if (!isVideo) {
                if (!audioSeen)
                    out.audioStart = at;
                audioSeen = true;
                takeAudio(*frame, out);
                av_frame_unref(frame);
                continue;
            }
            // The index is taken before the time is added, so it counts from 0 in decoded order,
            // the numbering convertFrames uses.
            const int index = static_cast<int>(out.frameTimes.size());
            out.frameTimes.push_back(at);
            if (rgb)
                takeVideo(*frame, out);
            else if (std::find(convertFrames.begin(), convertFrames.end(), index) != convertFrames.end())
                out.converted[index] = converted(*frame);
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
    // A null packet tells a decoder that no more input comes, so it gives up the frames it still
    // holds. Without this the end of a delayed stream would be missing.
    for (Decoder* d : {&pictures, &sound}) {
        avcodec_send_packet(d->codec, nullptr);
        drain(*d, d == &pictures);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    out.ok = true;
    return out;
}
