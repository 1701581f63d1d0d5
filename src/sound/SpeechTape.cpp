/*
 * Moves a position through the announcement rows of a route and speaks the row it lands on. A step
 * in either direction changes TapePos_, plays the sound due before the row, hands its text to the
 * engine and then names the neighbouring rows for preparation; the click handlers add a callback
 * for flagged rows. Rows count from 1, and one out of range reads as zero flags and empty text.
 * InitSpeech has to run before LoadTape, which enables the panel only if speech was found
 * available.
 */
#include "SpeechTape.h"

#include "core/ScriptRuns.h"
#include "SpeechEngine.h"
#include "TapePanel.h"
#include "companion/Companion.h"
#include "core/OptionsView.h"
#include "platform/FileSystem.h"

#include <array>

#include <QCoreApplication>

namespace {

const QString kVista = QStringLiteral("Windows Vista");

// txtSelectSound boxes of the pre-announcement sounds.

} // namespace

SpeechTape::SpeechTape(Companion& companion, const FileSystem& files, const OptionsView& options,
                       SoundPlayer& sound, SpeechEngine& engine, TapePanel& panel, StepHandler step)
    : companion_(companion), files_(files), options_(options), sound_(sound), engine_(engine), panel_(panel),
      step_(std::move(step)) {}

bool SpeechTape::onVista() {
    return companion_.library().GetOsInfo() == kVista;
}

void SpeechTape::InitSpeech() {
    if (!onVista() && engine_.create()) {
        engineCreated_ = true;
        panel_.setTapeFrameToolTip(engine_.description());
        panel_.setTapeFrameEnabled(true);
        panel_.setTapeFrameCaption(QStringLiteral("音合使用可"));
        SpeechAvailable_ = true;
        return;
    }
    SpeechAvailable_ = false;
    panel_.setTapeFrameToolTip(engine_.description());
    panel_.setTapeFrameCaption(QStringLiteral("音合使用不可"));
    panel_.setTapeFrameEnabled(false);
}

void SpeechTape::ReleaseSpeech() {
    if (engineCreated_)
        engine_.release();
    // Later steps still move the position but speak nothing, and a second release does not reach
    // the engine.
    engineCreated_ = false;
}

void SpeechTape::LoadTape(const QString& folder, const QString& routeFileNo) {
    if (onVista())
        return;
    // Plain concatenation: the folder has to end in its separator, as "r/" and "12" give
    // "r/12tp.csv".
    const QString path = folder + routeFileNo + QStringLiteral("tp.csv");
    // The rows of the last file go whatever happens; a failed file leaves none.
    rows_.clear();
    TapePos_ = 0;
    // One byte over the limit is asked for, so an oversized file shows by its size and is refused,
    // not parsed as a cut-off prefix.
    const FileReadResult read = files_.readPrefix(path, BroadcastFile::kMaxBytes + 1);
    auto rows = read.ok && read.bytes.size() <= BroadcastFile::kMaxBytes ? BroadcastFile::parse(read.bytes)
                                                                         : std::nullopt;
    if (!rows) {
        panel_.setTapeFrameEnabled(false);
        prepareAhead();
        return;
    }
    rows_ = std::move(*rows);
    if (SpeechAvailable_) {
        panel_.setTapeFrameEnabled(true);
        panel_.enableTapeButtons();
    }
    TapePos_ = 0;
    prepareAhead();
}

void SpeechTape::TapeNext() {
    ++TapePos_;
    // Past the end the position goes back to the last row and nothing is spoken: with 5 rows, 5
    // becomes 6 and then 5 again.
    if (TapePos_ > TapeRowCount()) {
        TapePos_ = TapeRowCount();
        return;
    }
    const SoundInfo sounds = options_.read<SoundInfo>();
    // The always option overrides the row's own flag, but only going forward; TapeBack goes by the
    // flag.
    const QString file = isSelected(sounds.PreSoundAlways) ? sounds.PreSoundFile : preSoundByFlag(TapePos_);
    playPreSound(file, QStringLiteral("S3"));
    SpeakRow(TapePos_);
    prepareAhead();
}

