#pragma once

#include "core/IniRecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string_view>

// The binary layout of the settings file: eleven blocks back to back, little-endian, unpadded;
// strings are a 16-bit byte count and that many code page 932 bytes. Pure: no file access.
class IniFile {
public:
    // A failure as the run-time library numbers and words it.
    struct Failure {
        int code = 0;
        QString description;
    };

    struct ParseResult {
        bool ok = false;
        bool complete = false; // the file held every field of the layout
        IniRecords records;
        Failure failure; // when !ok
    };

    struct WriteResult {
        bool ok = false;
        QByteArray bytes;
        Failure failure; // when !ok
    };

    // Reads blocks 1 to 11 over the given start values. Every field is checked against the bytes
    // that are there: a file that ends early keeps the start values from the first field that does
    // not fit onwards (a file of an older or cut layout still loads). Bytes after block 11 are
    // ignored.
    static ParseResult parse(QByteArrayView bytes, IniRecords startValues = {});
    // Writes blocks 1 to 11; DegitCount is always written as 70. Characters without a code page
    // 932 form are written as '?'. Fails only for a string longer than 65535 bytes.
    static WriteResult write(const IniRecords& records);
    // Where the field of that name starts in the file the records write (its occurrence-th one, for
    // the custom colours and the digits' fields); -1 for a name the layout does not have.
    static qsizetype offsetOf(const IniRecords& records, std::string_view name, int occurrence = 0);

    // Size of a file whose strings are all empty.
    static constexpr int kEmptySize = kEmptyFileSize;
    // Failure numbers used by the reader and the writer.
    static constexpr int kInputPastEnd = 62;
    static constexpr int kInvalidArgument = 5;
};
