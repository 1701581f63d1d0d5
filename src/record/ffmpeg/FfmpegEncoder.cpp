/*
 * Codes a take's pictures and sound with FFmpeg and writes them through the caller's descriptor.
 * open chooses the codecs, builds State and writes the header; frames and samples then come in
 * turn, and finish flushes what is held back and writes the trailer. Pictures go one of two ways:
 * FFV1 frames to coders on threads, with a queue that keeps their order, others through a colour
 * converter to one coder. Sound is converted, queued and cut to the coder's frame size. The
 * packets of both streams meet in the muxer, which interleaves them by time.
 */
#include "FfmpegEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <deque>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Each FFV1 coder holds some 30 MB: this many keep a take under 200 MB.
constexpr int kMostCoders = 2;

QString ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

struct CodecChoice {
    const char* muxer;
    const char* video;
    AVPixelFormat pixels;
    const char* audio;
};

// Matroska gets lossless codecs and keeps the pixels as RGB; the other two are lossy with 4:2:0
// pictures. AV_PIX_FMT_0RGB32 is laid out as QImage's RGB32 on either byte order, so its rows can
// be copied unchanged.
CodecChoice choiceFor(VideoContainer container) {
    switch (container) {
    case VideoContainer::Matroska:
        return {"matroska", "ffv1", AV_PIX_FMT_0RGB32, "flac"};
    case VideoContainer::WebM:
        return {"webm", "libvpx-vp9", AV_PIX_FMT_YUV420P, "libopus"};
    case VideoContainer::Mp4:
        break;
    }
    return {"mp4", "libx264", AV_PIX_FMT_YUV420P, "aac"};
}

// FFmpeg's free functions take the address of a pointer and null it; here that is the deleter's
// own copy.
template <typename T, void (*Free)(T**)> struct Freed {
    void operator()(T* p) const { Free(&p); }
};
using CodecContext = std::unique_ptr<AVCodecContext, Freed<AVCodecContext, avcodec_free_context>>;
using Frame = std::unique_ptr<AVFrame, Freed<AVFrame, av_frame_free>>;
using Packet = std::unique_ptr<AVPacket, Freed<AVPacket, av_packet_free>>;
using Resampler = std::unique_ptr<SwrContext, Freed<SwrContext, swr_free>>;

// The file is the caller's open descriptor: FFmpeg never opens a name itself.
constexpr int kIoBufferBytes = 1 << 16;

// The muxer's write callback. write may take fewer bytes than asked, so it goes on until all are
// out; an interrupted call is tried again, and any other failure goes back as a negative FFmpeg
// code.
int writeOut(void* opaque, uint8_t* bytes, int size) { // FFmpeg 5 takes no const here
    const int fd = *static_cast<int*>(opaque);
    for (int done = 0; done < size;) {
        const ssize_t wrote = ::write(fd, bytes + done, static_cast<std::size_t>(size - done));
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return AVERROR(errno);
        }
        done += static_cast<int>(wrote);
    }
    return size;
}

int64_t seekIn(void* opaque, int64_t offset, int whence) {
    const int fd = *static_cast<int*>(opaque);
    // AVSEEK_SIZE asks for the file's length and must not move the position. AVSEEK_FORCE, masked
    // out below, is a flag of FFmpeg's that lseek does not know.
    if (whence & AVSEEK_SIZE) {
        struct stat info {};
        return ::fstat(fd, &info) == 0 ? info.st_size : AVERROR(errno);
    }
    const off_t at = ::lseek(fd, offset, whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : at;
}

struct IoFree {
    void operator()(AVIOContext* io) const {
        // Freed through the context, since FFmpeg may have replaced the buffer it was given;
        // avio_context_free leaves the buffer to its caller.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

// Every take tags its colours: BT.709 in the TV range where the picture is YUV, sRGB where it is
// RGB, so that players and browsers show the panel's colours as drawn.
void tagColours(AVCodecContext& v, bool yuv) {
    // BT.709 and sRGB share their primaries, so this holds for both kinds of picture.
    v.color_primaries = AVCOL_PRI_BT709;
    v.color_trc = yuv ? AVCOL_TRC_BT709 : AVCOL_TRC_IEC61966_2_1;
    v.colorspace = yuv ? AVCOL_SPC_BT709 : AVCOL_SPC_RGB;
    v.color_range = yuv ? AVCOL_RANGE_MPEG : AVCOL_RANGE_JPEG;
}

// These two free functions take the plain pointer, so Freed does not fit them.
struct FifoFree {
    void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); }
};
struct ScalerFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

} // namespace

