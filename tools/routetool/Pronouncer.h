#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "sound/FliteSynthesiser.h"

class OpenJTalkSynthesiser;
class KanaReading;

// What the program's voices speak for an announcement, in katakana: Open JTalk's own analysis
// with the program's dictionary and readings, or the kana espeak-ng is handed where Open JTalk
// cannot speak; English runs go to the English voice.
class Pronouncer {
public:
    // programFolder: where the program and its voice and dictionary are.
    explicit Pronouncer(const QString& programFolder);
    ~Pronouncer();
    Pronouncer(const Pronouncer&) = delete;
    Pronouncer& operator=(const Pronouncer&) = delete;

    // The line naming the voice, and what is missing for Open JTalk when it is espeak-ng.
    QString voice() const;
    // The katakana of the Japanese runs; a line with English runs names each run's voice.
    QString pronounce(const QString& announcement) const;

    // The synthesiser's work grows faster than its input: an announcement goes to it in runs of at
    // most this many characters, each cut after punctuation or a space where there is one.
    static constexpr qsizetype kLongestRun = 200;
    static QStringList runsOf(const QString& announcement);

    // The program's folder for a tool beside it, or in the build tree.
    static QString programFolder(const QString& toolFolder);

private:
    QString japaneseKana(const QString& text) const;

    std::unique_ptr<OpenJTalkSynthesiser> openJTalk_;
    std::unique_ptr<KanaReading> kana_;
    FliteSynthesiser english_;
    QString missing_;
};
