/*
 * Turns a sound file or raw 16-bit samples into interleaved float samples at the take's rate and
 * channel count. Both ways build a resampler with resamplerFrom and append its output through
 * resample, ending with an empty input that brings out what it still holds. A file is first
 * demuxed and decoded packet by packet, and the resampler is made when the first decoded frame
 * shows its format. Failure is reported as a null pointer.
 */
#include "FfmpegSoundDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace {

// Closes the file as well as freeing the context.
struct InputFree {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ResamplerFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using Resampler = std::unique_ptr<SwrContext, ResamplerFree>;

// Gives a resampler ready for use, or null if the input format cannot be handled.
Resampler resamplerFrom(const AVChannelLayout& layout, AVSampleFormat format, int rate) {
    SwrContext* context = nullptr;
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, kTakeChannels);
    AVChannelLayout in{};
    if (av_channel_layout_copy(&in, &layout) < 0)
        return nullptr;
    const int made = swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_FLT, kTakeSampleRate, &in, format,
                                         rate, 0, nullptr);
    // The resampler has its own copy of the layout by now.
    av_channel_layout_uninit(&in);
    if (made < 0)
        return nullptr;
    // Owned before it is initialised, so a failure there frees it.
    Resampler resampler(context);
    if (swr_init(context) < 0)
        return nullptr;
    return resampler;
}

// Appends what the resampler gives for these input samples (none: what it still holds).
void resample(SwrContext& resampler, const uint8_t** input, int count, TakePcm& out) {
    // An upper bound, counting samples still held inside. The output grows by it and is then cut
    // to what came: with two channels, 100 values present, room for 50 and 40 received, the size
    // goes to 200 and back to 180.
    const int room = swr_get_out_samples(&resampler, count);
    if (room <= 0)
        return;
    const std::size_t base = out.size();
    out.resize(base + static_cast<std::size_t>(room) * kTakeChannels);
    uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.data() + base)};
    const int got = swr_convert(&resampler, planes, room, input, count);
    // A failed conversion gives a negative count, taken as 0, which restores the old size.
    out.resize(base + static_cast<std::size_t>(std::max(got, 0)) * kTakeChannels);
}

} // namespace

std::shared_ptr<const TakePcm> FfmpegSoundDecoder::decodeFile(const QString& path) {
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return nullptr;
    // Owned only from here, as a failed open has already freed the context.
    std::unique_ptr<AVFormatContext, InputFree> input(opened);
    if (avformat_find_stream_info(opened, nullptr) < 0)
        return nullptr;
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(opened, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec)
        return nullptr;
    std::unique_ptr<AVCodecContext, CodecFree> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), opened->streams[stream]->codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return nullptr;
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    Resampler resampler;
    auto pcm = std::make_shared<TakePcm>();
    // Takes the frames the decoder has ready, until it wants more input or is at its end. False
    // only if no resampler could be made.
    const auto take = [&]() -> bool {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            if (!resampler)
                resampler = resamplerFrom(frame->ch_layout, static_cast<AVSampleFormat>(frame->format),
                                          frame->sample_rate);
            if (!resampler)
                return false;
            // extended_data has a pointer for every plane, even with more channels than the
            // frame's fixed array holds.
            resample(*resampler, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples, *pcm);
        }
        return true;
    };
    while (av_read_frame(opened, packet.get()) >= 0) {
        const bool ours = packet->stream_index == stream;
        // A packet the decoder refuses does not end the decoding; the sound goes on with the next
        // one.
        if (ours)
            avcodec_send_packet(decoder.get(), packet.get());
        // Each packet read holds a reference, those of other streams too, and must release it
        // before the next read.
        av_packet_unref(packet.get());
        if (ours && !take())
            return nullptr;
    }
    // A null packet tells the decoder that the input is over, so it hands out the frames it held
    // back.
    avcodec_send_packet(decoder.get(), nullptr);
    if (!take())
        return nullptr;
    // After the decoder's last frame, or the held samples would land before it. There is no
    // resampler if no frame was decoded.
    if (resampler)
        resample(*resampler, nullptr, 0, *pcm);
    // A file without a single sample counts as a failure.
    if (pcm->empty())
        return nullptr;
    return pcm;
}

// The samples are interleaved. Unlike decodeFile, this returns an empty result as it is, and null
// only if no resampler could be made.
std::shared_ptr<const TakePcm> FfmpegSoundDecoder::convert(std::span<const std::int16_t> samples,
                                                           int channels, int rate) {
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    Resampler resampler = resamplerFrom(layout, AV_SAMPLE_FMT_S16, rate);
    if (!resampler)
        return nullptr;
    auto pcm = std::make_shared<TakePcm>();
    const uint8_t* input[1] = {reinterpret_cast<const uint8_t*>(samples.data())};
    // The count is per channel, so an incomplete last group is dropped: 5 values in 2 channels
    // make 2.
    resample(*resampler, input, static_cast<int>(samples.size()) / channels, *pcm);
    resample(*resampler, nullptr, 0, *pcm);
    return pcm;
}
