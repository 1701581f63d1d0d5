#pragma once

#include <QString>

// What the fare display core drives outside itself. The windows, the sound player and the tape
// implement these; until a part exists its port does nothing.

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // file, channel alias "S1".."S4", wait for the end, pause in ms after it
    virtual void PlaySnd(const QString& file, const QString& alias, bool wait, int pauseMs) = 0;
};

class BroadcastLoader {
public:
    virtual ~BroadcastLoader() = default;
    // Loads the route's broadcast data; its failures are handled there and never stop the caller.
    virtual void LoadBroadcastData(const QString& folder, const QString& routeFileNo) = 0;
};

// The panel as the route reset and the stepping see it.
class FarePanel {
public:
    virtual ~FarePanel() = default;
    virtual void SetChimei(const QString& name) = 0;
    // ResetDegit(lamp) on Degit(1) .. Degit(70)
    virtual void ResetFareDigits(bool lamp) = 0;
    // Value = 0 on Degit(1) .. Degit(70)
    virtual void ZeroFareDigits() = 0;
    // Enables データ戻し, データ送り and 表示消去 after the first successful reset.
    virtual void EnableStepControls() = 0;
    // Paints stop row n.
    virtual void DispData(int row) = 0;
};

class NullSoundPlayer final : public SoundPlayer {
public:
    void PlaySnd(const QString&, const QString&, bool, int) override {}
};

class NullBroadcastLoader final : public BroadcastLoader {
public:
    void LoadBroadcastData(const QString&, const QString&) override {}
};
