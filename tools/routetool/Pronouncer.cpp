/*
 * Turns an announcement into the text its voices are handed. The constructor settles on one
 * Japanese reader for the object's lifetime; pronounce() splits a line by script, sends Japanese
 * runs through japaneseKana() in the pieces runsOf() cuts, and passes the others through
 * FliteSynthesiser::speakable().
 */
#include "Pronouncer.h"

#include "sound/FliteSynthesiser.h"
#include "sound/KanaReading.h"
#include "sound/OpenJTalkSynthesiser.h"
#include "core/ScriptRuns.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

Pronouncer::Pronouncer(const QString& programFolder) {
    auto openJTalk = std::make_unique<OpenJTalkSynthesiser>(OpenJTalkFiles::find(programFolder));
    // From here on exactly one of openJTalk_ and kana_ is set, which is why japaneseKana() can use
    // kana_ without a check.
    if (openJTalk->create(missing_))
        openJTalk_ = std::move(openJTalk);
    else
        kana_ = std::make_unique<KanaReading>();
}

// Defined here, where both forward-declared classes are complete: unique_ptr needs that to delete
// them.
Pronouncer::~Pronouncer() = default;

QString Pronouncer::voice() const {
    return openJTalk_
               ? QCoreApplication::translate("RouteTool", "voice: Open JTalk (dictionary %1)")
                     .arg(openJTalk_->files().dictionary)
               : QCoreApplication::translate("RouteTool", "voice: espeak-ng (Open JTalk: %1)").arg(missing_);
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
        // If the 180th of 450 characters is a comma, the search goes down from a cut at 200, stops
        // at 180 and leaves the comma with the first run. With no break among characters 101 to
        // 200 the cut stays at 200.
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

QString Pronouncer::japaneseKana(const QString& text) const {
    QString kana;
    for (const QString& run : runsOf(text))
        kana += openJTalk_ ? openJTalk_->pronunciation(run) : kana_->toKana(run);
    return kana;
}

// A line of one voice is its reading alone; a line of two shows each run after its voice's name,
// the English run as that voice is handed it.
QString Pronouncer::pronounce(const QString& announcement) const {
    const std::vector<ScriptRuns::Run> runs = ScriptRuns::split(announcement);
    // Only a lone Japanese run goes without a voice's name; a line that is one English run still
    // takes the loop below.
    if (runs.size() == 1 && runs.front().script == ScriptRuns::Script::Japanese)
        return japaneseKana(announcement);
    const QString japanese = openJTalk_ ? QStringLiteral("Open JTalk") : QStringLiteral("espeak-ng");
    QStringList shown;
    for (const ScriptRuns::Run& run : runs) {
        if (run.script == ScriptRuns::Script::Japanese) {
            // A run with nothing to speak is left out together with its label, so a wholly
            // unspeakable line of several runs gives an empty string.
            const QString kana = japaneseKana(run.text);
            if (!kana.isEmpty())
                shown << u'[' + japanese + QStringLiteral("] ") + kana;
        } else {
            const QString text = FliteSynthesiser::speakable(run.text);
            if (!text.isEmpty())
                shown << u'[' + english_.name() + QStringLiteral("] ") + text;
        }
    }
    return shown.join(u' ');
}

QString Pronouncer::programFolder(const QString& toolFolder) {
    // Resolved against the tool's folder, not the working directory; either of the two entries is
    // enough to choose the build folder.
    const QDir build(QDir(toolFolder).filePath(QStringLiteral(PROGRAM_BUILD_RELATIVE)));
    return build.exists(QStringLiteral("jtalk-dic")) || build.exists(QStringLiteral("voice"))
               ? build.absolutePath()
               : toolFolder;
}
