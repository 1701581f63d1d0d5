#include "core/CsvReader.h"

#include <cstdint>
#include <cstdlib>

// The data fed whole and fed in chunks (the first byte picks their size) gives the same records,
// lines and errors: whole lines take the parser's fast split, lines cut between chunks go through
// libcsv.
namespace {

struct Parsed {
    bool ok = false;
    QString error;
    std::vector<CsvRecord> records;
};

Parsed parse(QByteArrayView data, qsizetype chunk) {
    Parsed parsed;
    CsvParser parser(
        [&parsed](const CsvRecord& r) {
            parsed.records.push_back(r);
            return parsed.records.size() < 10000;
        },
        64);
    for (qsizetype pos = 0; pos < data.size(); pos += chunk)
        if (!parser.feed(data.sliced(pos, std::min(chunk, data.size() - pos))))
            break;
    parsed.ok = parser.finish();
    parsed.error = parser.error();
    return parsed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 1)
        return 0;
    const QByteArrayView data(reinterpret_cast<const char*>(bytes) + 1, static_cast<qsizetype>(size - 1));
    const Parsed whole = parse(data, data.size() + 1);
    const Parsed cut = parse(data, 1 + bytes[0] % 16);
    if (whole.ok != cut.ok || whole.error != cut.error || whole.records.size() != cut.records.size())
        std::abort();
    for (std::size_t i = 0; i < whole.records.size(); ++i)
        if (whole.records[i].line != cut.records[i].line || whole.records[i].fields != cut.records[i].fields)
            std::abort();
    return 0;
}
