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

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

struct CsvParser::State {
    CsvReader::RecordHandler handler;
    csv_parser parser{};
    bool initialised = false;
    ParseState parse;
    QByteArray head;        // the first bytes, until they tell whether a byte-order mark leads
    bool headDone = false;  // the mark is dropped or known absent
    qsizetype consumed = 0; // bytes fed to libcsv so far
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
            qsizetype end = data.indexOf('\n', pos);
            end = end < 0 ? data.size() : end + 1;
            end = std::min(end, pos + kPiece);
            if (csv_get_buffer_size(&parser) > static_cast<size_t>(maxFieldBytes)) {
                fail(QStringLiteral("line %1: a field is longer than %2 bytes")
                         .arg(this->parse.line)
                         .arg(maxFieldBytes));
                return;
            }
            if (parser.pstate == 0) // between records: a record begun in this piece starts on this line
                openRecordLine = this->parse.line;
            const size_t length = static_cast<size_t>(end - pos);
            this->parse.fedEnd = consumed + end;
            if (csv_parse(&parser, data.data() + pos, length, onField, onRecordEnd, &this->parse) != length) {
                fail(QStringLiteral("line %1: %2")
                         .arg(this->parse.line)
                         .arg(QString::fromUtf8(csv_strerror(csv_error(&parser)))));
                return;
            }
            if (data[end - 1] == '\n')
                ++this->parse.line;
            pos = end;
        }
        consumed += data.size();
        if (this->parse.fieldTooLong)
            fail(QStringLiteral("line %1: a field is longer than %2 bytes")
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
        s.fail(QStringLiteral("out of memory"));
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
        s.fail(QStringLiteral("line %1: a quoted field is not closed").arg(s.openRecordLine));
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
