/*
 * Speaks text of mixed scripts as one stretch of sound. synthesise() splits the text into runs,
 * has voiceFor() pick a voice for each, collects the results with the pause due before them, and
 * then joins them in a single sample format. create() comes first, since it decides whether the
 * English voice takes part; spokenKana() splits the text the same way but only reports what is
 * read.
 */
#include "MixedScriptSynthesiser.h"

#include "SpokenText.h"

#include <QCoreApplication>
#include <SDL.h>
#include <algorithm>

namespace {

// The samples at another rate and channel count, through SDL's own converter; empty on failure.
std::vector<std::int16_t> convert(const SpeechPcm& pcm, int channels, int rate) {
    if (pcm.channels == channels && pcm.rate == rate)
        return pcm.samples;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.rate,
                                                 AUDIO_S16SYS, static_cast<Uint8>(channels), rate);
    if (!stream)
        return {};
    std::vector<std::int16_t> out;
    if (SDL_AudioStreamPut(stream, pcm.samples.data(),
                           static_cast<int>(pcm.samples.size() * sizeof(std::int16_t))) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        // The flush above pushes out the samples the converter still holds back; only after it
        // does the available size cover the whole tail.
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(std::int16_t));
        const int got =
            SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(std::int16_t)));
        // Trimmed to what was really delivered; an error returns a negative count and leaves the
        // result empty.
        out.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(std::int16_t) : 0);
    }
    SDL_FreeAudioStream(stream);
    return out;
}

} // namespace

bool MixedScriptSynthesiser::create(QString& missing) {
    if (!japanese_->create(missing))
        return false;
    // Cleared first so that a repeated create() does not keep the outcome of an earlier one.
    englishReady_ = false;
    englishMissing_.clear();
    QString englishMissing;
    // Only the Japanese voice is required. A missing English one still lets create() succeed, and
    // the reason is kept for limitation() to report.
    if (english_ && english_->create(englishMissing))
        englishReady_ = true;
    else
        englishMissing_ = QCoreApplication::translate("MixedScriptSynthesiser", "英語の音声なし（%1）")
                              .arg(english_ ? englishMissing : QStringLiteral("Flite"));
    return true;
}

SpeechSynthesiser* MixedScriptSynthesiser::voiceFor(ScriptRuns::Script script) {
    if (script == ScriptRuns::Script::Japanese)
        return japanese_.get();
    // The flag is tested rather than the pointer, because an English voice may be present and
    // still have failed to start.
    return englishReady_ ? english_ : nullptr;
}

SpeechPcm MixedScriptSynthesiser::synthesise(const QString& text, const SpeechSettings& settings,
                                             const std::atomic<bool>& cancelled) {
    const std::vector<ScriptRuns::Run> runs = ScriptRuns::split(text);
    if (runs.size() == 1 && runs.front().script == ScriptRuns::Script::Japanese)
        return japanese_->synthesise(text, settings, cancelled);
    struct Part {
        ScriptRuns::Script script;
        SpeechPcm pcm;
        int pauseMs = 0; // before it
    };
    std::vector<Part> parts;
    int pauseMs = 0;
    for (const ScriptRuns::Run& run : runs) {
        if (cancelled.load())
            return {};
        SpeechSynthesiser* voice = voiceFor(run.script);
        if (!voice)
            continue;
        // A run the voice cannot say is passed over; the others still speak.
        SpeechPcm pcm = voice->synthesise(run.text, settings, cancelled);
        if (pcm.empty())
            continue;
        // The pause comes from the last run that produced sound, so skipped runs add none, and the
        // first part starts without silence.
        parts.push_back({run.script, std::move(pcm), parts.empty() ? 0 : pauseMs});
        pauseMs = pauseAfter(run.text, settings.rate);
    }
    if (parts.empty())
        return {};
    // Everything in the Japanese voice's format, which the speech channel was made for.
    const auto japanese = std::find_if(
        parts.begin(), parts.end(), [](const Part& p) { return p.script == ScriptRuns::Script::Japanese; });
    // The first Japanese part sets the format even when an English one precedes it; with no
    // Japanese part, the first part does. The reference points into parts, which must not grow
    // from here on.
    const SpeechPcm& format = (japanese == parts.end() ? parts.front() : *japanese).pcm;
    SpeechPcm joined;
    joined.rate = format.rate;
    joined.channels = format.channels;
    for (const Part& part : parts) {
        // Whole frames are computed before multiplying by the channels, so a pause never ends
        // mid-frame: 15 ms at 22050 Hz is 330 frames, 660 stereo samples. Multiplying by the
        // channels first would give 661 and shift left and right for all that follows.
        const auto pause = static_cast<std::size_t>(joined.rate) * static_cast<std::size_t>(part.pauseMs) /
                           1000 * static_cast<std::size_t>(joined.channels);
        joined.samples.insert(joined.samples.end(), pause, 0);
        const std::vector<std::int16_t> samples = convert(part.pcm, joined.channels, joined.rate);
        joined.samples.insert(joined.samples.end(), samples.begin(), samples.end());
    }
    return joined;
}

int MixedScriptSynthesiser::pauseAfter(const QString& run, int rate) {
    // An empty run yields a null character, which matches no mark and so gets the clause pause.
    const QChar last = run.isEmpty() ? QChar() : run.back();
    const bool sentence = QStringView(u"。．！？.!?").contains(last);
    return SpokenText::pauseAtRate(sentence ? SpokenText::kSentencePauseMs : SpokenText::kClausePauseMs,
                                   rate);
}

QString MixedScriptSynthesiser::spokenKana(const QString& text) {
    const std::vector<ScriptRuns::Run> runs = ScriptRuns::split(text);
    if (runs.size() == 1 && runs.front().script == ScriptRuns::Script::Japanese)
        return japanese_->spokenKana(text);
    QStringList spoken;
    // Latin runs appear as written, since only the Japanese voice turns text into kana.
    for (const ScriptRuns::Run& run : runs)
        spoken << (run.script == ScriptRuns::Script::Japanese ? japanese_->spokenKana(run.text) : run.text);
    return spoken.join(u' ');
}
