#include "settings/IniFile.h"

#include <cstddef>
#include <cstdint>

// Any bytes parse or fail cleanly; what parses writes back, and after one pass (text that is not
// code page 932 settles as '?') reading and writing agree byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto parsed = IniFile::parse(bytes);
    if (!parsed.ok)
        return 0;
    const auto first = IniFile::write(parsed.records);
    if (!first.ok)
        __builtin_trap();
    const auto again = IniFile::parse(first.bytes);
    if (!again.ok)
        __builtin_trap();
    const auto second = IniFile::write(again.records);
    if (!second.ok || second.bytes != first.bytes || again.records.DegitCount != 70)
        __builtin_trap();
    return 0;
}
