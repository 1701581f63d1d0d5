#pragma once

#include "OpenJTalkFiles.h"
#include "SpeechSynthesiser.h"

#include <QStringList>

// Speech on the open_jtalk program (Debian ships no library): each text goes through a file in
// a temporary folder of its own, never through a shell, and the WAV it writes is read back with
// libsndfile. Any number of syntheses may run at once, one process each.
class OpenJTalkSynthesiser final : public SpeechSynthesiser {
public:
    explicit OpenJTalkSynthesiser(OpenJTalkFiles files) : files_(std::move(files)) {}

    bool create(QString& missing) override;
    SpeechPcm synthesise(const QString& text, const SpeechSettings& settings,
                         const std::atomic<bool>& cancelled) override;
    QString name() const override { return QStringLiteral("Open JTalk"); }

    // The phonemes Open JTalk's text analysis gives the text ("pau" for a pause, "sil" at both
    // ends), read from its full-context labels; empty when it fails.
    QStringList phonemes(const QString& text) const;

    // open_jtalk reads one line of at most 1023 bytes: a longer text goes in pieces of at most
    // kPieceBytes of UTF-8, cut after a "。" (else a "、", else anywhere) where it can be.
    static QStringList pieces(const QString& text);
    static constexpr qsizetype kPieceBytes = 1000;

    // The options for the dialog's positions: speed -r, additional half-tones -fm, volume -g (dB).
    static QStringList options(const SpeechSettings& settings);

    const OpenJTalkFiles& files() const { return files_; }

    // One synthesis never takes this long; a hung process is killed.
    static constexpr int kTimeoutMs = 30000;

private:
    bool run(const QString& text, const QStringList& extra, const std::atomic<bool>& cancelled,
             const QString& folder) const;

    OpenJTalkFiles files_;
};