void SpeechTape::TapeBack() {
    --TapePos_;
    if (TapePos_ < 1) {
        TapePos_ = 1;
        return;
    }
    playPreSound(preSoundByFlag(TapePos_), QStringLiteral("S2"));
    SpeakRow(TapePos_);
    prepareAhead();
}

// The row the next 送り speaks, then the one the next 戻し speaks; at the ends they speak nothing.
void SpeechTape::prepareAhead() {
    if (!engineCreated_)
        return;
    QStringList texts;
    // From row 3 of 5 this names row 4, then row 2; the engine takes the order as likelihood.
    if (TapePos_ + 1 <= TapeRowCount())
        texts << Announcement(TapePos_ + 1);
    if (TapePos_ - 1 >= 1)
        texts << Announcement(TapePos_ - 1);
    engine_.prepare(texts);
}

QString SpeechTape::preSoundByFlag(qint32 row) const {
    const qint16 flag = SoundFlag(row);
    if (flag < 1 || flag > 3)
        return {};
    const SoundInfo sounds = options_.read<SoundInfo>();
    return std::array{sounds.PreSound1, sounds.PreSound2,
                      sounds.PreSound3}[static_cast<std::size_t>(flag - 1)];
}

void SpeechTape::playPreSound(const QString& file, const QString& alias) {
    if (file.isEmpty())
        return;
    sound_.PlaySnd(file, alias, isSelected(options_.read<SoundInfo>().PreSoundSync), 0);
}

// Our engine has no flag to read after speaking, so the last step of the original is skipped.
void SpeechTape::SpeakRow(qint32 row) {
    if (!engineCreated_)
        return;
    // The row before may still be sounding, since speak() returns without waiting for its end.
    engine_.stop();
    const QString text = Announcement(row);
    engine_.speak(text);
    noteMissingVoice(text);
}

// An English run that no voice reads is said once in the frame's caption, where the tape is.
void SpeechTape::noteMissingVoice(const QString& text) {
    if (missingVoiceNoted_ || !ScriptRuns::hasLatin(text))
        return;
    const QString limitation = engine_.limitation();
    if (limitation.isEmpty())
        return;
    // Set only once a limitation is known, so after an empty answer the engine is asked again at
    // the next row with Latin text.
    missingVoiceNoted_ = true;
    panel_.setTapeFrameCaption(QStringLiteral("音合使用可・英語なし"));
    panel_.setTapeFrameToolTip(engine_.description() + u'\n' + limitation);
}

void SpeechTape::cmdTapeNext_Click() {
    TapeNext();
    // Read after the move, so the flag is that of the row now current; an empty step_ would throw
    // if called.
    if (StepFlag(TapePos_) == 1 && step_)
        step_(kStepForward);
}

void SpeechTape::cmdTapeBack_Click() {
    TapeBack();
    if (StepFlag(TapePos_) == 1 && step_)
        step_(kStepBack);
}

void SpeechTape::cmdTapeStop_Click() {
    if (engineCreated_)
        engine_.stop();
}

void SpeechTape::cmdTapeSet_Click(QWidget* owner) {
    if (engineCreated_)
        engine_.showAdjustDialog(owner, QCoreApplication::translate("SpeechTape", "音声の調節"));
}

const TapeRow* SpeechTape::rowAt(qint32 row) const {
    // Checked before the cast below, where row 0 would wrap to a huge index. The pointer given out
    // lasts only until LoadTape replaces the rows.
    if (row < 1 || row > TapeRowCount())
        return nullptr;
    return &rows_[static_cast<std::size_t>(row - 1)];
}

qint16 SpeechTape::StepFlag(qint32 row) const {
    const TapeRow* r = rowAt(row);
    return r ? r->StepFlag : qint16{0};
}

qint16 SpeechTape::SoundFlag(qint32 row) const {
    const TapeRow* r = rowAt(row);
    return r ? r->SoundFlag : qint16{0};
}

QString SpeechTape::Announcement(qint32 row) const {
    const TapeRow* r = rowAt(row);
    return r ? r->Announcement : QString();
}
