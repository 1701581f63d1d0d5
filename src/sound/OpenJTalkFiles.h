#pragma once

#include <QString>
#include <QStringList>

// Where Open JTalk's parts are: the program, the dictionary folder and the HTS voice file.
// Looking for them needs none of the audio libraries.
struct OpenJTalkFiles {
    QString program;
    QString dictionary;
    QString voice;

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