struct FfmpegEncoder::State {
    AVFormatContext* format = nullptr;
    int descriptor = -1;
    std::unique_ptr<AVIOContext, IoFree> io;
    bool headerWritten = false;
    CodecContext video;
    CodecContext audio;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    Frame picture;
    Frame sound;
    Packet packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScalerFree> scaler;
    Resampler resampler;
    std::unique_ptr<AVAudioFifo, FifoFree> fifo;
    QImage padded; // a 4:2:0 frame of an odd size, on black
    // Pictures coded on their own (FFV1): a few coders, each on a thread, take a frame each in
    // turn while the next frames are drawn; the packets are written in their order, and a
    // repeated frame repeats the packet before it.
    struct Pending {
        int coder = -1; // -1: the packet before once more
        std::int64_t pts = 0;
        // Gives FFmpeg's code for the coding: negative when it failed.
        std::future<int> job;
        Packet packet{av_packet_alloc()};
    };
    // A coder with a frame of its own. inFlight is the queued picture last given to it, and null
    // once that one's packet has been taken; while its job runs, the frame must not be touched.
    struct Coder {
        CodecContext context;
        Frame frame;
        Pending* inFlight = nullptr;
    };
    std::vector<Coder> coders; // empty unless the pictures are coded on their own
    // Held by pointer, so that a Pending keeps its address while the queue moves: its job and its
    // coder's inFlight both point into it.
    std::deque<std::unique_ptr<Pending>> pending;
    std::size_t nextCoder = 0;
    Packet lastPacket{av_packet_alloc()};
    QSize size;
    // Also the next picture's time, in units of 1/fps: picture 90 at 60 fps stands at 1.5 s.
    // Counted when a picture is taken in, so it can run ahead of the file.
    std::int64_t framesWritten = 0;
    // Sound and picture both start at 0 and keep their moments in every container. The sound's
    // coder runs this many samples behind its input; Opus in WebM says so and players skip them,
    // so the input's time goes ahead by as much. AAC in fragmented MP4 cannot say so: there the
    // sound's first samples go instead, the coder's lead-in taking their place.
    std::int64_t soundLead = 0;
    std::int64_t samplesToDrop = 0;
    std::int64_t samplesWritten = 0; // of the take's sound, those dropped included

    ~State() {
        if (format) {
            format->pb = nullptr; // the file's own context, freed with it
            avformat_free_context(format);
        }
    }

