/*
 * Parses arbitrary bytes as a broadcast file, writes accepted rows back as CSV and parses them
 * again. A trap marks an accepted file without rows, or a second reading whose row count or flags
 * differ.
 */
#include "core/BroadcastFile.h"
#include "platform/Cp932.h"

#include <cstddef>
#include <cstdint>

namespace {

// Doubles inner quotes, so a"b becomes "a""b" and stays one field.
QByteArray quoted(const QString& text) {
    QByteArray bytes = Cp932::encodeLossy(text);
    bytes.replace('"', "\"\"");
    return '"' + bytes + '"';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto rows = BroadcastFile::parse(bytes);
    if (!rows)
        return 0;
    if (rows->empty())
        __builtin_trap();
    // Rows written back read again to the same flags.
    QByteArray again;
    for (const TapeRow& row : *rows)
        again += quoted(row.Announcement) + ',' + QByteArray::number(row.StepFlag) + ',' +
                 QByteArray::number(row.SoundFlag) + "\r\n";
    const auto reread = BroadcastFile::parse(again);
    if (!reread || reread->size() != rows->size())
        __builtin_trap();
    // Announcements are not compared, since the lossy encoding may change their text.
    for (std::size_t i = 0; i < rows->size(); ++i)
        if ((*reread)[i].StepFlag != (*rows)[i].StepFlag || (*reread)[i].SoundFlag != (*rows)[i].SoundFlag)
            __builtin_trap();
    return 0;
}
