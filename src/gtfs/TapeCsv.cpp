/*
 * Converts announcements between TapeLine records and CSV bytes in code page 932 or UTF-8. Writing
 * builds the bytes line by line. Reading lets CsvReader split the records, then decodes and checks
 * the fields, gathering errors instead of stopping at a bad line. The stricter reader for edited
 * files runs on top of the general one and adds checks on the text, so both fill the same error
 * list.
 */
#include "TapeCsv.h"

#include "core/CsvReader.h"
#include "platform/Cp932.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace TapeCsv {

namespace {

// Empty gives 0, " 2 " gives 2, and "40000" gives nullopt because it does not fit 16 bits; the
// optional keeps a bad flag apart from a real 0.
std::optional<int> parseFlag(const QByteArray& field) {
    const QByteArray text = field.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const short value = text.toShort(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QString> fromUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? std::nullopt : std::optional<QString>(text);
}

// U+FFFD in the decoded text is taken as the sign of bytes that did not decode.
std::optional<QString> fromCp932(const QByteArray& bytes) {
    QString text = Cp932::decode(bytes);
    return text.contains(QChar::ReplacementCharacter) ? std::nullopt : std::optional<QString>(text);
}

// Works on encoded bytes, which suits both encodings: the second byte of a code page 932 character
// is 0x40 or higher and so cannot look like a comma, quote or line break. The text a"b becomes
// "a""b".
QByteArray quoted(QByteArray text) {
    if (text.contains(',') || text.contains('"') || text.contains('\n') || text.contains('\r'))
        text = '"' + text.replace("\"", "\"\"") + '"';
    return text;
}

} // namespace

QByteArray write(const std::vector<TapeLine>& lines) {
    QByteArray out;
    for (const TapeLine& line : lines)
        out += quoted(Cp932::encodeLossy(line.announcement)) + ',' + QByteArray::number(line.stepFlag) + ',' +
               QByteArray::number(line.soundFlag) + "\r\n";
    return out;
}

QByteArray writeUtf8(const std::vector<TapeLine>& lines) {
    QByteArray out = "\xEF\xBB\xBF";
    for (const TapeLine& line : lines)
        out += quoted(line.announcement.toUtf8()) + ',' + QByteArray::number(line.stepFlag) + ',' +
               QByteArray::number(line.soundFlag) + "\r\n";
    return out;
}

Encoding detect(const QByteArray& bytes) {
    // The whole file is decoded as the test; plain ASCII therefore counts as UTF-8.
    return fromUtf8(bytes) ? Encoding::Utf8 : Encoding::Cp932;
}

std::vector<NumberedLine> read(const QByteArray& bytes, Encoding encoding, bool exactFields,
                               std::vector<LineError>& errors) {
    std::vector<NumberedLine> lines;
    QString csvError;
    const bool wellFormed = CsvReader::read(
        bytes,
        [&](const CsvRecord& record) {
            const auto fields = record.fields.size();
            if (fields < 3 || (exactFields && fields > 3)) {
                errors.push_back(
                    {record.line, QStringLiteral("%1 fields: three are needed (text, step flag, sound flag); "
                                                 "quote a text that holds a comma")
                                      .arg(fields)});
                return true;
            }
            const std::optional<QString> text =
                encoding == Encoding::Utf8 ? fromUtf8(record.fields[0]) : fromCp932(record.fields[0]);
            const auto step = parseFlag(record.fields[1]);
            const auto sound = parseFlag(record.fields[2]);
            // The three fields are checked independently, so a line with a bad text and a bad flag
            // gets two errors, and it is returned only when it has none.
            if (!text)
                errors.push_back({record.line, QStringLiteral("the text is not in the file's encoding")});
            if (!step)
                errors.push_back({record.line, QStringLiteral("step flag \"%1\" is not a 16-bit integer")
                                                   .arg(QString::fromUtf8(record.fields[1]))});
            if (!sound)
                errors.push_back({record.line, QStringLiteral("sound flag \"%1\" is not a 16-bit integer")
                                                   .arg(QString::fromUtf8(record.fields[2]))});
            if (text && step && sound)
                lines.push_back({record.line, {*text, *step, *sound}});
            return true;
        },
        &csvError);
    // Lines read before the CSV broke off are still returned, so the caller must look at the
    // errors as well.
    if (!wellFormed)
        errors.push_back({0, csvError});
    return lines;
}

std::vector<TapeLine> readAnnouncements(const QByteArray& bytes, Encoding encoding,
                                        std::vector<LineError>& errors) {
    const std::vector<NumberedLine> lines = read(bytes, encoding, true, errors);
    std::vector<TapeLine> tape;
    for (const NumberedLine& line : lines) {
        const QString c = Cp932::firstUnencodable(line.tape.announcement);
        if (line.tape.announcement.contains(QChar(0)))
            errors.push_back(
                {line.line, QStringLiteral("a NUL character: the text is not one to read aloud")});
        else if (!c.isEmpty())
            errors.push_back({line.line, QStringLiteral("\"%1\" has no code page 932 form").arg(c)});
        // The line is kept even when it has just been given an error; callers have to check errors
        // before they use the tape.
        tape.push_back(line.tape);
    }
    std::stable_sort(errors.begin(), errors.end(),
                     [](const LineError& a, const LineError& b) { return a.line < b.line; });
    return tape;
}

} // namespace TapeCsv
