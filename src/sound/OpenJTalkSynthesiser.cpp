/*
 * Speaks text by running the open_jtalk program and exchanging files with it in a temporary
 * folder. synthesise cuts the text into runs, starts a batch of processes, then reads back a WAV
 * and a trace for each run, reshapes the pauses and joins the samples in text order. phonemes and
 * pronunciation use the same program through trace, but take its analysis instead of its sound.
 * Failures come back as empty results.
 */
#include "OpenJTalkSynthesiser.h"

#include "platform/StaleFiles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <sndfile.h>

namespace {

// Returns an empty SpeechPcm when the file cannot be opened or its frame count is zero or 2^28 and
// above, which bounds the allocation. libsndfile converts the samples to 16 bits.
SpeechPcm readWave(const QString& path) {
    SpeechPcm pcm;
    SF_INFO info{};
    const QByteArray name = QFile::encodeName(path);
    SNDFILE* file = sf_open(name.constData(), SFM_READ, &info);
    if (!file)
        return pcm;
    if (info.channels > 0 && info.frames > 0 && info.frames < sf_count_t(1) << 28) {
        pcm.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
        const sf_count_t got = sf_readf_short(file, pcm.samples.data(), info.frames);
        // A short read shrinks the buffer to the frames really delivered, and an error to none.
        pcm.samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0) * info.channels));
        pcm.channels = info.channels;
        pcm.rate = info.samplerate;
    }
    sf_close(file);
    return pcm;
}

} // namespace

bool OpenJTalkSynthesiser::create(QString& missing) {
    return files_.check(missing);
}

// The dialog keeps espeak-ng's scales: rate in words per minute (175 normal), pitch 0 .. 100 (50
// normal) and volume in percent. espeak-ng's Japanese voice measures 8 half-tones lower at pitch 0
// and 9.5 higher at 100, close to linear in half-tones on each side.
QStringList OpenJTalkSynthesiser::options(const SpeechSettings& settings) {
    // Rate 350 gives 2.000, twice the normal speed; the clamp holds extreme rates between a
    // quarter and four times.
    const double speed = std::clamp(settings.rate / 175.0, 0.25, 4.0);
    const int fromNormal = settings.pitch - 50;
    // Each side has its own slope: pitch 0 gives -8.00, 75 gives 25 * 9.5 / 50 = 4.75 and 100
    // gives 9.50.
    const double halfTones = fromNormal * (fromNormal < 0 ? 8.0 : 9.5) / 50.0;
    // Percent becomes decibels: 100 is 0 and 50 about -6.02. Zero has no finite logarithm, so -96
    // stands for silence.
    const double gain = settings.volume > 0 ? 20.0 * std::log10(settings.volume / 100.0) : -96.0;
    return {QStringLiteral("-r"),  QString::number(speed, 'f', 3),
            QStringLiteral("-fm"), QString::number(halfTones, 'f', 2),
            QStringLiteral("-g"),  QString::number(gain, 'f', 2)};
}

// Writes the text to input and starts one process on it. The caller owns the result; null means
// that the file could not be written or the program did not start.
std::unique_ptr<QProcess> OpenJTalkSynthesiser::start(const QString& text, const QStringList& extra,
                                                      const QString& input) const {
    {
        // The inner block closes the file, and so flushes it, before the process opens it.
        QFile file(input);
        const QByteArray utf8 = text.toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(utf8) != utf8.size())
            return nullptr;
    }
    auto process = std::make_unique<QProcess>();
    process->setProgram(files_.program);
    process->setArguments(
        QStringList{QStringLiteral("-x"), files_.dictionary, QStringLiteral("-m"), files_.voice} + extra +
        QStringList{input});
    // Results come back through the files named in extra, so both streams are discarded.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted())
        return nullptr;
    return process;
}

