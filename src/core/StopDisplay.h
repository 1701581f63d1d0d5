#pragma once

#include <QString>

class DataIo;
class FarePanel;
class OptionsView;
class SoundPlayer;
class BroadcastLoader;
struct Platform;
struct RouteState;

// Stepping from stop to stop and painting a stop: データ送り / データ戻し, DispData and 表示消去.
// Keeps no state of its own: it moves RouteState's CurrentStop within the loaded fare table.
class StopDisplay {
public:
    StopDisplay(Platform& platform, DataIo& dataIo, RouteState& route, const OptionsView& options,
                SoundPlayer& sound, const BroadcastLoader& speech, FarePanel& panel);

    // Command2 click: 0 = データ戻し, 1 = データ送り. False when at the end, where nothing happens.
    bool Step(int index);
    // Paints stop row n (1-based) on the panel and the ticket preview, then sends the stop name.
    void DispData(int n);
    // Check1 (表示消去) after its value changed.
    void DisplayClear(bool on);

    // The ticket date of the current date mode.
    QString TicketDate() const;

private:
    void paintFares(int n);
    void paintInformationCells(int n);
    void drawTicketPreview(int n);
    void playStepSound();

    Platform& platform_;
    DataIo& dataIo_;
    RouteState& route_;
    const OptionsView& options_;
    SoundPlayer& sound_;
    const BroadcastLoader& speech_;
    FarePanel& panel_;
};
