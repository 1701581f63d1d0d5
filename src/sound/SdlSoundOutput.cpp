#include "SdlSoundOutput.h"

#include "SilentTail.h"
#include "platform/FileReplace.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <sndfile.h>
#include <vector>

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
// Samples at or below this (of 32767, about -66 dBFS) count as silence at the end of a MIDI chunk.
constexpr int kSilenceThreshold = 16;

// The one open output, for SDL's callback that has no context pointer.
std::atomic<SdlSoundOutput*> activeOutput{nullptr};

// The mixer leaks the stream it opened itself when it does not know the format, so it gets a stream
// it does not own.
Mix_Chunk* loadChunk(const QString& path) {
    SDL_RWops* stream = SDL_RWFromFile(QFile::encodeName(path).constData(), "rb");
    if (!stream)
        return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    return chunk;
}

} // namespace

SdlSoundOutput::SdlSoundOutput(QString appName, QString soundFont)
    : appName_(std::move(appName)), soundFont_(std::move(soundFont)) {}

SdlSoundOutput::~SdlSoundOutput() {
    close();
}

bool SdlSoundOutput::open() {
    if (open_)
        return true;
    SdlSoundOutput* expected = nullptr;
    if (!activeOutput.compare_exchange_strong(expected, this))
        return false;
    if (!openMixer()) {
        activeOutput = nullptr;
        return false;
    }
    open_ = true;
    Mix_AllocateChannels(kSoundChannelCount);
    Mix_ChannelFinished(&SdlSoundOutput::onChannelFinished);
    if (!soundFont_.isEmpty())
        Mix_SetSoundFonts(QFile::encodeName(soundFont_).constData());
    return true;
}

// The device SDL picks first; without one, the dummy driver, which mixes in real time and plays
// nothing. SDL does not fall back to it by itself.
bool SdlSoundOutput::openMixer() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Qt handles the signals
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, appName_.toUtf8().constData());
    const auto tryOpen = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
    if (tryOpen())
        return true;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = tryOpen();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened)
        Mix_Quit();
    return opened;
}

void SdlSoundOutput::close() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (Chunk& chunk : chunks_)
        chunk.reset();
    midiCache_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    activeOutput = nullptr;
}

QString SdlSoundOutput::driverName() const {
    if (!open_)
        return {};
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? QString::fromUtf8(name) : QString();
}

bool SdlSoundOutput::load(int channel, const QString& path, SoundKind kind) {
    if (!valid(channel))
        return false;
    unload(channel);
    if (!open_)
        return false;
    chunks_[static_cast<std::size_t>(channel)] = decode(path, kind);
    return chunks_[static_cast<std::size_t>(channel)] != nullptr;
}

SdlSoundOutput::Chunk SdlSoundOutput::decode(const QString& path, SoundKind kind) {
    // A FIFO would hold the user-interface thread in its open, a device never end.
    if (!FileReplace::isRegularFile(path))
        return nullptr;
    if (kind == SoundKind::Midi)
        return decodeMidi(path);
    // The mixer tells WAV from MP3 by their content.
    Mix_Chunk* chunk = loadChunk(path);
    if (chunk)
        return Chunk(chunk, &Mix_FreeChunk);
    return decodeWithSndfile(path);
}

// For what the mixer does not decode itself, such as GSM 6.10 in a WAV file.
SdlSoundOutput::Chunk SdlSoundOutput::decodeWithSndfile(const QString& path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open(QFile::encodeName(path).constData(), SFM_READ, &info), &sf_close);
    if (!file || info.channels < 1 || info.frames <= 0 || info.frames > INT_MAX / info.channels)
        return nullptr;
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t frames = sf_readf_short(file.get(), pcm.data(), info.frames);
    if (frames <= 0)
        return nullptr;
    pcm.resize(static_cast<std::size_t>(frames * info.channels));
    return convert(pcm, info.channels, info.samplerate);
}

