#pragma once

#include <QString>

class DataIo;
class FarePanel;
class OptionsView;
class BroadcastLoader;
class SoundPlayer;
class StopDisplay;
struct Platform;
struct RouteState;

// The text read from one of the entry frames when リセット is pressed.
struct RouteEntryText {
    QString route;
    QString section;
};

// The folders a route's files are read from.
struct RouteFolders {
    QString fare;
    QString broadcast;
};

// SectionNo from the entered text: empty or 0 is 1, 301 and above is 300.
int sectionFromText(const QString& text);

// The route reset run by either リセット button: sound, broadcast data, fare file, lamp test,
// the 3000 ms pause and the starting stop, in that order.
class RouteReset {
public:
    RouteReset(Platform& platform, DataIo& dataIo, RouteState& route, const OptionsView& options,
               SoundPlayer& sound, BroadcastLoader& broadcast, FarePanel& panel, StopDisplay& stops);

    // True when the fare file was accepted and the starting stop shown.
    bool run(const RouteEntryText& entry);
    // The same with the route's files read from other folders than the options name (a copy of a
    // route being edited).
    bool runFrom(const RouteEntryText& entry, const RouteFolders& folders);

private:
    QString routeSetDate() const;

    Platform& platform_;
    DataIo& dataIo_;
    RouteState& route_;
    const OptionsView& options_;
    SoundPlayer& sound_;
    BroadcastLoader& broadcast_;
    FarePanel& panel_;
    StopDisplay& stops_;
};
