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
    bool swapped = false; // a file whose lines end in CR alone is parsed with CR and LF swapped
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
    if (s.swapped)
        for (char& c : field)
            c = c == '\n' ? '\r' : c == '\r' ? '\n' : c;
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

// Only a line feed ends a record: the CR of a CR LF is dropped where it ends a line outside quotes,
// and a lone CR is data (inside quotes or out), as RFC 4180 has it.
int isLineFeed(unsigned char c) {
    return c == '\n' ? 1 : 0;
}

// A whole line with no quote: its fields are the bytes between commas, as libcsv would give them,
// so it is split without the parser's byte-by-byte pass (most lines of a large feed are such lines).
bool isPlainLine(QByteArrayView line) {
    return line.indexOf('"') < 0;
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
    QByteArray head;        // the first bytes, until they tell the byte-order mark and the line ends
    bool headDone = false;  // the mark is dropped or known absent, and the line ends are known
    qsizetype consumed = 0; // bytes parsed so far
    int openRecordLine = 1;
    bool pendingCr = false; // a CR held back until the next byte tells whether it ends the line
    bool failed = false;
    bool finished = false;
    QString error;

    void fail(const QString& message) {
        failed = true;
        error = message;
    }

    bool insideQuotes() const { return parser.pstate == 2 && parser.quoted; }

    bool parseBytes(QByteArrayView bytes) {
        if (bytes.isEmpty())
            return true;
        const auto length = static_cast<size_t>(bytes.size());
        if (csv_parse(&parser, bytes.data(), length, onField, onRecordEnd, &this->parse) == length)
            return true;
        fail(QCoreApplication::translate("CsvReader", "line %1: %2")
                 .arg(this->parse.line)
                 .arg(describeCsvError(csv_error(&parser))));
        return false;
    }

    // Parses a piece, a CR before a line feed outside quotes dropped; a CR at its end waits for the
    // next byte.
    bool parsePiece(QByteArrayView piece) {
        if (pendingCr) {
            pendingCr = false;
            if (!(piece.startsWith('\n') && !insideQuotes()) && !parseBytes("\r"))
                return false;
        }
        if (piece.endsWith("\r\n")) {
            if (!parseBytes(piece.chopped(2)))
                return false;
            return parseBytes(insideQuotes() ? QByteArrayView("\r\n") : QByteArrayView("\n"));
        }
        if (piece.endsWith('\r')) {
            pendingCr = true;
            piece.chop(1);
        }
        return parseBytes(piece);
    }

    // Feeds line by line (and a long line in pieces), so that records know the line they start on
    // and an endless field is caught early.
    void consume(QByteArrayView data) {
        constexpr qsizetype kPiece = 1 << 16;
        const qsizetype maxFieldBytes = this->parse.maxFieldBytes;
        qsizetype pos = 0;
        while (pos < data.size() && !this->parse.stopped) {
            const qsizetype newline = data.indexOf('\n', pos);
            if (parser.pstate == 0 && !pendingCr) // a record begun in this piece starts on this line
                openRecordLine = this->parse.line;
            if (newline >= 0 && parser.pstate == 0 && !pendingCr &&
                isPlainLine(data.sliced(pos, newline + 1 - pos))) {
                this->parse.fedEnd = consumed + newline + 1;
                splitPlainLine(data.sliced(pos, newline + 1 - pos), this->parse);
                ++this->parse.line;
                pos = newline + 1;
                continue;
            }
            // A piece ends where the field in progress would pass the limit, so that an endless
            // field is caught at the byte that makes it too long, however the data came in chunks.
            const qsizetype room = maxFieldBytes + 1 - static_cast<qsizetype>(parser.entry_pos);
            const qsizetype end = std::min(
                {newline < 0 ? data.size() : newline + 1, pos + kPiece, pos + std::max<qsizetype>(1, room)});
            this->parse.fedEnd = consumed + end;
            if (!parsePiece(data.sliced(pos, end - pos)))
                return;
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

    // A file whose lines end in CR alone: CR and LF trade places, so that such a file reads as one
    // ending in LF, and fields get their bytes back.
    void consumeSwapped(QByteArrayView data) {
        QByteArray bytes = data.toByteArray();
        for (char& c : bytes)
            c = c == '\n' ? '\r' : c == '\r' ? '\n' : c;
        consume(bytes);
    }

    void consumeBody(QByteArrayView data) {
        if (parse.swapped)
            consumeSwapped(data);
        else
            consume(data);
    }

    // Whether the first bytes tell the mark and the line ends; at the end of the data they must.
    bool decideHead(bool atEnd) {
        constexpr qsizetype kMostHead = 1 << 16; // a header line longer than this ends in LF
        if (head.size() < kByteOrderMark.size() && kByteOrderMark.startsWith(head) && !atEnd)
            return false;
        // The first line end outside quotes: a CR inside a quoted field is that field's.
        const qsizetype lineEnd = [&] {
            bool quoted = false;
            for (qsizetype i = 0; i < head.size(); ++i) {
                if (head[i] == '"')
                    quoted = !quoted;
                else if (!quoted && (head[i] == '\r' || head[i] == '\n'))
                    return i;
            }
            return qsizetype(-1);
        }();
        if (lineEnd < 0 || (head[lineEnd] == '\r' && lineEnd + 1 == head.size())) {
            if (!atEnd && head.size() < kMostHead)
                return false;
        } else {
            parse.swapped = head[lineEnd] == '\r' && head[lineEnd + 1] != '\n';
        }
        return true;
    }

    void takeHead(QByteArrayView chunk, bool atEnd) {
        head.append(chunk);
        if (!decideHead(atEnd))
            return;
        headDone = true;
        const QByteArray bytes = std::move(head);
        consumeBody(bytes.startsWith(kByteOrderMark) ? QByteArrayView(bytes).sliced(kByteOrderMark.size())
                                                     : QByteArrayView(bytes));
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
    csv_set_term_func(&s.parser, isLineFeed);
}

CsvParser::~CsvParser() {
    if (state_->initialised)
        csv_free(&state_->parser);
}

bool CsvParser::feed(QByteArrayView chunk) {
    State& s = *state_;
    if (s.done())
        return false;
    if (!s.headDone)
        s.takeHead(chunk, false);
    else
        s.consumeBody(chunk);
    return !s.done();
}

bool CsvParser::finish() {
    State& s = *state_;
    if (!s.headDone && !s.done())
        s.takeHead({}, true);
    if (s.done())
        return !s.failed;
    s.finished = true;
    // A CR at the very end ends the last line; inside quotes it is the field's.
    if (s.pendingCr && s.insideQuotes() && !s.parseBytes("\r"))
        return false;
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
