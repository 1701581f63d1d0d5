#include "Pronouncer.h"

#include "sound/KanaReading.h"
#include "sound/OpenJTalkSynthesiser.h"

#include <QCoreApplication>
#include <QDir>

Pronouncer::Pronouncer(const QString& programFolder) {
    auto openJTalk = std::make_unique<OpenJTalkSynthesiser>(OpenJTalkFiles::find(programFolder));
    if (openJTalk->create(missing_))
        openJTalk_ = std::move(openJTalk);
    else
        kana_ = std::make_unique<KanaReading>();
}

Pronouncer::~Pronouncer() = default;

QString Pronouncer::voice() const {
    return openJTalk_
               ? QCoreApplication::translate("RouteTool", "voice: Open JTalk (dictionary %1)")
                     .arg(openJTalk_->files().dictionary)
               : QCoreApplication::translate("RouteTool", "voice: espeak-ng (Open JTalk: %1)").arg(missing_);
}

QString Pronouncer::pronounce(const QString& announcement) const {
    return openJTalk_ ? openJTalk_->pronunciation(announcement) : kana_->toKana(announcement);
}

QString Pronouncer::programFolder(const QString& toolFolder) {
    const QDir build(QDir(toolFolder).filePath(QStringLiteral(PROGRAM_BUILD_RELATIVE)));
    return build.exists(QStringLiteral("jtalk-dic")) || build.exists(QStringLiteral("voice"))
               ? build.absolutePath()
               : toolFolder;
}
