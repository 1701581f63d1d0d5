/*
 * Turns announcements into kana with one of two engines, picked once in the constructor and kept
 * for the object's life.
 */
#include "Pronouncer.h"

#include "sound/KanaReading.h"
#include "sound/OpenJTalkSynthesiser.h"

#include <QDir>

// Exactly one of openJTalk_ and kana_ is set afterwards; pronounce() relies on that when it tests
// openJTalk_ alone.
Pronouncer::Pronouncer(const QString& programFolder) {
    auto openJTalk = std::make_unique<OpenJTalkSynthesiser>(OpenJTalkFiles::find(programFolder));
    if (openJTalk->create(missing_))
        openJTalk_ = std::move(openJTalk);
    else
        kana_ = std::make_unique<KanaReading>();
}

// Defined here because unique_ptr needs both engine types complete, and the header only declares
// them.
Pronouncer::~Pronouncer() = default;

QString Pronouncer::voice() const {
    return openJTalk_ ? QStringLiteral("Open JTalk (") + openJTalk_->files().dictionary + u')'
                      : QStringLiteral("espeak-ng (Open JTalk: ") + missing_ + u')';
}

QString Pronouncer::pronounce(const QString& announcement) const {
    return openJTalk_ ? openJTalk_->pronunciation(announcement) : kana_->toKana(announcement);
}

// Falls back to toolFolder unless the build folder holds jtalk-dic or voice.
QString Pronouncer::programFolder(const QString& toolFolder) {
    const QDir build(QDir(toolFolder).filePath(QStringLiteral(PROGRAM_BUILD_RELATIVE)));
    return build.exists(QStringLiteral("jtalk-dic")) || build.exists(QStringLiteral("voice"))
               ? build.absolutePath()
               : toolFolder;
}
