#include "CsvReader.h"

#include <csv.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace {

// libcsv's own texts are English only.
QString describeCsvError(int error) {
    switch (error) {
    case CSV_EPARSE:
        return QCoreApplication::translate("CsvReader",
                                           "a quotation mark stands inside an unquoted field, or "
                                           "after a closing one");
    case CSV_ENOMEM:
    case CSV_ETOOBIG:
        return QCoreApplication::translate("CsvReader", "out of memory");
    default:
        return QString::fromUtf8(csv_strerror(error));
    }
}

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
    std::size_t used = 0; // fields of the current record; record.fields keeps the buffers of the last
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
    // The buffers of the last record are reused: a large file costs no allocation per field.
    if (s.used == s.record.fields.size())
        s.record.fields.emplace_back();
    QByteArray& field = s.record.fields[s.used++];
    field.resize(static_cast<qsizetype>(length));
    if (length > 0)
        std::memcpy(field.data(), data, length);
}

void onRecordEnd(int, void* userData) {
    auto& s = *static_cast<ParseState*>(userData);
    if (s.stopped)
        return;
    s.record.line = s.recordLine == 0 ? s.line : s.recordLine;
    s.record.offset = s.fedEnd;
    s.record.fields.resize(s.used);
    if (!(*s.handler)(s.record))
        s.stopped = true;
    s.used = 0;
    s.recordLine = 0;
}

// Fields are kept exactly: no trimming of blanks around them.
int isNeverSpace(unsigned char) {
    return 0;
}

// A whole line with no quote and no carriage return but the one before its line feed: its fields are
// the bytes between commas, as libcsv would give them, so it is split without the parser's
// byte-by-byte pass (most lines of a large feed are such lines).
bool isPlainLine(QByteArrayView line) {
    if (line.indexOf('"') >= 0)
        return false;
    const qsizetype cr = line.indexOf('\r');
    return cr < 0 || cr == line.size() - 2;
}

void splitPlainLine(QByteArrayView line, ParseState& s) {
    QByteArrayView body = line.chopped(1);
    if (body.endsWith('\r'))
        body.chop(1);
    if (body.isEmpty()) // a blank line gives no record
        return;
    qsizetype start = 0;
    while (true) {
        const qsizetype comma = body.indexOf(',', start);
        const qsizetype stop = comma < 0 ? body.size() : comma;
        onField(const_cast<char*>(body.data() + start), static_cast<size_t>(stop - start), &s);
        if (comma < 0)
            break;
        start = comma + 1;
    }
    onRecordEnd('\n', &s);
}

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

struct CsvParser::State {
    CsvReader::RecordHandler handler;
    csv_parser parser{};
    bool initialised = false;
    ParseState parse;
    QByteArray head;        // the first bytes, until they tell whether a byte-order mark leads
    bool headDone = false;  // the mark is dropped or known absent
    qsizetype consumed = 0; // bytes parsed so far
    int openRecordLine = 1;
    bool failed = false;
    bool finished = false;
    QString error;

    void fail(const QString& message) {
        failed = true;
        error = message;
    }

