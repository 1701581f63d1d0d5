#include "sound/MecabDictionaryFile.h"

#include <cstddef>
#include <cstdint>

// A dictionary file read back into its entries: any bytes are refused or walked within bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MecabDictionaryFile dictionary;
    QString error;
    if (!dictionary.load(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                         QStringLiteral("sys.dic"), error))
        return 0;
    std::size_t entries = 0;
    dictionary.forEach([&](const MecabDictionaryFile::Entry&) { ++entries; });
    return 0;
}
