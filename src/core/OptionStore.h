#pragma once

#include <QString>

// The options as the fare display core reads them: straight from the options dialog's controls,
// at the moment of use. Indexes are those of the dialog's control arrays.
class OptionStore {
public:
    virtual ~OptionStore() = default;
    virtual QString Text2(int index) const = 0;          // 0 = fare folder, 1 = broadcast folder
    virtual QString txtSelectSound(int index) const = 0; // sound file boxes 0..10
    virtual bool Option4(int index) const = 0;           // ticket date mode 0..2
    virtual QString Label10() const = 0;                 // the fixed ticket date, "yyyy/mm/dd"
};