    // Feeds line by line (and a long line in pieces), so that records know the line they start on
    // and an endless field is caught early.
    void consume(QByteArrayView data) {
        constexpr qsizetype kPiece = 1 << 16;
        const qsizetype maxFieldBytes = this->parse.maxFieldBytes;
        qsizetype pos = 0;
        while (pos < data.size() && !this->parse.stopped) {
            const qsizetype newline = data.indexOf('\n', pos);
            if (parser.pstate == 0) // between records: a record begun in this piece starts on this line
                openRecordLine = this->parse.line;
            if (newline >= 0 && parser.pstate == 0 && isPlainLine(data.sliced(pos, newline + 1 - pos))) {
                this->parse.fedEnd = consumed + newline + 1;
                splitPlainLine(data.sliced(pos, newline + 1 - pos), this->parse);
                ++this->parse.line;
                pos = newline + 1;
                continue;
            }
            // A piece ends where the field in progress would pass the limit, so that an endless
            // field is caught at the byte that makes it too long, however the data came in chunks.
            const qsizetype room = maxFieldBytes + 1 - static_cast<qsizetype>(parser.entry_pos);
            qsizetype end = std::min({newline < 0 ? data.size() : newline + 1, pos + kPiece, pos + room});
            // A lone carriage return ends a record too: the next one starts a piece, on this line.
            const qsizetype cr = data.sliced(pos, end - pos).indexOf('\r');
            if (cr >= 0)
                end = pos + cr + 1;
            const size_t length = static_cast<size_t>(end - pos);
            this->parse.fedEnd = consumed + end;
            if (csv_parse(&parser, data.data() + pos, length, onField, onRecordEnd, &this->parse) != length) {
                fail(QCoreApplication::translate("CsvReader", "line %1: %2")
                         .arg(this->parse.line)
                         .arg(describeCsvError(csv_error(&parser))));
                return;
            }
            if (parser.entry_pos > static_cast<size_t>(maxFieldBytes)) {
                fail(QCoreApplication::translate("CsvReader", "line %1: a field is longer than %2 bytes")
                         .arg(this->parse.line)
                         .arg(maxFieldBytes));
                return;
            }
            if (data[end - 1] == '\n')
                ++this->parse.line;
            pos = end;
        }
        consumed += data.size();
        if (this->parse.fieldTooLong)
            fail(QCoreApplication::translate("CsvReader", "line %1: a field is longer than %2 bytes")
                     .arg(this->parse.tooLongLine)
                     .arg(maxFieldBytes));
    }

    bool done() const { return failed || parse.stopped || finished; }
};

CsvParser::CsvParser(CsvReader::RecordHandler handler, qsizetype maxFieldBytes)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.handler = std::move(handler);
    s.parse.handler = &s.handler;
    s.parse.maxFieldBytes = maxFieldBytes;
    if (csv_init(&s.parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        s.fail(QCoreApplication::translate("CsvReader", "out of memory"));
        return;
    }
    s.initialised = true;
    csv_set_space_func(&s.parser, isNeverSpace);
}

CsvParser::~CsvParser() {
    if (state_->initialised)
        csv_free(&state_->parser);
}

bool CsvParser::feed(QByteArrayView chunk) {
    State& s = *state_;
    if (s.done())
        return false;
    if (!s.headDone) {
        // A mark split between chunks is still found: hold the first bytes until there are three.
        s.head.append(chunk);
        if (s.head.size() < kByteOrderMark.size() && kByteOrderMark.startsWith(s.head))
            return true;
        s.headDone = true;
        const QByteArray head = std::move(s.head);
        s.consume(head.startsWith(kByteOrderMark) ? QByteArrayView(head).sliced(kByteOrderMark.size())
                                                  : QByteArrayView(head));
    } else {
        s.consume(chunk);
    }
    return !s.done();
}

bool CsvParser::finish() {
    State& s = *state_;
    if (!s.headDone) {
        s.headDone = true;
        const QByteArray head = std::move(s.head);
        if (!s.done())
            s.consume(head);
    }
    if (s.done())
        return !s.failed;
    s.finished = true;
    if (csv_fini(&s.parser, onField, onRecordEnd, &s.parse) != 0)
        s.fail(QCoreApplication::translate("CsvReader", "line %1: a quoted field is not closed")
                   .arg(s.openRecordLine));
    else if (s.parse.fieldTooLong) // the last field, without a line break after it
        s.fail(QCoreApplication::translate("CsvReader", "line %1: a field is longer than %2 bytes")
                   .arg(s.parse.tooLongLine)
                   .arg(s.parse.maxFieldBytes));
    return !s.failed;
}

bool CsvParser::failed() const {
    return state_->failed;
}

bool CsvParser::stopped() const {
    return state_->parse.stopped && !state_->failed;
}

QString CsvParser::error() const {
    return state_->error;
}

bool CsvReader::read(QByteArrayView data, const RecordHandler& handler, QString* error,
                     qsizetype maxFieldBytes) {
    CsvParser parser(handler, maxFieldBytes);
    parser.feed(data);
    if (!parser.finish()) {
        if (error)
            *error = parser.error();
        return false;
    }
    return true;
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
