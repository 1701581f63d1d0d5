#include "core/BroadcastFile.h"
#include "gtfs/TapeCsv.h"

#include <cstddef>
#include <cstdint>

// The announcements CSV as the route tool and the editor import it: whatever it accepts writes a
// broadcast file the simulator reads back to as many rows, and never carries a NUL.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<TapeCsv::LineError> errors;
    const std::vector<TapeLine> tape = TapeCsv::readAnnouncements(bytes, TapeCsv::detect(bytes), errors);
    if (!errors.empty() || tape.empty())
        return 0;
    const QByteArray written = TapeCsv::write(tape);
    if (written.contains('\0'))
        __builtin_trap();
    const auto rows = BroadcastFile::parse(written);
    if (!rows || rows->size() != tape.size())
        __builtin_trap();
    return 0;
}
