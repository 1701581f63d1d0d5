#include "Pronouncer.h"

#include "sound/KanaReading.h"
#include "sound/OpenJTalkSynthesiser.h"

#include <QDir>

#include <algorithm>

Pronouncer::Pronouncer(const QString& programFolder) {
    auto openJTalk = std::make_unique<OpenJTalkSynthesiser>(OpenJTalkFiles::find(programFolder));
    if (openJTalk->create(missing_))
        openJTalk_ = std::move(openJTalk);
    else
        kana_ = std::make_unique<KanaReading>();
}

Pronouncer::~Pronouncer() = default;

QString Pronouncer::voice() const {
    return openJTalk_ ? QStringLiteral("Open JTalk (") + openJTalk_->files().dictionary + u')'
                      : QStringLiteral("espeak-ng (Open JTalk: ") + missing_ + u')';
}

namespace {

bool endsARun(QChar c) {
    return c.isSpace() || QStringView(u"、。，．,.!?！？・「」『』（）()").contains(c);
}

} // namespace

QStringList Pronouncer::runsOf(const QString& announcement) {
    QStringList runs;
    qsizetype start = 0;
    while (start < announcement.size()) {
        qsizetype end = std::min(start + kLongestRun, announcement.size());
        if (end < announcement.size()) {
            // Back to the last break in the second half of the run, if there is one.
            for (qsizetype i = end; i > start + kLongestRun / 2; --i) {
                if (endsARun(announcement.at(i - 1))) {
                    end = i;
                    break;
                }
            }
            if (announcement.at(end - 1).isHighSurrogate())
                --end; // never between the halves of one character
        }
        runs << announcement.mid(start, end - start);
        start = end;
    }
    return runs;
}

QString Pronouncer::pronounce(const QString& announcement) const {
    QString kana;
    for (const QString& run : runsOf(announcement))
        kana += openJTalk_ ? openJTalk_->pronunciation(run) : kana_->toKana(run);
    return kana;
}

QString Pronouncer::programFolder(const QString& toolFolder) {
    const QDir build(QDir(toolFolder).filePath(QStringLiteral(PROGRAM_BUILD_RELATIVE)));
    return build.exists(QStringLiteral("jtalk-dic")) || build.exists(QStringLiteral("voice"))
               ? build.absolutePath()
               : toolFolder;
}