    // Hands the muxer all the packets the coder has ready. EAGAIN means that it wants more input
    // and EOF that a flush is complete; both are a normal end.
    bool drain(AVCodecContext& codec, AVStream& stream, QString& error) {
        for (;;) {
            const int got = avcodec_receive_packet(&codec, packet.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return true;
            if (got < 0) {
                error = ffmpegError(got);
                return false;
            }
            // The muxer may have set a time base of its own when the header was written: counted
            // in milliseconds, picture 3 at 60 fps becomes 50.
            av_packet_rescale_ts(packet.get(), codec.time_base, stream.time_base);
            packet->stream_index = stream.index;
            // Takes over the packet's data and leaves the packet blank, so the same one serves the
            // next round.
            const int written = av_interleaved_write_frame(format, packet.get());
            if (written < 0) {
                error = ffmpegError(written);
                return false;
            }
        }
    }

    // A null frame starts the coder's flush, after which it takes no more input. Draining after
    // each send leaves the coder ready for the next frame.
    bool send(AVCodecContext& codec, AVStream& stream, AVFrame* frame, QString& error) {
        const int sent = avcodec_send_frame(&codec, frame);
        if (sent < 0) {
            error = ffmpegError(sent);
            return false;
        }
        return drain(codec, stream, error);
    }

    // Writes a packet coded aside, at the given picture's time. The muxer consumes what it is
    // handed, so it gets a clone that shares the data, and the packet itself stays for a repeat.
    bool writeVideo(AVPacket& coded, std::int64_t pts, QString& error) {
        AVPacket* copy = av_packet_clone(&coded);
        if (!copy) {
            error = QStringLiteral("out of memory");
            return false;
        }
        // The pictures are coded on their own and never reordered, so decoding and showing times
        // are the same.
        copy->pts = copy->dts = av_rescale_q(pts, video->time_base, videoStream->time_base);
        copy->duration = av_rescale_q(1, video->time_base, videoStream->time_base);
        copy->stream_index = videoStream->index;
        const int written = av_interleaved_write_frame(format, copy);
        av_packet_free(&copy);
        if (written < 0) {
            error = ffmpegError(written);
            return false;
        }
        return true;
    }

    // Writes the packets that are ready in their order; all of them, waiting, at the end.
    bool writeReady(bool all, QString& error) {
        while (!pending.empty()) {
            Pending& p = *pending.front();
            if (p.coder >= 0) {
                // Stops at the first unfinished picture even if later ones are ready, or they
                // would overtake it in the file.
                if (!all && p.job.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                    return true;
                const int coded = p.job.get();
                Coder& coder = coders[static_cast<std::size_t>(p.coder)];
                // The coder may already have a newer picture. With two coders, picture 2 goes to
                // coder 0 while picture 0's packet may still be queued; inFlight then belongs to
                // picture 2 and must stay.
                if (coder.inFlight == &p)
                    coder.inFlight = nullptr;
                if (coded < 0) {
                    error = ffmpegError(coded);
                    return false;
                }
                // The packet becomes the one that repeats queued behind it will write again.
                av_packet_unref(lastPacket.get());
                av_packet_move_ref(lastPacket.get(), p.packet.get());
            }
            // A repeat comes straight here: the queue's order ensures that lastPacket is by now
            // the packet of the picture before it.
            if (!writeVideo(*lastPacket, p.pts, error))
                return false;
            pending.pop_front();
        }
        return true;
    }

    // Gives the picture to the next coder in turn and returns while it is being coded. The wait
    // for that coder's previous job bounds the pictures being coded to one for each coder.
    bool codeAside(const QImage& source, QString& error) {
        Coder& coder = coders[nextCoder];
        const int index = static_cast<int>(nextCoder);
        nextCoder = (nextCoder + 1) % coders.size();
        if (coder.inFlight)
            coder.inFlight->job.wait(); // its frame is free again
        // The coder may still hold a reference to the last picture's data, which must not be
        // overwritten.
        if (av_frame_make_writable(coder.frame.get()) < 0) {
            error = QStringLiteral("out of memory");
            return false;
        }
        // The rows of the two pictures may be padded differently, so both strides are given; a row
        // itself is four bytes a pixel, 2560 for a width of 640.
        av_image_copy_plane(coder.frame->data[0], coder.frame->linesize[0], source.constBits(),
                            static_cast<int>(source.bytesPerLine()), source.width() * 4, source.height());
        auto p = std::make_unique<Pending>();
        p->coder = index;
        p->pts = framesWritten++;
        // launch::async is needed: a deferred job would never report itself ready to writeReady.
        // The job keeps a reference to its coder, so the coders' vector must not grow after open.
        p->job = std::async(std::launch::async, [&coder, packet = p->packet.get()] {
            const int sent = avcodec_send_frame(coder.context.get(), coder.frame.get());
            return sent < 0 ? sent : avcodec_receive_packet(coder.context.get(), packet);
        });
        coder.inFlight = p.get();
        pending.push_back(std::move(p));
        return writeReady(false, error);
    }

    // Queues the repeat instead of writing it at once, because the picture it repeats may still be
    // in a coder.
    bool repeatAside(QString& error) {
        auto p = std::make_unique<Pending>();
        p->pts = framesWritten++;
        pending.push_back(std::move(p));
        return writeReady(false, error);
    }

    // Whole encoder frames of sound from the queue; the last, shorter one only at the end.
    bool sendSound(bool last, QString& error) {
        // A frame_size of 0 means that the coder takes any number of samples; they then go in
        // blocks of 4096.
        const int frameSize = audio->frame_size > 0 ? audio->frame_size : 4096;
        // With a frame size of 1024 and 2500 samples queued, two frames go and 452 samples stay
        // for the next call, or go as a short frame when last is set.
        while (av_audio_fifo_size(fifo.get()) >= frameSize || (last && av_audio_fifo_size(fifo.get()) > 0)) {
            const int count = std::min(frameSize, av_audio_fifo_size(fifo.get()));
            // Unreferencing clears the frame's fields too, so they are set anew for a fresh
            // buffer; the coder may keep the old one.
            av_frame_unref(sound.get());
            sound->nb_samples = count;
            sound->format = audio->sample_fmt;
            sound->sample_rate = audio->sample_rate;
            av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
            if (av_frame_get_buffer(sound.get(), 0) < 0) {
                error = QStringLiteral("out of memory");
                return false;
            }
            av_audio_fifo_read(fifo.get(), reinterpret_cast<void**>(sound->data), count);
            // Counted in samples, as the sound's time base is 1/48000: with a lead of 312, the
            // take's sample 0 gets 312 and the one a second later 48312.
            sound->pts = samplesWritten + soundLead;
            samplesWritten += count;
            if (!send(*audio, *audioStream, sound.get(), error))
                return false;
        }
        return true;
    }
};

// Constructor and destructor are defined here because State is complete only in this place.
FfmpegEncoder::FfmpegEncoder() = default;
FfmpegEncoder::~FfmpegEncoder() = default;

namespace {

// Looked up by name, since one format can have several encoders and the options set in open belong
// to particular ones. Which exist depends on how FFmpeg was built.
const AVCodec* encoderNamed(const char* name, QString& error) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec)
        error = QStringLiteral("the encoder %1 is not available").arg(QString::fromLatin1(name));
    return codec;
}

} // namespace

