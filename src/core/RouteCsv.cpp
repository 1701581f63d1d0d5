/*
 * Converts fare tables between CSV bytes and rows. The parser settles the encoding once for the
 * whole input, then a callback checks each record the reader hands it and stores the row only when
 * every cell passed. A faulty record adds an error and reading goes on, so one pass can report
 * several lines. The writer drops trailing zero fares, relying on the parser to leave absent cells
 * at the row's initial value.
 */
#include "RouteCsv.h"

#include "CsvReader.h"
#include "platform/Cp932.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <limits>

namespace RouteCsv {

namespace {

// decode() returns a lazy object, and converting it to QString is what runs the decoder; without
// the discarded conversion hasError() would have nothing to report.
bool isUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder.decode(bytes));
    return !decoder.hasError();
}

// Parses into a wider int first so that 40000 is refused instead of wrapping to a negative number.
// On failure out keeps its old value.
bool parseInt16(const QString& text, std::int16_t& out) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        return false;
    out = static_cast<std::int16_t>(v);
    return true;
}

// Inner quotes are doubled before the outer pair is added: A "B" becomes "A ""B""".
QByteArray quoted(const QByteArray& field) {
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n') && !field.contains('\r'))
        return field;
    QByteArray out = field;
    out.replace("\"", "\"\"");
    return '"' + out + '"';
}

} // namespace

ParseResult parse(QByteArrayView bytes) {
    ParseResult result;
    const bool utf8 = isUtf8(bytes);
    // Fields arrive already split as bytes. That works for both encodings, because neither uses
    // the comma or quote byte inside a multibyte character.
    auto decode = [utf8](const QByteArray& field) {
        return utf8 ? QString::fromUtf8(field) : Cp932::decode(field);
    };

    QString csvError;
    const bool wellFormed = CsvReader::read(
        bytes,
        [&](const CsvRecord& record) {
            FareRow row;
            row.StopName = decode(record.fields[0]);
            if (row.StopName.contains(QChar(0))) {
                result.errors.push_back({record.line, QStringLiteral("a NUL character in the stop name")});
                return true;
            }
            if (record.fields.size() < 2) {
                result.errors.push_back(
                    {record.line,
                     QCoreApplication::translate("RouteCsv", "no ticket number after the stop name")});
                return true;
            }
            if (!parseInt16(decode(record.fields[1]), row.TicketNo)) {
                result.errors.push_back(
                    {record.line, QCoreApplication::translate(
                                      "RouteCsv", "ticket number \"%1\" is not a number from -32768 to 32767")
                                      .arg(decode(record.fields[1]))});
                return true;
            }
            // At least two fields are certain here, so the unsigned subtraction cannot wrap.
            const std::size_t fares = record.fields.size() - 2;
            if (fares > static_cast<std::size_t>(kFareCellCount)) {
                result.errors.push_back(
                    {record.line, QCoreApplication::translate("RouteCsv", "%1 fares: a stop holds at most %2")
                                      .arg(fares)
                                      .arg(kFareCellCount)});
                return true;
            }
            for (std::size_t i = 0; i < fares; ++i) {
                const QString text = decode(record.fields[i + 2]);
                if (text.trimmed().isEmpty())
                    continue; // an empty cell is 0
                if (!parseInt16(text, row.Fare[i])) {
                    result.errors.push_back(
                        {record.line, QCoreApplication::translate(
                                          "RouteCsv", "fare %1 \"%2\" is not a number from -32768 to 32767")
                                          .arg(i + 1)
                                          .arg(text)});
                    return true;
                }
            }
            // Tested last, so a faulty record past the limit still gets its own error; the first
            // good row too many ends the reading.
            if (result.rows.size() == static_cast<std::size_t>(kFareRowCount)) {
                result.errors.push_back(
                    {record.line,
                     QCoreApplication::translate("RouteCsv", "more than %1 stops").arg(kFareRowCount)});
                return false;
            }
            result.rows.push_back(std::move(row));
            return true;
        },
        &csvError);
    if (!wellFormed)
        result.errors.push_back({0, csvError});
    return result;
}

QByteArray write(const std::vector<FareRow>& rows) {
    QByteArray out("\xEF\xBB\xBF");
    for (const FareRow& row : rows) {
        // Trailing zero cells are left out; they read back as 0.
        std::size_t used = row.Fare.size();
        // Fares 200, 0, 350, 0, 0 give used = 3: the inner zero stays, since it holds the position
        // of 350.
        while (used > 0 && row.Fare[used - 1] == 0)
            --used;
        out += quoted(row.StopName.toUtf8());
        out += ',' + QByteArray::number(row.TicketNo);
        for (std::size_t i = 0; i < used; ++i)
            out += ',' + QByteArray::number(row.Fare[i]);
        out += "\r\n";
    }
    return out;
}

} // namespace RouteCsv
