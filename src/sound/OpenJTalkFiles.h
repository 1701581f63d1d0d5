#pragma once

#include <QString>
#include <QStringList>

// Where Open JTalk's parts are: the program, the dictionary folder and the HTS voice file.
// Looking for them needs none of the audio libraries.
struct OpenJTalkFiles {
    QString program;
    QString dictionary;
    QString voice;

    // What a video that holds the voice's speech credits, as its licence asks.
    static inline const QString kVoiceCredit =
        QStringLiteral("Voice: HTS voice NIT ATR503 M001, (c) 2003-2012 Nagoya Institute of Technology, "
                       "CC BY 3.0 (https://creativecommons.org/licenses/by/3.0/)");

    // The program on the PATH, Debian's dictionary, and the first voice file found: beside the
    // executable (a build tree), under the installed share folder, or from Debian's own package.
    static OpenJTalkFiles find(const QString& executableFolder);
    static QStringList voiceCandidates(const QString& executableFolder);
    // The dictionary compiled with the announcement words, beside the executable or installed, then
    // Debian's own, which misreads kana names.
    static QStringList dictionaryCandidates(const QString& executableFolder);

    // Whether Open JTalk can speak with these: false, with what is missing, when not.
    bool check(QString& missing) const;
};