// Sets things up in the order FFmpeg needs: the coders are opened before the streams copy their
// parameters, and the I/O and the tags are in place before the header is written. A failure leaves
// State half built, so frames and samples may come only after true.
bool FfmpegEncoder::open(const VideoSettings& settings, QString& error) {
    state_ = std::make_unique<State>();
    State& s = *state_;
    const CodecChoice choice = choiceFor(settings.container);
    const AVCodec* videoCodec = encoderNamed(choice.video, error);
    // Not looked up when the video encoder is missing, so that error keeps the first reason.
    const AVCodec* audioCodec = videoCodec ? encoderNamed(choice.audio, error) : nullptr;
    if (!audioCodec)
        return false;
    if (avformat_alloc_output_context2(&s.format, nullptr, choice.muxer, nullptr) < 0 || !s.format) {
        error = QStringLiteral("no %1 muxer").arg(QString::fromLatin1(choice.muxer));
        return false;
    }
    const bool subsampled = choice.pixels == AV_PIX_FMT_YUV420P;
    s.size = settings.size;
    // 4:2:0 shares one colour sample among two by two pixels, so odd sides are rounded up: 641 by
    // 401 is coded as 642 by 402. The added column and row stay black.
    const QSize coded = subsampled ? QSize((s.size.width() + 1) & ~1, (s.size.height() + 1) & ~1) : s.size;
    if (coded != s.size) {
        s.padded = QImage(coded, QImage::Format_RGB32);
        s.padded.fill(Qt::black);
    }

    s.video.reset(avcodec_alloc_context3(videoCodec));
    AVCodecContext& v = *s.video;
    v.width = coded.width();
    v.height = coded.height();
    v.pix_fmt = choice.pixels;
    v.time_base = AVRational{1, settings.fps};
    v.framerate = AVRational{settings.fps, 1};
    // A key frame at least every two seconds, 120 pictures at 60 fps. MP4 fragments begin at key
    // frames, so this also limits how much picture a killed take loses.
    v.gop_size = settings.fps * 2;
    v.thread_count = 4;
    tagColours(v, subsampled);
    AVDictionary* videoOptions = nullptr;
    switch (settings.container) {
    case VideoContainer::Mp4:
        av_dict_set(&videoOptions, "preset", "superfast", 0);
        // No B-frames: without an edit list (fragments have none) they would delay the picture.
        av_dict_set(&videoOptions, "x264-params", "rc-lookahead=20:bframes=0", 0);
        av_dict_set_int(&videoOptions, "crf", settings.quality, 0);
        break;
    case VideoContainer::Matroska:
        // Version 3 codes slices on threads of their own.
        av_dict_set(&videoOptions, "level", "3", 0);
        av_dict_set(&videoOptions, "slices", "4", 0);
        av_dict_set(&videoOptions, "slicecrc", "0", 0);
        // Every picture on its own: the coders taking turns and the repeated packets both depend
        // on it.
        v.gop_size = 1;
        break;
    case VideoContainer::WebM:
        av_dict_set(&videoOptions, "deadline", "realtime", 0);
        av_dict_set(&videoOptions, "cpu-used", "8", 0);
        av_dict_set(&videoOptions, "row-mt", "1", 0);
        // VP9's scale runs to 63, further than H.264's, so the setting is shifted: 23 becomes 31,
        // and 60 stops at 63.
        av_dict_set_int(&videoOptions, "crf", std::clamp(settings.quality + 8, 0, 63), 0);
        // With crf set and the bit rate at 0, libvpx aims at constant quality; FFmpeg's default
        // rate would otherwise cap it.
        v.bit_rate = 0;
        break;
    }
    // Such containers keep the codec's headers once in the file's own header instead of in the
    // stream.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        v.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Identical coders make identical headers, so their packets go in one stream.
    const bool intraOnly = settings.container == VideoContainer::Matroska;
    // Half the hardware threads within the limits: 8 give 2 coders, 2 give 1, and an unknown
    // count, reported as 0, gives 1. No coders at all is what sends the other containers' pictures
    // through s.video.
    const int coderCount =
        intraOnly ? std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, kMostCoders) : 0;
    for (int i = 0; i < coderCount; ++i) {
        State::Coder coder;
        coder.context.reset(avcodec_alloc_context3(videoCodec));
        AVCodecContext& c = *coder.context;
        c.width = v.width;
        c.height = v.height;
        c.pix_fmt = v.pix_fmt;
        c.time_base = v.time_base;
        c.framerate = v.framerate;
        c.gop_size = 1;
        c.thread_count = 1;
        c.flags = v.flags;
        tagColours(c, subsampled);
        AVDictionary* options = nullptr;
        // avcodec_open2 takes the options it uses out of the dictionary, so each coder gets a copy
        // and the original stays whole for the next.
        av_dict_copy(&options, videoOptions, 0);
        const int opened = avcodec_open2(&c, videoCodec, &options);
        av_dict_free(&options);
        coder.frame.reset(av_frame_alloc());
        coder.frame->format = c.pix_fmt;
        coder.frame->width = c.width;
        coder.frame->height = c.height;
        if (opened < 0 || av_frame_get_buffer(coder.frame.get(), 0) < 0) {
            error = QStringLiteral("%1: %2").arg(QString::fromLatin1(choice.video), ffmpegError(opened));
            av_dict_free(&videoOptions);
            return false;
        }
        s.coders.push_back(std::move(coder));
    }
    // Opened for Matroska as well, where it codes no picture: the stream's parameters and the time
    // base in writeVideo come from it.
    int result = avcodec_open2(&v, videoCodec, &videoOptions);
    av_dict_free(&videoOptions);
    if (result < 0) {
        error = QStringLiteral("%1: %2").arg(QString::fromLatin1(choice.video), ffmpegError(result));
        return false;
    }

    s.audio.reset(avcodec_alloc_context3(audioCodec));
    AVCodecContext& a = *s.audio;
    a.sample_rate = kTakeSampleRate;
    av_channel_layout_default(&a.ch_layout, kTakeChannels);
    // The first format the coder lists; the resampler below turns the take's floats into it.
    a.sample_fmt = audioCodec->sample_fmts ? audioCodec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    a.time_base = AVRational{1, kTakeSampleRate};
    if (settings.container != VideoContainer::Matroska)
        a.bit_rate = 192000;
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        a.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    result = avcodec_open2(&a, audioCodec, nullptr);
    if (result < 0) {
        error = QStringLiteral("%1: %2").arg(QString::fromLatin1(choice.audio), ffmpegError(result));
        return false;
    }
    s.soundLead = a.initial_padding;
    if (settings.container == VideoContainer::Mp4) {
        // The samples to be dropped count as written, so that those after them keep their places:
        // with a padding of 1024, the first one sent is the take's sample 1024.
        s.samplesToDrop = a.initial_padding;
        s.samplesWritten = a.initial_padding;
    }

    s.videoStream = avformat_new_stream(s.format, nullptr);
    s.audioStream = avformat_new_stream(s.format, nullptr);
    if (!s.videoStream || !s.audioStream) {
        error = QStringLiteral("out of memory");
        return false;
    }
    avcodec_parameters_from_context(s.videoStream->codecpar, &v);
    s.videoStream->time_base = v.time_base;
    s.videoStream->avg_frame_rate = v.framerate;
    avcodec_parameters_from_context(s.audioStream->codecpar, &a);
    s.audioStream->time_base = a.time_base;

    // The I/O callbacks get the address of this copy, so it has to live as long as the context.
    s.descriptor = settings.descriptor;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferBytes));
    s.io.reset(buffer
                   ? avio_alloc_context(buffer, kIoBufferBytes, 1, &s.descriptor, nullptr, writeOut, seekIn)
                   : nullptr);
    if (!s.io) {
        // Without a context nothing owns the buffer yet, so it is freed here; a null one does no
        // harm.
        av_free(buffer);
        error = QStringLiteral("out of memory");
        return false;
    }
    s.format->pb = s.io.get();
    s.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    for (const VideoTag& tag : settings.tags)
        av_dict_set(&s.format->metadata, tag.key.toUtf8().constData(), tag.value.toUtf8().constData(), 0);
    AVDictionary* muxing = nullptr;
    // Fragments, each whole from a key frame: a take or a recording killed on the way is
    // playable up to its last fragment, and players and browsers take fragmented MP4 as any.
    if (settings.container == VideoContainer::Mp4)
        av_dict_set(&muxing, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    // From here on the streams' time bases are the muxer's choice, and tags set later would miss
    // this header.
    result = avformat_write_header(s.format, &muxing);
    av_dict_free(&muxing);
    if (result < 0) {
        error = ffmpegError(result);
        return false;
    }
    s.headerWritten = true;

    s.picture.reset(av_frame_alloc());
    s.picture->format = v.pix_fmt;
    s.picture->width = v.width;
    s.picture->height = v.height;
    if (av_frame_get_buffer(s.picture.get(), 0) < 0) {
        error = QStringLiteral("out of memory");
        return false;
    }
    if (subsampled) {
        // Both sizes are the same, so only the pixel format changes.
        s.scaler.reset(sws_getContext(coded.width(), coded.height(), AV_PIX_FMT_0RGB32, coded.width(),
                                      coded.height(), AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr,
                                      nullptr));
        if (!s.scaler) {
            error = QStringLiteral("no picture converter");
            return false;
        }
        // From full-range RGB to BT.709 in the TV range, as the stream is tagged.
        const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
        // The 1 and the 0 after the tables mean full range in and TV range out. Brightness stays
        // at 0, and contrast and saturation at 1 << 16, which is 1.0 in 16.16 fixed point.
        sws_setColorspaceDetails(s.scaler.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    }
    s.sound.reset(av_frame_alloc());
    SwrContext* resampler = nullptr;
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, kTakeChannels);
    // The rates are equal, so only the sample format and its layout change, and as many samples
    // come out as go in.
    swr_alloc_set_opts2(&resampler, &a.ch_layout, a.sample_fmt, a.sample_rate, &stereo, AV_SAMPLE_FMT_FLT,
                        kTakeSampleRate, 0, nullptr);
    s.resampler.reset(resampler);
    // One second to begin with; the queue grows when more is written to it.
    s.fifo.reset(av_audio_fifo_alloc(a.sample_fmt, kTakeChannels, kTakeSampleRate));
    if (!s.resampler || swr_init(s.resampler.get()) < 0 || !s.fifo) {
        error = QStringLiteral("no sample converter");
        return false;
    }
    return true;
}

