#pragma once

#include <QString>

// The options as the fare display core reads them: straight from the options dialog's controls,
// at the moment of use. Indexes are those of the dialog's control arrays; a list index is -1 when
// nothing is selected.
class OptionStore {
public:
    // The indexes, named once: the dialog's controls and every reader use these.
    enum Folder : int { FareFolder = 0, BroadcastFolder = 1 }; // Text2
    enum SoundBox : int {                                      // txtSelectSound
        RouteSetSound = 0,
        ResetSound = 1,
        UnusedSound = 2, // never shown, so that the boxes are indexed as the sounds are
        PreSoundFile = 3,
        PreSound1 = 4,
        PreSound2 = 5,
        PreSound3 = 6,
        StepSoundFile = 7,
        StepSound1 = 8,
        StepSound2 = 9,
        StepSound3 = 10,
    };
    enum SoundChoice : int {
        StepSoundAlways = 0,
        StepSoundByColumn = 1,
        PreSoundAlways = 2,
        PreSoundByFlag = 3
    };                                                   // Option2
    enum PlayMode : int { PlaySync = 0, PlayAsync = 1 }; // Option6, Option7
    enum InfoCheck : int {                               // Check3
        ShowStopOrder = 0,
        ShowTicketNumber = 1,
        ShowRouteNumber = 2,
        ShowDataColumn = 3,
        StopOrderFromZero = 4,
    };
    enum InfoList : int { // Combo4
        StopOrderCell = 0,
        TicketNumberCell = 1,
        RouteNumberCell = 2,
        DataColumnCell = 3,
        DataColumn = 4,
    };
    enum DateMode : int { DateAtPrint = 0, DateAtRouteSet = 1, DateFixed = 2 }; // Option4

    virtual ~OptionStore() = default;
    virtual QString Text2(int index) const = 0;          // 0 = fare folder, 1 = broadcast folder
    virtual QString txtSelectSound(int index) const = 0; // sound file boxes 0..10
    virtual bool Option2(int index) const = 0;           // step sound: 0 = always, 1 = by data column
    virtual bool Option6(int index) const = 0;           // step sound: 0 = wait for its end, 1 = not
    virtual bool Option7(int index) const = 0;           // pre-announcement: 0 = wait for its end, 1 = not
    virtual int Combo1() const = 0;                      // data column choosing the step sound
    virtual bool Check3(int index) const = 0;            // information cells 0..3, 4 = order from 0
    virtual int Combo4(int index) const = 0;             // cells of the information 0..3, 4 = data column
    virtual bool Option4(int index) const = 0;           // ticket date mode 0..2
    virtual QString Label10() const = 0;                 // the fixed ticket date, "yyyy/mm/dd"
    virtual bool chkUseSeiriPrev() const = 0;            // ticket preview on
    virtual QString txtSeiriPlgDir() const = 0;          // the ticket plug-in file
};
