#pragma once

#include "core/BroadcastFile.h"
#include "core/Ports.h"

#include <QString>
#include <functional>
#include <vector>

class Companion;
class FileSystem;
class OptionsView;
class QWidget;
class SpeechEngine;
class TapePanel;

// The announcement tape (module mdlQ_Tape): the route's broadcast data read at every リセット,
// stepped with 送り / 戻し, each step playing its pre-announcement sound and speaking its row, and
// moving the fare display along where the row says so (through the step handler, the Command2
// click). The application object owns it; the control panel's tape buttons call the *_Click
// reactions. Every failure is silent. After every load and step the engine is told the texts the
// next 送り and 戻し would speak, so that it can get them ready.
class SpeechTape final : public BroadcastLoader {
public:
    // index 0 = データ戻し, 1 = データ送り
    using StepHandler = std::function<void(int index)>;

    SpeechTape(Companion& companion, const FileSystem& files, const OptionsView& options, SoundPlayer& sound,
               SpeechEngine& engine, TapePanel& panel, StepHandler step);

    // The end of the control panel's load reaction: settles SpeechAvailable once.
    void InitSpeech();
    // The program's end.
    void ReleaseSpeech();

    // folder with its separator already appended (or empty), and RouteFileNo.
    void LoadTape(const QString& folder, const QString& routeFileNo);
    void TapeNext();
    void TapeBack();
    void SpeakRow(qint32 row);

    void cmdTapeNext_Click();
    void cmdTapeBack_Click();
    void cmdTapeStop_Click();
    void cmdTapeSet_Click(QWidget* owner);

    void loadBroadcastData(const QString& folder, const QString& routeFileNo) override {
        LoadTape(folder, routeFileNo);
    }
    bool SpeechAvailable() const override { return SpeechAvailable_; }

    qint32 TapePos() const { return TapePos_; }
    qint32 TapeRowCount() const { return static_cast<qint32>(rows_.size()); }
    // 0 for a row number outside 1 .. TapeRowCount.
    qint16 StepFlag(qint32 row) const;
    qint16 SoundFlag(qint32 row) const;
    QString Announcement(qint32 row) const;

    static constexpr int kStepBack = 0;
    static constexpr int kStepForward = 1;

private:
    bool onVista();
    const TapeRow* rowAt(qint32 row) const;
    QString preSoundByFlag(qint32 row) const;
    void playPreSound(const QString& file, const QString& alias);
    void prepareAhead();
    void noteMissingVoice(const QString& text);

    Companion& companion_;
    const FileSystem& files_;
    const OptionsView& options_;
    SoundPlayer& sound_;
    SpeechEngine& engine_;
    TapePanel& panel_;
    StepHandler step_;
    bool SpeechAvailable_ = false;
    bool engineCreated_ = false;
    bool missingVoiceNoted_ = false;
    std::vector<TapeRow> rows_;
    qint32 TapePos_ = 0;
};
