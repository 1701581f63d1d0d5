/*
 * Turns announcement texts into samples in the background and plays them on the speech channel.
 * speak() cleans the text, makes a key of it and the adjustment, and plays at once on a cache hit;
 * otherwise it notes the key in wanted_ and sees that a job runs. finishJob() caches each result
 * and plays it only if its key is still the wanted one. prepare() fills the same cache ahead of
 * need. create() must have chosen a synthesiser first, and the job table, cache and wanted key
 * have no lock.
 */
#include "CachedSpeechEngine.h"

#include "SilentTail.h"
#include "SoundOutput.h"
#include "SynthesisRunner.h"
#include "platform/ModalDialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

namespace {

// Open JTalk's silence is noise of up to about 60 (of 32767); its speech starts well above.
constexpr int kLeadThreshold = 100;
constexpr int kLeadInMs = 20; // kept before the first sound, so that it does not start with a click

// The pause a synthesiser puts before the speech, down to a short lead-in.
void trimLead(SpeechPcm& pcm) {
    if (pcm.empty())
        return;
    const std::size_t lead = silentLead(pcm.samples, pcm.channels, kLeadThreshold);
    // Divided before the channels are multiplied in, so that whole frames are kept: 22050 Hz
    // stereo gives 441 frames, 882 samples.
    const auto keep =
        static_cast<std::size_t>(pcm.rate) * kLeadInMs / 1000 * static_cast<std::size_t>(pcm.channels);
    if (lead > keep)
        pcm.samples.erase(pcm.samples.begin(),
                          pcm.samples.begin() + static_cast<std::ptrdiff_t>(lead - keep));
}

} // namespace

CachedSpeechEngine::CachedSpeechEngine(SoundOutput& output, ModalDialogs& dialogs,
                                       std::unique_ptr<SynthesisRunner> runner, SpeechSynthesiser& preferred,
                                       SpeechSynthesiser* fallback)
    : output_(output), dialogs_(dialogs), preferred_(preferred), fallback_(fallback),
      runner_(std::move(runner)) {}

CachedSpeechEngine::~CachedSpeechEngine() {
    release();
    runner_.reset(); // waits for what is still running; its results are dropped
}

bool CachedSpeechEngine::create() {
    // After a failure active_ stays null, so a later call tries both synthesisers again.
    if (active_)
        return true;
    QString missing;
    if (preferred_.create(missing)) {
        active_ = &preferred_;
        description_ = QCoreApplication::translate("CachedSpeechEngine", "音声: %1").arg(preferred_.name());
        return true;
    }
    QString fallbackMissing;
    if (fallback_ && fallback_->create(fallbackMissing)) {
        active_ = fallback_;
        description_ = QCoreApplication::translate("CachedSpeechEngine", "音声: %1（%2: %3）")
                           .arg(fallback_->name(), preferred_.name(), missing);
    } else {
        description_ = QCoreApplication::translate("CachedSpeechEngine", "音声なし（%1: %2）")
                           .arg(preferred_.name(), missing);
    }
    qWarning().noquote() << description_;
    return active_ != nullptr;
}

void CachedSpeechEngine::release() {
    if (!active_)
        return;
    // Both lists are emptied first, so that cancelUnneeded() finds no job needed and sets the
    // cancel flag of each one.
    wanted_.clear();
    ahead_.clear();
    cancelUnneeded();
    jobs_.clear();
    cache_.clear();
    output_.unload(kSpeechChannel);
    active_ = nullptr;
}

// Line breaks and control characters would end the text early in some engines; a lone surrogate
// cannot be encoded for any. Such a text is not spoken at all.
QString CachedSpeechEngine::speakable(const QString& text) {
    if (!text.isValidUtf16())
        return {};
    QString clean;
    clean.reserve(text.size());
    // Replaced one for one, so that words on two lines stay apart; a text of nothing but control
    // characters trims to empty, which speak() refuses.
    for (const QChar c : text)
        clean += c.category() == QChar::Other_Control ? QChar(u' ') : c;
    return clean.trimmed();
}

QString CachedSpeechEngine::keyOf(const QString& text) const {
    // The adjustment is part of the key, so samples made at another rate, pitch or volume are not
    // found after a change. The text comes last and may itself contain the separators.
    return QStringLiteral("%1/%2/%3|").arg(settings_.rate).arg(settings_.pitch).arg(settings_.volume) + text;
}

bool CachedSpeechEngine::isCached(const QString& text) const {
    const QString key = keyOf(speakable(text));
    return std::any_of(cache_.begin(), cache_.end(), [&](const auto& entry) { return entry.first == key; });
}

CachedSpeechEngine::Pcm CachedSpeechEngine::cached(const QString& key) {
    const auto it =
        std::find_if(cache_.begin(), cache_.end(), [&](const auto& entry) { return entry.first == key; });
    if (it == cache_.end())
        return nullptr;
    // A hit moves to the front without copying the samples, which makes the back of the list the
    // least recently used entry.
    cache_.splice(cache_.begin(), cache_, it);
    return cache_.front().second;
}