bool FfmpegEncoder::addFrame(const QImage& frame, QString& error) {
    State& s = *state_;
    if (av_frame_make_writable(s.picture.get()) < 0) {
        error = QStringLiteral("out of memory");
        return false;
    }
    const QImage* source = &frame;
    if (!s.padded.isNull()) {
        // The painter must be gone before the picture's bytes are read, hence the block. Source
        // mode replaces the last frame's pixels instead of blending with them.
        QPainter painter(&s.padded);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, frame);
        source = &s.padded;
    }
    if (!s.coders.empty())
        return s.codeAside(*source, error);
    if (s.scaler) {
        const uint8_t* planes[1] = {source->constBits()};
        const int strides[1] = {static_cast<int>(source->bytesPerLine())};
        sws_scale(s.scaler.get(), planes, strides, 0, source->height(), s.picture->data, s.picture->linesize);
    } else {
        av_image_copy_plane(s.picture->data[0], s.picture->linesize[0], source->constBits(),
                            static_cast<int>(source->bytesPerLine()), source->width() * 4, source->height());
    }
    s.picture->pts = s.framesWritten++;
    return s.send(*s.video, *s.videoStream, s.picture.get(), error);
}

// Needs a frame added before it. With coders the last packet is written again without any coding;
// otherwise the coder gets the same picture at a new time.
bool FfmpegEncoder::repeatFrame(QString& error) {
    State& s = *state_;
    if (!s.coders.empty())
        return s.repeatAside(error);
    // Already converted: only its time is new.
    if (av_frame_make_writable(s.picture.get()) < 0) {
        error = QStringLiteral("out of memory");
        return false;
    }
    s.picture->pts = s.framesWritten++;
    return s.send(*s.video, *s.videoStream, s.picture.get(), error);
}

