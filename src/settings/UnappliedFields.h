#pragma once

#include "core/IniRecords.h"

#include <string_view>
#include <utility>
#include <vector>

// The stored fields a load did not apply because a control refused one of them. The file keeps
// them as it had them: a save writes each back as read, unless its control has been changed
// since the load.
class UnappliedFields {
public:
    UnappliedFields() = default;
    // stored: as the file had them; asLoaded: what the windows held right after the load.
    UnappliedFields(IniRecords stored, IniRecords asLoaded, std::vector<std::string_view> names);

    // The records with the named fields of `from` in place of their own.
    static IniRecords withFieldsOf(IniRecords records, const IniRecords& from,
                                   const std::vector<std::string_view>& names);

    // What the windows hold once the start has settled them (the window manager's frame, the
    // screen's edges), in place of what they held right after the load.
    void setAsLoaded(IniRecords asLoaded) { asLoaded_ = std::move(asLoaded); }

    // Puts back, into what the windows hold now, each unapplied field whose control still holds
    // what the load left in it.
    void keepIn(IniRecords& gathered) const;

private:
    IniRecords stored_;
    IniRecords asLoaded_;
    std::vector<std::string_view> names_;
};
