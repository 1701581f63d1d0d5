#pragma once

#include <QString>

// The options as the fare display core reads them: straight from the options dialog's controls,
// at the moment of use. Indexes are those of the dialog's control arrays, named below; a list index
// is -1 when nothing is selected.
class OptionStore {
public:
    // The indexes of the control arrays, named once: the dialog's pages and every reader use them.
    // Text2
    enum Folder : int { FareFolder = 0, BroadcastFolder = 1 };
    // txtSelectSound
    enum SoundBox : int {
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
    // Option2: the step sound's choice (0, 1) and the pre-announcement sound's (2, 3).
    enum SoundChoice : int {
        StepSoundAlways = 0,
        StepSoundByColumn = 1,
        PreSoundAlways = 2,
        PreSoundByFlag = 3
    };
    // Option6 (step sound), Option7 (pre-announcement sound): wait for the sound's end, or not.
    enum PlayMode : int { PlaySync = 0, PlayAsync = 1 };
    // Check3: the information digits shown.
    enum InfoCheck : int {
        ShowStopOrder = 0,
        ShowTicketNumber = 1,
        ShowRouteNumber = 2,
        ShowDataColumn = 3,
        StopOrderFromZero = 4,
    };
    // Combo4: the cell of each information digit, and the data column shown.
    enum InfoList : int {
        StopOrderCell = 0,
        TicketNumberCell = 1,
        RouteNumberCell = 2,
        DataColumnCell = 3,
        DataColumn = 4,
    };
    // Option4: the ticket's date.
    enum DateMode : int { DateAtPrint = 0, DateAtRouteSet = 1, DateFixed = 2 };

    virtual ~OptionStore() = default;
    virtual QString Text2(int index) const = 0;          // Folder
    virtual QString txtSelectSound(int index) const = 0; // SoundBox
    virtual bool Option2(int index) const = 0;           // SoundChoice
    virtual bool Option6(int index) const = 0;           // PlayMode of the step sound
    virtual bool Option7(int index) const = 0;           // PlayMode of the pre-announcement sound
    virtual int Combo1() const = 0;                      // data column choosing the step sound
    virtual bool Check3(int index) const = 0;            // InfoCheck
    virtual int Combo4(int index) const = 0;             // InfoList
    virtual bool Option4(int index) const = 0;           // DateMode
    virtual QString Label10() const = 0;                 // the fixed ticket date, "yyyy/mm/dd"
    virtual bool chkUseSeiriPrev() const = 0;            // ticket preview on
    virtual QString txtSeiriPlgDir() const = 0;          // the ticket plug-in file
};
