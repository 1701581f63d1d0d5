#pragma once

#include "OpenJTalkFiles.h"
#include "SpeechSynthesiser.h"
#include "SpokenText.h"

#include <QStringList>
#include <memory>

class QDeadlineTimer;
class QProcess;

// Speech on the open_jtalk program (Debian ships no library): each text goes through a file in
// a temporary folder of its own, never through a shell, and the WAV it writes is read back with
// libsndfile. Any number of syntheses may run at once, one process each. The text is handed over
// with its readings in katakana (SpokenText), one sentence per run; the sentences are joined with
// the long pause and every pause inside one is set to the short pause, from the times of the
// engine's own labels.
class OpenJTalkSynthesiser final : public SpeechSynthesiser {
public:
    explicit OpenJTalkSynthesiser(OpenJTalkFiles files) : files_(std::move(files)) {}

    bool create(QString& missing) override;
    SpeechPcm synthesise(const QString& text, const SpeechSettings& settings,
                         const std::atomic<bool>& cancelled) override;
    QString name() const override { return QStringLiteral("Open JTalk"); }
    QString credit() const override { return OpenJTalkFiles::kVoiceCredit; }

    // The phonemes Open JTalk's text analysis gives the text ("pau" for a pause, "sil" at both
    // ends), read from its full-context labels; empty when it fails.
    QStringList phonemes(const QString& text) const;
    // The katakana the voice speaks for the text, from the engine's own analysis: "、" for a short
    // pause, "。" for a long one. Empty when it fails.
    QString pronunciation(const QString& text) const;
    QString spokenKana(const QString& text) override { return pronunciation(text); }

    // open_jtalk reads one line of at most 1023 bytes: a longer text goes in pieces of at most
    // kPieceBytes of UTF-8, cut after a "。" (else a "、", else anywhere) where it can be.
    static QStringList pieces(const QString& text);
    static constexpr qsizetype kPieceBytes = 1000;

    // The options for the dialog's positions: speed -r, additional half-tones -fm, volume -g (dB).
    static QStringList options(const SpeechSettings& settings);

    const OpenJTalkFiles& files() const { return files_; }

    // One synthesis never takes this long; a hung process is killed.
    static constexpr int kTimeoutMs = 30000;
    // Sentences synthesised at the same time, one process each.
    static constexpr qsizetype kRunsAtOnce = 4;

    // One label of the engine's output: times in units of 100 ns.
    struct Label {
        qint64 start = 0;
        qint64 end = 0;
        QString phoneme;
    };
    // The pieces the text is run in, each with the pause after it (ms).
    static QList<SpokenText::Part> runs(const QString& text);
    // Cuts the silences at both ends and sets every pause to pauseMs.
    static void shapePauses(SpeechPcm& pcm, const QList<Label>& labels, int pauseMs);

private:
    struct Trace {
        QString pronunciation;
        QList<Label> labels;
    };
    static Trace readTrace(const QString& path);
    bool trace(const QString& text, Trace& result) const;
    // open_jtalk on the text, written to the input file first; null when it cannot start.
    std::unique_ptr<QProcess> start(const QString& text, const QStringList& extra,
                                    const QString& input) const;
    static bool finish(QProcess& process, const std::atomic<bool>& cancelled, const QDeadlineTimer& deadline);
    static void stop(QProcess& process);
    bool run(const QString& text, const QStringList& extra, const std::atomic<bool>& cancelled,
             const QString& folder) const;

    OpenJTalkFiles files_;
};