// True only for a normal exit with code 0 and no cancel, even one that arrives just as the process
// ends.
bool OpenJTalkSynthesiser::finish(QProcess& process, const std::atomic<bool>& cancelled,
                                  const QDeadlineTimer& deadline) {
    // Poll so that a cancel ends the process soon.
    while (!process.waitForFinished(20)) {
        // waitForFinished also returns false for a process that is not running, so without the
        // state test the loop would spin until the deadline.
        if (cancelled.load() || deadline.hasExpired() || process.state() == QProcess::NotRunning) {
            process.kill();
            // Waits after the kill so that the QProcess is not destroyed while its process still
            // runs.
            process.waitForFinished();
            return false;
        }
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && !cancelled.load();
}

void OpenJTalkSynthesiser::stop(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

// Runs a single process to its end with a time limit of its own; synthesise shares one limit
// across a batch instead.
bool OpenJTalkSynthesiser::run(const QString& text, const QStringList& extra,
                               const std::atomic<bool>& cancelled, const QString& folder) const {
    const std::unique_ptr<QProcess> process =
        start(text, extra, QDir(folder).filePath(QStringLiteral("text.txt")));
    return process && finish(*process, cancelled, QDeadlineTimer(kTimeoutMs));
}

// Cuts the text into trimmed, non-empty pieces of at most kPieceBytes bytes of UTF-8. That limit
// must be at least 4, the longest character, or end could stay at begin and the loop would not
// advance.
QStringList OpenJTalkSynthesiser::pieces(const QString& text) {
    QStringList result;
    const QString whole = text.trimmed();
    qsizetype begin = 0;
    while (begin < whole.size()) {
        // The longest run from begin that fits, then the last good place to cut within it.
        qsizetype end = begin;
        qsizetype bytes = 0;
        while (end < whole.size()) {
            const char16_t c = whole[end].unicode();
            // A surrogate pair is two QChars but one character of 4 bytes; it is counted and
            // stepped over whole so that no cut splits it.
            const bool pair = QChar::isHighSurrogate(c) && end + 1 < whole.size();
            const qsizetype more = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
            if (bytes + more > kPieceBytes)
                break;
            bytes += more;
            end += pair ? 2 : 1;
        }
        qsizetype cut = end;
        if (end < whole.size()) {
            // A 。 is preferred even when a 、 comes later: with 。 at 3, 、 at 8 and end at 10, the
            // cut falls at 4. Without either mark the piece is cut at end.
            for (const QChar mark : {QChar(u'。'), QChar(u'、')}) {
                const qsizetype at = whole.lastIndexOf(mark, end - 1);
                // lastIndexOf can find a mark in an earlier piece, which must not move the cut
                // back.
                if (at >= begin) {
                    cut = at + 1;
                    break;
                }
            }
        }
        const QString piece = whole.mid(begin, cut - begin).trimmed();
        if (!piece.isEmpty())
            result << piece;
        begin = cut;
    }
    return result;
}

// Gives the units that are spoken one process at a time, with the pause after each. A sentence cut
// into three pieces gets kClausePauseMs after the first two and its own pause after the third.
QList<SpokenText::Part> OpenJTalkSynthesiser::runs(const QString& text) {
    QList<SpokenText::Part> result;
    for (const SpokenText::Part& sentence : SpokenText::parts(SpokenText::forAnalysis(text), true)) {
        const QStringList cut = pieces(sentence.text);
        for (qsizetype i = 0; i < cut.size(); ++i)
            result.append({cut[i], i + 1 < cut.size() ? SpokenText::kClausePauseMs : sentence.pauseMs});
    }
    return result;
}

// Rebuilds the samples from the labels: silence at both ends is dropped, inner pauses become
// exactly pauseMs long, and the rest is copied. Without labels the sound stays as it is.
void OpenJTalkSynthesiser::shapePauses(SpeechPcm& pcm, const QList<Label>& labels, int pauseMs) {
    if (labels.isEmpty() || pcm.empty())
        return;
    const auto frames = static_cast<qint64>(pcm.samples.size()) / pcm.channels;
    const auto frameAt = [&](qint64 time) {
        // Label times count units of 100 ns, 10,000,000 to the second: 5,000,000 at 48000 Hz is
        // frame 24000. The clamp covers labels that reach past the end of the sound.
        return std::clamp<qint64>(time * pcm.rate / 10'000'000, 0, frames);
    };
    // Multiplying by the channels after the division keeps the count to whole frames, so
    // interleaved channels stay in step.
    const auto pauseSamples = static_cast<std::size_t>(qint64(pcm.rate) * pauseMs / 1000 * pcm.channels);
    std::vector<std::int16_t> shaped;
    shaped.reserve(pcm.samples.size());
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const Label& label = labels[i];
        // The silences around the run go because synthesise appends its own pause after it; a
        // "sil" in the middle is copied like sound.
        if (label.phoneme == QLatin1String("sil") && (i == 0 || i == labels.size() - 1))
            continue;
        if (label.phoneme == QLatin1String("pau")) {
            shaped.insert(shaped.end(), pauseSamples, 0);
            continue;
        }
        const auto from = pcm.samples.begin() + frameAt(label.start) * pcm.channels;
        const auto to = pcm.samples.begin() + frameAt(label.end) * pcm.channels;
        shaped.insert(shaped.end(), from, to);
    }
    pcm.samples = std::move(shaped);
}

// Parses the file written for -ot. An unreadable file gives an empty Trace, with which shapePauses
// leaves the sound unchanged.
OpenJTalkSynthesiser::Trace OpenJTalkSynthesiser::readTrace(const QString& path) {
    Trace result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // "[Text analysis result]": one word a line, surface and features, the pronunciation fourth
    // from the end (a surface may hold a comma). "[Output label]": start end p1^p2-p3+p4=p5/A:...,
    // p3 being the phoneme itself.
    enum class Section { Other, Words, Labels } section = Section::Other;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A bracketed heading switches the section, and an unknown one makes the lines below it be
        // ignored.
        if (line.startsWith(QLatin1Char('['))) {
            section = line == QLatin1String("[Text analysis result]") ? Section::Words
                      : line == QLatin1String("[Output label]")       ? Section::Labels
                                                                      : Section::Other;
            continue;
        }
        if (line.isEmpty())
            continue;
        if (section == Section::Words) {
            const QStringList fields = line.split(QLatin1Char(','));
            // Counted from the end, so extra commas in the surface do no harm: of 13 fields,
            // number 9 from zero is taken. Shorter lines are skipped, and the ’ marks are removed.
            if (fields.size() >= 13)
                result.pronunciation += QString(fields[fields.size() - 4]).remove(QChar(u'’'));
        } else if (section == Section::Labels) {
            const QStringList fields = line.split(QLatin1Char(' '));
            if (fields.size() < 3)
                continue;
            const QString& label = fields[2];
            // In "xx^xx-sil+k=o" the minus is at 5 and the plus at 9, so the 3 characters from 6
            // give "sil".
            const qsizetype minus = label.indexOf(QLatin1Char('-'));
            const qsizetype plus = label.indexOf(QLatin1Char('+'), minus + 1);
            if (minus >= 0 && plus > minus)
                result.labels.append(
                    {fields[0].toLongLong(), fields[1].toLongLong(), label.mid(minus + 1, plus - minus - 1)});
        }
    }
    return result;
}

