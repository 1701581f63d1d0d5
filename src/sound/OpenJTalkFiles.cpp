/*
 * Locates the program, dictionary and voice by trying candidate paths in order, then reports
 * whether they can be used. find fills in a dictionary and a voice path even when no candidate is
 * readable, which lets check name a concrete file as missing.
 */
#include "OpenJTalkFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kVoiceFile = QStringLiteral("nitech_jp_atr503_m001.htsvoice");
// From the Debian packages open-jtalk-mecab-naist-jdic and hts-voice-nitech-jp-atr503-m001.
const QString kDebianDictionary = QStringLiteral("/var/lib/mecab/dic/open-jtalk/naist-jdic");
// Built from kVoiceFile at start-up, so it must stay below it.
const QString kDebianVoice = QStringLiteral("/usr/share/hts-voice/nitech-jp-atr503-m001/") + kVoiceFile;

bool readable(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

} // namespace

// Order is preference: find takes the first readable file, and falls back to the front entry for
// its message.
QStringList OpenJTalkFiles::voiceCandidates(const QString& executableFolder) {
    const QDir dir(executableFolder);
    return {dir.filePath(QStringLiteral("voice/") + kVoiceFile),
            dir.filePath(QStringLiteral(VOICE_INSTALL_RELATIVE "/") + kVoiceFile), kDebianVoice};
}

QStringList OpenJTalkFiles::dictionaryCandidates(const QString& executableFolder) {
    const QDir dir(executableFolder);
    return {dir.filePath(QStringLiteral("jtalk-dic")),
            dir.filePath(QStringLiteral(JTALK_DICTIONARY_INSTALL_RELATIVE)), kDebianDictionary};
}

OpenJTalkFiles OpenJTalkFiles::find(const QString& executableFolder) {
    OpenJTalkFiles files;
    files.program = QStandardPaths::findExecutable(QStringLiteral("open_jtalk"));
    files.dictionary = kDebianDictionary;
    for (const QString& folder : dictionaryCandidates(executableFolder))
        if (readable(QDir(folder).filePath(QStringLiteral("sys.dic")))) {
            // The canonical path resolves links and ".." parts, so it no longer depends on the
            // current folder.
            files.dictionary = QFileInfo(folder).canonicalFilePath();
            break;
        }
    const QStringList voices = voiceCandidates(executableFolder);
    files.voice = voices.front();
    for (const QString& voice : voices)
        if (readable(voice)) {
            files.voice = QFileInfo(voice).canonicalFilePath();
            break;
        }
    return files;
}

// Stops at the first missing part, in the order program, dictionary, voice. An empty program means
// the PATH search found none, so the bare command name is reported.
bool OpenJTalkFiles::check(QString& missing) const {
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        missing = (program.isEmpty() ? QStringLiteral("open_jtalk") : program) +
                  QCoreApplication::translate("OpenJTalkFiles", " がありません");
        return false;
    }
    const QString systemDictionary = QDir(dictionary).filePath(QStringLiteral("sys.dic"));
    if (!readable(systemDictionary)) {
        missing = systemDictionary + QCoreApplication::translate("OpenJTalkFiles", " がありません");
        return false;
    }
    if (!readable(voice)) {
        missing = voice + QCoreApplication::translate("OpenJTalkFiles", " がありません");
        return false;
    }
    return true;
}
