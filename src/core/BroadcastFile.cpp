/*
 * Reads broadcast bytes into rows, all or nothing: one bad record discards the rows gathered
 * before it. looksLike() puts the whole lines of a head through the same parse, so both judge the
 * format alike.
 */
#include "BroadcastFile.h"

#include "CsvReader.h"
#include "platform/Cp932.h"
#include "platform/FileReplace.h"

namespace {

// A flag as a 16-bit decimal integer; surrounding spaces are allowed and an empty field reads as 0.
std::optional<qint16> parseFlag(const QByteArray& field) {
    const QByteArray text = field.trimmed();
    if (text.isEmpty())
        return qint16{0};
    bool ok = false;
    // toShort also refuses what 16 bits cannot hold: 32767 passes, 32768 does not.
    const short value = text.toShort(&ok, 10);
    if (!ok)
        return std::nullopt;
    return static_cast<qint16>(value);
}

} // namespace

std::optional<std::vector<TapeRow>> BroadcastFile::parse(QByteArrayView data) {
    std::vector<TapeRow> rows;
    bool failed = false;
    const bool wellFormed = CsvReader::read(data, [&](const CsvRecord& record) {
        if (record.fields.size() < 3) {
            // Carries the refusal out of the callback, whatever the reader returns after being
            // told to stop.
            failed = true;
            return false;
        }
        const auto step = parseFlag(record.fields[1]);
        const auto sound = parseFlag(record.fields[2]);
        if (!step || !sound) {
            failed = true;
            return false;
        }
        rows.push_back(TapeRow{Cp932::decode(record.fields[0]), *step, *sound});
        return true;
    });
    if (!wellFormed || failed || rows.empty())
        return std::nullopt;
    return rows;
}

bool BroadcastFile::looksLike(QByteArrayView head) {
    return parse(FileReplace::wholeLinesOf(head)).has_value();
}