// Interleaved 16-bit samples into a chunk in the mixer's rate and layout, the conversion the mixer
// uses for what it reads (SDL_AudioStream of this SDL version loses samples when it resamples a
// whole sound at once).
SdlSoundOutput::Chunk SdlSoundOutput::convert(std::span<const std::int16_t> samples, int channels, int rate) {
    int mixRate = 0;
    Uint16 mixFormat = 0;
    int mixChannels = 0;
    if (samples.empty() || channels < 1 || channels > 255 || rate <= 0 ||
        Mix_QuerySpec(&mixRate, &mixFormat, &mixChannels) == 0)
        return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, mixFormat,
                          static_cast<Uint8>(mixChannels), mixRate) < 0)
        return nullptr;
    // The conversion runs in place, in a buffer len_mult times the length it starts with.
    const std::size_t multiple = static_cast<std::size_t>(std::max(cvt.len_mult, 1));
    const std::size_t bytes = samples.size_bytes();
    if (bytes > static_cast<std::size_t>(INT_MAX) / multiple)
        return nullptr;
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes * multiple));
    if (!buffer)
        return nullptr;
    std::memcpy(buffer, samples.data(), bytes);
    cvt.buf = buffer;
    cvt.len = static_cast<int>(bytes);
    Mix_Chunk* chunk = nullptr;
    if (SDL_ConvertAudio(&cvt) == 0 && cvt.len_cvt > 0)
        chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.len_cvt));
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1; // the chunk owns the buffer: Mix_FreeChunk releases it with SDL_free
    return Chunk(chunk, &Mix_FreeChunk);
}

SdlSoundOutput::Chunk SdlSoundOutput::decodeMidi(const QString& path) {
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath();
    const auto cached = midiCache_.find(key);
    if (cached != midiCache_.end() && cached->second.size == info.size() &&
        cached->second.modified == info.lastModified())
        return cached->second.chunk;
    Mix_Chunk* raw = loadChunk(path);
    if (!raw) {
        midiCache_.erase(key);
        return nullptr;
    }
    Chunk chunk(raw, &Mix_FreeChunk);
    trimSilentTail(*chunk);
    midiCache_[key] = CachedMidi{info.size(), info.lastModified(), chunk};
    return chunk;
}

void SdlSoundOutput::trimSilentTail(Mix_Chunk& chunk) const {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS)
        return;
    const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(chunk.abuf),
                                                chunk.alen / sizeof(std::int16_t));
    chunk.alen =
        static_cast<Uint32>(audibleLength(samples, channels, kSilenceThreshold) * sizeof(std::int16_t));
}

bool SdlSoundOutput::loadPcm(int channel, std::span<const std::int16_t> samples, int channels, int rate) {
    if (!valid(channel))
        return false;
    unload(channel);
    if (!open_)
        return false;
    chunks_[static_cast<std::size_t>(channel)] = convert(samples, channels, rate);
    return chunks_[static_cast<std::size_t>(channel)] != nullptr;
}

void SdlSoundOutput::unload(int channel) {
    if (!valid(channel) || !open_)
        return;
    Mix_HaltChannel(channel);
    chunks_[static_cast<std::size_t>(channel)].reset();
}

quint64 SdlSoundOutput::play(int channel) {
    if (!valid(channel) || !open_)
        return 0;
    Mix_Chunk* chunk = chunks_[static_cast<std::size_t>(channel)].get();
    if (!chunk)
        return 0;
    // Halted first, so that the end of the play before is reported with its own serial.
    Mix_HaltChannel(channel);
    const quint64 serial = ++lastSerial_;
    serials_[static_cast<std::size_t>(channel)] = serial;
    if (Mix_PlayChannel(channel, chunk, 0) < 0)
        return 0;
    return serial;
}

void SdlSoundOutput::halt(int channel) {
    if (valid(channel) && open_)
        Mix_HaltChannel(channel);
}

bool SdlSoundOutput::isPlaying(int channel) const {
    return valid(channel) && open_ && Mix_Playing(channel) != 0;
}

void SdlSoundOutput::setFinishedHandler(FinishedHandler handler) {
    handler_ = std::move(handler);
}

// On SDL's audio thread, or on ours inside a halt.
void SdlSoundOutput::onChannelFinished(int channel) {
    SdlSoundOutput* self = activeOutput.load();
    if (!self || !valid(channel))
        return;
    const quint64 serial = self->serials_[static_cast<std::size_t>(channel)].load();
    QMetaObject::invokeMethod(
        &self->context_,
        [self, channel, serial] {
            if (self->handler_)
                self->handler_(channel, serial);
        },
        Qt::QueuedConnection);
}
