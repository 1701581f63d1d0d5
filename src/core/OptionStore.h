#pragma once

#include <QString>

// The options as the fare display core reads them: straight from the options dialog's controls,
// at the moment of use. Indexes are those of the dialog's control arrays; a list index is -1 when
// nothing is selected.
class OptionStore {
public:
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