// Asks for the analysis without a WAV. It blocks and cannot be cancelled, only timed out; the
// folder vanishes on return, so the trace is read before that.
bool OpenJTalkSynthesiser::trace(const QString& text, Trace& result) const {
    QTemporaryDir folder(StaleFiles::temporaryFolderTemplate(QCoreApplication::applicationName()));
    if (!folder.isValid())
        return false;
    const QString path = folder.filePath(QStringLiteral("trace.txt"));
    const std::atomic<bool> never{false};
    if (!run(text, {QStringLiteral("-ot"), path}, never, folder.path()))
        return false;
    result = readTrace(path);
    return true;
}

// The runs go at once, a few at a time: one process per sentence.
SpeechPcm OpenJTalkSynthesiser::synthesise(const QString& text, const SpeechSettings& settings,
                                           const std::atomic<bool>& cancelled) {
    // Declared outside the batch loop so that it outlives the processes that write into it.
    QTemporaryDir folder(StaleFiles::temporaryFolderTemplate(QCoreApplication::applicationName()));
    if (!folder.isValid())
        return {};
    const QList<SpokenText::Part> parts = runs(text);
    SpeechPcm all;
    // A batch is finished and joined before the next starts, which limits the running processes to
    // kRunsAtOnce.
    for (qsizetype batch = 0; batch < parts.size(); batch += kRunsAtOnce) {
        const qsizetype end = std::min<qsizetype>(batch + kRunsAtOnce, parts.size());
        std::vector<std::unique_ptr<QProcess>> processes;
        for (qsizetype i = batch; i < end; ++i) {
            // The run's index names its text, sound and trace files, so processes running side by
            // side do not share one.
            const QString name = folder.filePath(QString::number(i));
            processes.push_back(start(parts[i].text,
                                      QStringList{QStringLiteral("-ow"), name + QStringLiteral(".wav"),
                                                  QStringLiteral("-ot"), name + QStringLiteral(".trace")} +
                                          options(settings),
                                      name + QStringLiteral(".txt")));
        }
        // One deadline covers the whole batch, counted from when its last process was started.
        const QDeadlineTimer deadline(kTimeoutMs);
        bool ok = true;
        // After the first failure the remaining processes are not waited for; the loop below kills
        // those still running.
        for (const auto& process : processes)
            ok = ok && process && finish(*process, cancelled, deadline);
        for (const auto& process : processes)
            if (process)
                stop(*process);
        // One failed run discards everything, so a caller does not get speech with a gap in it.
        if (!ok)
            return {};
        // Joins by index, so the order of the text holds whichever process ended first.
        for (qsizetype i = batch; i < end; ++i) {
            const QString name = folder.filePath(QString::number(i));
            SpeechPcm pcm = readWave(name + QStringLiteral(".wav"));
            // Raw samples are appended, so a differing rate or channel count would change the
            // speed or mix up the channels.
            if (pcm.empty() || (!all.empty() && (pcm.rate != all.rate || pcm.channels != all.channels)))
                return {};
            shapePauses(pcm, readTrace(name + QStringLiteral(".trace")).labels,
                        SpokenText::pauseAtRate(SpokenText::kClausePauseMs, settings.rate));
            if (all.empty())
                all = std::move(pcm);
            else
                all.samples.insert(all.samples.end(), pcm.samples.begin(), pcm.samples.end());
            // The pause follows the last run too, if it has one. At 48000 Hz mono, 200 ms adds
            // 9600 zeros.
            all.samples.insert(
                all.samples.end(),
                static_cast<std::size_t>(qint64(all.rate) *
                                         SpokenText::pauseAtRate(parts[i].pauseMs, settings.rate) / 1000 *
                                         all.channels),
                0);
        }
    }
    return all;
}

