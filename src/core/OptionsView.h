#pragma once

#include "IniRecords.h"

#include <variant>

// The options as the program reads them: one record per block of the settings file, filled from
// the options dialog's controls at the moment of reading, since the controls hold the options.
class OptionsView {
public:
    // The records the options fill: one of OptionBlocks.
    using Record = OptionBlocks::Pointer;

    virtual ~OptionsView() = default;

    template <typename Block> Block read() const {
        Block block;
        fill(&block);
        return block;
    }

    // Sets every field of the record from what the options hold now.
    virtual void fill(Record record) const = 0;
};
