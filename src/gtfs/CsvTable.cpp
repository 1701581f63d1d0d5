/*
 * Parses a CSV stream record by record and hands each row to a callback, after checking the header
 * and the width of the row. In read() the input pushes chunks into a CsvParser, whose callback
 * takes the first record as the header and passes later ones to the handler. That callback can
 * only stop the parser, so it leaves its reason in local variables, which read() turns into one
 * error once parsing has ended.
 */
#include "CsvTable.h"

int CsvTable::column(QStringView name) const {
    // Names are compared exactly, and a name the header repeats gives its first column.
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_[i] == name)
            return static_cast<int>(i);
    return -1;
}

QString CsvTable::field(const CsvRecord& record, int column) {
    // The -1 of column() lands here, so an absent optional column reads as empty text. Testing the
    // sign first keeps the cast from turning it into a huge index.
    if (column < 0 || static_cast<std::size_t>(column) >= record.fields.size())
        return {};
    return QString::fromUtf8(record.fields[static_cast<std::size_t>(column)]);
}

bool CsvTable::read(const CsvInput& input, const QStringList& requiredColumns, const RowHandler& handler,
                    QString* error, const Progress& progress) {
    // Often enough for a smooth bar, rarely enough to cost nothing.
    constexpr qsizetype kProgressStep = qsizetype(1) << 18;
    CsvTable table;
    bool haveHeader = false;
    bool stopped = false;
    qsizetype reported = 0;
    QString headerError;
    QString rowError;
    int headerLine = 0;
    CsvParser parser([&](const CsvRecord& record) {
        if (progress && record.offset - reported >= kProgressStep) {
            reported = record.offset;
            if (!progress(reported)) {
                stopped = true;
                return false;
            }
        }
        if (!haveHeader) {
            haveHeader = true;
            headerLine = record.line;
            for (const QByteArray& name : record.fields)
                table.names_.push_back(QString::fromUtf8(name).trimmed());
            QStringList missing;
            for (const QString& name : requiredColumns)
                if (!table.hasColumn(name))
                    missing.push_back(name);
            if (!missing.isEmpty()) {
                headerError = QStringLiteral("line %1: the header has no column %2")
                                  .arg(record.line)
                                  .arg(missing.join(QStringLiteral(", ")));
                return false;
            }
            return true;
        }
        // A row that does not fit its header (a stray line break, a header short of columns) would
        // put its values under the wrong names.
        if (record.fields.size() != static_cast<std::size_t>(table.names_.size())) {
            rowError = QStringLiteral("line %1: the row has %2 fields, the header (line %3) has %4")
                           .arg(record.line)
                           .arg(record.fields.size())
                           .arg(headerLine)
                           .arg(table.names_.size());
            return false;
        }
        return handler(table, record);
    });
    if (!input.produce([&parser](QByteArrayView chunk) { return parser.feed(chunk); })) {
        if (error)
            *error = QStringLiteral("the file could not be read");
        return false;
    }
    if (!parser.finish()) {
        if (error)
            *error = parser.error();
        return false;
    }
    // Set by the progress callback alone. A handler that returns false sets neither this nor a
    // fault text, so stopping early that way is no error here.
    if (stopped) {
        if (error)
            *error = QStringLiteral("stopped");
        return false;
    }
    for (const QString& fault : {headerError, rowError})
        if (!fault.isEmpty()) {
            if (error)
                *error = fault;
            return false;
        }
    // A file without a single record passes when no column is required.
    if (!haveHeader && !requiredColumns.isEmpty()) {
        if (error)
            *error = QStringLiteral("the file is empty: no header line");
        return false;
    }
    return true;
}
