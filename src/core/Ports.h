#pragma once

#include <QString>
#include <QVariant>

// What the fare display core drives outside itself. The windows, the sound player and the tape
// implement these; until a part exists its port does nothing.

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // file, channel alias "S1".."S4", wait for the end, pause in ms after it
    virtual void PlaySnd(const QString& file, const QString& alias, bool wait, int pauseMs) = 0;
    // Closes the channels "S1" .. "S4" at the end of the program.
    virtual void CloseAllSnd() = 0;
};

class BroadcastLoader {
public:
    virtual ~BroadcastLoader() = default;
    // Loads the route's broadcast data; its failures are handled there and never stop the caller.
    virtual void loadBroadcastData(const QString& folder, const QString& routeFileNo) = 0;
    virtual bool SpeechAvailable() const = 0;
};

// What the ticket preview draws for one stop.
struct TicketDrawing {
    QString plugin;
    QString stopName;
    QString date;
    QString time;
    qint32 routeNumber = 0;
    qint16 ticketNo = 0;
    qint16 row = 0;
    qint16 companyIndex = -1;
};

// The tape frame grpQ_Tape of the control panel, which the stepping and the tape both set.
class TapeFrame {
public:
    virtual ~TapeFrame() = default;
    virtual void setTapeFrameEnabled(bool enabled) = 0;
};

// The panel window and the control panel as the route reset and the stepping see them.
class FarePanel : public TapeFrame {
public:
    virtual ~FarePanel() = default;
    virtual void SetChimei(const QString& name) = 0;
    // Degit(0) .. Degit(70); 0 is the hidden digit of the panel.
    virtual void setDigitValue(int index, const QVariant& value) = 0;
    // ResetDegit(lamp) on Degit(1) .. Degit(70)
    virtual void resetFareDigits(bool lamp) = 0;
    // Enables データ戻し, データ送り and 表示消去 after the first successful reset.
    virtual void enableStepControls() = 0;
    // 深夜料金 on the control panel.
    virtual bool lateNight() const = 0;
    // The company list below the ticket preview; -1 when nothing is selected.
    virtual int ticketCompanyIndex() const = 0;
    virtual void clearTicketPreview() = 0;
    virtual void drawTicketPreview(const TicketDrawing& drawing) = 0;
    // 表示消去: the clock goes dark and stops / restarts when it is shown.
    virtual void stopClock() = 0;
    virtual void restartClockIfShown() = 0;
    // 表示消去 locks the entry frames, the step buttons and the scroll frame; the tape frame is set apart.
    virtual void lockForDisplayClear(bool locked) = 0;
};

class NullBroadcastLoader final : public BroadcastLoader {
public:
    void loadBroadcastData(const QString&, const QString&) override {}
    bool SpeechAvailable() const override { return false; }
};
