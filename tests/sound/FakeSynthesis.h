#pragma once

#include "sound/SpeechSynthesiser.h"
#include "sound/SynthesisRunner.h"

#include <QStringList>
#include <set>
#include <vector>

// A synthesiser whose samples tell the text: one sample per character, at 1000 Hz. Texts in
// failing give nothing, as an engine that fails on them.
class FakeSynthesiser final : public SpeechSynthesiser {
public:
    explicit FakeSynthesiser(QString name = QStringLiteral("fake"), QString missing = {})
        : name_(std::move(name)), missing_(std::move(missing)) {}

    std::set<QString> failing;
    QStringList synthesised;       // text@rate, in the order synthesised
    std::size_t silenceBefore = 0; // zero samples before the speech, as a real voice has

    bool create(QString& missing) override {
        missing = missing_;
        return missing_.isEmpty();
    }
    SpeechPcm synthesise(const QString& text, const SpeechSettings& settings,
                         const std::atomic<bool>& cancelled) override {
        synthesised << QStringLiteral("%1@%2").arg(text).arg(settings.rate);
        if (cancelled.load() || failing.count(text))
            return {};
        std::vector<std::int16_t> samples(silenceBefore, 0);
        samples.resize(silenceBefore + static_cast<std::size_t>(text.size()), 1000);
        return SpeechPcm{std::move(samples), 1, 1000};
    }
    QString name() const override { return name_; }

private:
    QString name_;
    QString missing_;
};

// Jobs wait until the test finishes them: no thread and no real time.
class ManualSynthesisRunner final : public SynthesisRunner {
public:
    struct Job {
        Work work;
        Done done;
        bool urgent = false;
    };
    std::vector<Job> jobs;

    void run(Work work, Done done, bool urgent) override {
        jobs.push_back({std::move(work), std::move(done), urgent});
    }
    // Runs job i (in the order started) to its end and hands its result back.
    void finish(std::size_t i) {
        Job job = std::move(jobs.at(i));
        jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(i));
        job.done(job.work());
    }
    void finishAll() {
        while (!jobs.empty())
            finish(0);
    }
};

// Runs each job at once, on the calling thread: a real engine without threads in tests.
class InlineSynthesisRunner final : public SynthesisRunner {
public:
    void run(Work work, Done done, bool) override { done(work()); }
};
