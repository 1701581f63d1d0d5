#pragma once

#include "SpeechAdjustDialog.h"
#include "SpeechEngine.h"
#include "SpeechSynthesiser.h"

#include <QObject>
#include <atomic>
#include <list>
#include <map>
#include <memory>

class ModalDialogs;
class SoundOutput;
class SynthesisRunner;

// The tape's speech engine: texts are synthesised by a runner off the user-interface thread and
// kept in a small cache keyed by text and adjustment, so that the announcement of the next 送り or
// 戻し, prepared in advance, starts at once. The samples play on the output's speech channel, so
// they mix with the sounds and stop at once.
//
// The newest speak() wins: a text whose synthesis ends after another was asked for, or after
// stop(), is kept in the cache but not spoken. Synthesis that nobody waits for and that was not
// prepared is cancelled.
//
// The preferred synthesiser is used when it can be created, else the fallback (logged once). Both
// outlive the engine: synthesis still running when it goes is waited for.
class CachedSpeechEngine final : public SpeechEngine {
public:
    CachedSpeechEngine(SoundOutput& output, ModalDialogs& dialogs, std::unique_ptr<SynthesisRunner> runner,
                       SpeechSynthesiser& preferred, SpeechSynthesiser* fallback = nullptr);
    ~CachedSpeechEngine() override;
    CachedSpeechEngine(const CachedSpeechEngine&) = delete;
    CachedSpeechEngine& operator=(const CachedSpeechEngine&) = delete;

    bool create() override;
    void release() override;
    bool speak(const QString& text) override;
    void stop() override;
    void showAdjustDialog(QWidget* owner, const QString& title) override;
    void prepare(const QStringList& texts) override;
    QString description() const override { return description_; }
    bool speaking() const override;
    QString limitation() const override { return active_ ? active_->limitation() : QString(); }
    QString spokenKana(const QString& text) override {
        return active_ ? active_->spokenKana(text) : QString();
    }

    const SpeechSettings& settings() const { return settings_; }
    // The synthesiser in use; null before create() or when neither could be created.
    const SpeechSynthesiser* synthesiser() const { return active_; }
    bool isCached(const QString& text) const;
    int runningJobs() const { return static_cast<int>(jobs_.size()); }

    static constexpr std::size_t kCacheSize = 8;

private:
    struct Job {
        quint64 id = 0;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    using Pcm = std::shared_ptr<const SpeechPcm>;

    QString keyOf(const QString& text) const;
    static QString speakable(const QString& text);
    Pcm cached(const QString& key);
    void remember(const QString& key, Pcm pcm);
    void startJob(const QString& text, const QString& key, bool urgent);
    void finishJob(const QString& key, quint64 id, SpeechPcm pcm);
    void cancelUnneeded();
    bool play(const SpeechPcm& pcm);

    SoundOutput& output_;
    ModalDialogs& dialogs_;
    SpeechSynthesiser& preferred_;
    SpeechSynthesiser* fallback_;
    SpeechSynthesiser* active_ = nullptr;
    QString description_;
    SpeechSettings settings_;
    QString wanted_;    // the key to speak once its synthesis ends; empty when none
    QStringList ahead_; // the texts last prepared
    std::map<QString, Job> jobs_;
    std::list<std::pair<QString, Pcm>> cache_; // most recently used first
    quint64 lastJob_ = 0;
    std::unique_ptr<SynthesisRunner> runner_; // last: goes first, before what its callbacks touch
};
