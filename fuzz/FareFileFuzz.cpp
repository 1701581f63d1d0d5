/*
 * Parses the same bytes under three section numbers and traps when an accepted table has fewer
 * than 2 or more than 301 rows.
 */
#include "core/FareFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int section : {1, 5, 300}) {
        const auto parsed = FareFile::parse(bytes, section);
        if (parsed.status == FareFile::ParseStatus::Ok &&
            (parsed.rows.size() < 2 || parsed.rows.size() > 301))
            __builtin_trap();
    }
    return 0;
}