bool FfmpegEncoder::addSamples(std::span<const float> samples, QString& error) {
    State& s = *state_;
    // Counts left and right together: 9600 floats are 4800 samples, a tenth of a second.
    const int count = static_cast<int>(samples.size() / kTakeChannels);
    if (count == 0)
        return true;
    uint8_t** converted = nullptr;
    if (av_samples_alloc_array_and_samples(&converted, nullptr, kTakeChannels, count, s.audio->sample_fmt,
                                           0) < 0) {
        error = QStringLiteral("out of memory");
        return false;
    }
    const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(samples.data())};
    const int got = swr_convert(s.resampler.get(), converted, count, in, count);
    if (got > 0)
        av_audio_fifo_write(s.fifo.get(), reinterpret_cast<void**>(converted), got);
    // The lead-in may span several calls: with 1024 to drop and 800 queued, all 800 go now and 224
    // from the next. This has to come before sendSound, which would code them.
    if (s.samplesToDrop > 0) {
        const int dropped =
            std::min<int>(static_cast<int>(s.samplesToDrop), av_audio_fifo_size(s.fifo.get()));
        av_audio_fifo_drain(s.fifo.get(), dropped);
        s.samplesToDrop -= dropped;
    }
    // The samples lie in one block that the first pointer leads to; the array of pointers is a
    // second allocation.
    av_freep(&converted[0]);
    av_freep(&converted);
    return s.sendSound(false, error);
}

// Called once, after the last frame and samples. Waiting pictures and the rest of the sound go
// first, then each coder is flushed with a null frame, and the trailer comes last. The first
// failure ends the chain and keeps its reason. The descriptor stays open for the caller.
bool FfmpegEncoder::finish(QString& error) {
    State& s = *state_;
    if ((!s.coders.empty() && !s.writeReady(true, error)) || !s.sendSound(true, error) ||
        !s.send(*s.video, *s.videoStream, nullptr, error) ||
        !s.send(*s.audio, *s.audioStream, nullptr, error))
        return false;
    const int written = av_write_trailer(s.format);
    // Pushes out what is still in the I/O buffer. A write that fails here shows only in the
    // context's error, so that is asked when the trailer itself went well.
    avio_flush(s.format->pb);
    const int failed = written < 0 ? written : s.format->pb->error;
    if (failed < 0) {
        error = ffmpegError(failed);
        return false;
    }
    return true;
}