void CachedSpeechEngine::remember(const QString& key, Pcm pcm) {
    if (cached(key))
        return;
    cache_.emplace_front(key, std::move(pcm));
    // The ninth entry pushes out the one unused for longest; a caller still holding its shared
    // pointer keeps those samples alive.
    if (cache_.size() > kCacheSize)
        cache_.pop_back();
}

bool CachedSpeechEngine::speak(const QString& text) {
    const QString clean = speakable(text);
    if (!active_ || clean.isEmpty())
        return false;
    const QString key = keyOf(clean);
    // Cleared before the cancelling, so that the job of the text asked for before is dropped
    // unless it was also prepared.
    wanted_.clear();
    cancelUnneeded();
    if (const Pcm pcm = cached(key))
        return play(*pcm);
    wanted_ = key;
    // A job that prepare() already started is taken over: with wanted_ set, finishJob() plays its
    // result.
    if (!jobs_.count(key))
        startJob(clean, key, true);
    return true;
}

void CachedSpeechEngine::stop() {
    wanted_.clear();
    cancelUnneeded();
    if (active_)
        output_.halt(kSpeechChannel);
}

void CachedSpeechEngine::prepare(const QStringList& texts) {
    if (!active_)
        return;
    ahead_.clear();
    for (const QString& text : texts) {
        const QString clean = speakable(text);
        if (!clean.isEmpty())
            ahead_ << clean;
    }
    cancelUnneeded();
    for (const QString& text : std::as_const(ahead_)) {
        const QString key = keyOf(text);
        // The cache lookup also moves a prepared text to the front, so it is not the next to be
        // evicted.
        if (!jobs_.count(key) && !cached(key))
            startJob(text, key, false);
    }
}

void CachedSpeechEngine::startJob(const QString& text, const QString& key, bool urgent) {
    // The id tells apart two jobs of one key: if job 4 is cancelled and the key starts again as
    // job 5, a late result of 4 no longer matches.
    Job job{++lastJob_, std::make_shared<std::atomic<bool>>(false)};
    jobs_[key] = job;
    SpeechSynthesiser* synthesiser = active_;
    // The work captures copies of the text and settings and shares the cancel flag, so it can go
    // on after its entry has left jobs_. The second callback changes the engine's unlocked state,
    // so it must run on the thread that uses the engine.
    runner_->run(
        [synthesiser, text, settings = settings_, cancelled = job.cancelled] {
            SpeechPcm pcm = synthesiser->synthesise(text, settings, *cancelled);
            trimLead(pcm);
            return pcm;
        },
        [this, key, id = job.id](SpeechPcm pcm) { finishJob(key, id, std::move(pcm)); }, urgent);
}

void CachedSpeechEngine::finishJob(const QString& key, quint64 id, SpeechPcm pcm) {
    const auto job = jobs_.find(key);
    if (job == jobs_.end() || job->second.id != id)
        return; // cancelled, or released meanwhile
    jobs_.erase(job);
    if (pcm.empty())
        return; // the engine failed on this text: skipped silently
    auto shared = std::make_shared<const SpeechPcm>(std::move(pcm));
    remember(key, shared);
    if (key == wanted_) {
        wanted_.clear();
        play(*shared);
    }
}

// A job is needed while its text is waited for or was prepared with the current adjustment.
void CachedSpeechEngine::cancelUnneeded() {
    QStringList needed;
    if (!wanted_.isEmpty())
        needed << wanted_;
    for (const QString& text : std::as_const(ahead_))
        needed << keyOf(text);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        // The needed keys are built with the current settings, so jobs prepared under an older
        // adjustment fall out here.
        if (needed.contains(it->first)) {
            ++it;
            continue;
        }
        // The flag tells the worker to give up; erasing the entry makes finishJob() ignore
        // whatever it still delivers.
        it->second.cancelled->store(true);
        it = jobs_.erase(it);
    }
}

bool CachedSpeechEngine::play(const SpeechPcm& pcm) {
    if (!output_.open())
        return false;
    if (!output_.loadPcm(kSpeechChannel, pcm.samples, pcm.channels, pcm.rate))
        return false;
    return output_.play(kSpeechChannel) != 0;
}

void CachedSpeechEngine::showAdjustDialog(QWidget* owner, const QString& title) {
    SpeechAdjustDialog dialog(settings_, title, owner);
    if (dialogs_.exec(dialog) != QDialog::Accepted)
        return;
    settings_ = dialog.settings();
    // The prepared texts are wanted in the new adjustment now.
    const QStringList ahead = ahead_;
    // Given ahead_ itself, prepare() would clear the list it is about to read, hence the copy.
    prepare(ahead);
}

bool CachedSpeechEngine::speaking() const {
    // True already while a text waits for its synthesis, before any sound is heard.
    return !wanted_.isEmpty() || output_.isPlaying(kSpeechChannel);
}
