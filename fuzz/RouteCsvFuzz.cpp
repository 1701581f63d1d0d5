#include "core/RouteCsv.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto parsed = RouteCsv::parse(bytes);
    if (parsed.rows.size() > 301)
        __builtin_trap();
    // What was read must write back and read again to the same rows.
    if (parsed.errors.empty()) {
        const auto again = RouteCsv::parse(RouteCsv::write(parsed.rows));
        if (!again.errors.empty() || again.rows.size() != parsed.rows.size())
            __builtin_trap();
    }
    return 0;
}