// The text is analysed in one go, without runs, and the list keeps the silences "sil" and "pau".
// It is empty on failure.
QStringList OpenJTalkSynthesiser::phonemes(const QString& text) const {
    Trace result;
    if (!trace(SpokenText::forAnalysis(text), result))
        return {};
    QStringList phonemes;
    for (const Label& label : result.labels)
        phonemes << label.phoneme;
    return phonemes;
}

// Uses the same runs as synthesise, so the words are analysed within the same cuts as when spoken.
// One failed trace empties the whole result.
QString OpenJTalkSynthesiser::pronunciation(const QString& text) const {
    QString spoken;
    for (const SpokenText::Part& part : runs(text)) {
        Trace result;
        if (!trace(part.text, result))
            return {};
        // The engine gives every mark as "、"; the long pause is the one between runs.
        QString kana = result.pronunciation;
        // Repeated marks collapse and trailing ones go, because the mark between runs is added
        // below: ア、、イ、 becomes ア、イ.
        kana.replace(QRegularExpression(QStringLiteral("、+")), QStringLiteral("、"));
        while (kana.endsWith(u'、'))
            kana.chop(1);
        spoken += kana;
        // The pause length chooses the mark. A run without a pause is tested by appending あ: if
        // that yields a second part, the run ended in a sentence mark.
        if (part.pauseMs >= SpokenText::kSentencePauseMs)
            spoken += u'。';
        else if (part.pauseMs > 0)
            spoken += u'、';
        else if (SpokenText::parts(part.text + u'あ', true).size() > 1)
            spoken += u'。'; // the text's last sentence mark
    }
    return spoken;
}
