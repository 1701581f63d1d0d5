#include "CsvReader.h"

#include <csv.h>

#include <algorithm>

namespace {

struct ParseState {
    const CsvReader::RecordHandler* handler = nullptr;
    CsvRecord record;
    int line = 1;       // line of the byte being fed
    int recordLine = 0; // line where the current record started, 0 before its first field
    bool stopped = false;
    bool fieldTooLong = false;
    int tooLongLine = 0;
    qsizetype maxFieldBytes = 0;
    qsizetype fedEnd = 0; // end of the piece being fed
};

void onField(void* data, size_t length, void* userData) {
    auto& s = *static_cast<ParseState*>(userData);
    if (s.stopped)
        return;
    if (length > static_cast<size_t>(s.maxFieldBytes)) { // the last piece of a line can finish a long field
        s.fieldTooLong = true;
        s.tooLongLine = s.line;
        s.stopped = true;
        return;
    }
    if (s.recordLine == 0) // a quoted field may span lines: count back to where it began
        s.recordLine = s.line - static_cast<int>(std::count(static_cast<const char*>(data),
                                                            static_cast<const char*>(data) + length, '\n'));
    s.record.fields.emplace_back(static_cast<const char*>(data), static_cast<qsizetype>(length));
}

void onRecordEnd(int, void* userData) {
    auto& s = *static_cast<ParseState*>(userData);
    if (s.stopped)
        return;
    s.record.line = s.recordLine == 0 ? s.line : s.recordLine;
    s.record.offset = s.fedEnd;
    if (!(*s.handler)(s.record))
        s.stopped = true;
    s.record.fields.clear();
    s.recordLine = 0;
}

// Fields are kept exactly: no trimming of blanks around them.
int isNeverSpace(unsigned char) {
    return 0;
}

} // namespace

bool CsvReader::read(QByteArrayView data, const RecordHandler& handler, QString* error,
                     qsizetype maxFieldBytes) {
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        if (error)
            *error = QStringLiteral("out of memory");
        return false;
    }
    csv_set_space_func(&parser, isNeverSpace);
    ParseState state;
    state.handler = &handler;
    state.maxFieldBytes = maxFieldBytes;

    // Feed line by line (and a long line in pieces), so that records know the line they start on
    // and an endless field is caught early.
    constexpr qsizetype kPiece = 1 << 16;
    bool ok = true;
    qsizetype pos = 0;
    int openRecordLine = 1;
    while (pos < data.size() && !state.stopped) {
        qsizetype end = data.indexOf('\n', pos);
        end = end < 0 ? data.size() : end + 1;
        end = std::min(end, pos + kPiece);
        if (csv_get_buffer_size(&parser) > static_cast<size_t>(maxFieldBytes)) {
            if (error)
                *error = QStringLiteral("line %1: a field is longer than %2 bytes")
                             .arg(state.line)
                             .arg(maxFieldBytes);
            ok = false;
            break;
        }
        if (parser.pstate == 0) // between records: a record begun in this piece starts on this line
            openRecordLine = state.line;
        const size_t length = static_cast<size_t>(end - pos);
        state.fedEnd = end;
        if (csv_parse(&parser, data.data() + pos, length, onField, onRecordEnd, &state) != length) {
            if (error)
                *error = QStringLiteral("line %1: %2")
                             .arg(state.line)
                             .arg(QString::fromUtf8(csv_strerror(csv_error(&parser))));
            ok = false;
            break;
        }
        if (data[end - 1] == '\n')
            ++state.line;
        pos = end;
    }
    if (ok && state.fieldTooLong) {
        if (error)
            *error = QStringLiteral("line %1: a field is longer than %2 bytes")
                         .arg(state.tooLongLine)
                         .arg(maxFieldBytes);
        ok = false;
    }
    if (ok && !state.stopped) {
        if (csv_fini(&parser, onField, onRecordEnd, &state) != 0) {
            if (error)
                *error = QStringLiteral("line %1: a quoted field is not closed").arg(openRecordLine);
            ok = false;
        }
    }
    csv_free(&parser);
    return ok;
}

std::vector<CsvRecord> CsvReader::readAll(QByteArrayView data, QString* error) {
    std::vector<CsvRecord> records;
    if (!read(
            data,
            [&records](const CsvRecord& r) {
                records.push_back(r);
                return true;
            },
            error))
        return {};
    return records;
}
