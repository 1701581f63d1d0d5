#include "TapeCommands.h"

#include "InputFile.h"
#include "Pronouncer.h"
#include "core/CsvReader.h"
#include "gtfs/TapeCsv.h"
#include "platform/Cp932.h"
#include "platform/FileReplace.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <functional>
#include <optional>

using RouteTool::Exit;

namespace TapeCommands {

namespace {

// Far beyond any route's announcements; the simulator reads no more than 16 MiB.
constexpr qint64 kMaxInputBytes = qint64(16) << 20;

struct LineError {
    int line = 0;
    QString message;
};

struct NumberedLine {
    int line = 0;
    TapeLine tape;
};

bool readInput(const QString& path, QByteArray& bytes, QTextStream& err) {
    return RouteTool::readInput(path, kMaxInputBytes, "a broadcast file", bytes, err);
}

// Through a link only to a text file (no NUL in it) or to a name not yet there.
bool writeOutput(const QString& path, const QByteArray& bytes, QTextStream& err) {
    QString error;
    if (!FileReplace::write(
            path, bytes, [](const QByteArray& head) { return !head.contains('\0'); }, &error)) {
        err << error << Qt::endl;
        return false;
    }
    return true;
}

// A flag as the simulator reads it: a 16-bit decimal integer, spaces around it allowed, empty = 0.
std::optional<int> parseFlag(const QByteArray& field) {
    const QByteArray text = field.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const short value = text.toShort(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The first character of the text that code page 932 cannot hold.
QString firstUnencodable(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView c = QStringView(text).mid(i, length);
        if (!Cp932::encode(c))
            return c.toString();
        i += length;
    }
    return {};
}

using Decode = std::function<std::optional<QString>(const QByteArray&)>;

// The announcements of the records, or the faults of every bad line. exactFields: a line must have
// three fields, not more (an unquoted comma in the text would make more).
std::vector<NumberedLine> readLines(const QByteArray& bytes, const Decode& decode, bool exactFields,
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
            const std::optional<QString> text = decode(record.fields[0]);
            const auto step = parseFlag(record.fields[1]);
            const auto sound = parseFlag(record.fields[2]);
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
    if (!wellFormed)
        errors.push_back({0, csvError});
    return lines;
}

bool report(const QString& path, const std::vector<LineError>& errors, QTextStream& err) {
    for (const LineError& e : errors) {
        if (e.line > 0)
            err << path << ':' << e.line << ": " << e.message << Qt::endl;
        else
            err << path << ": " << e.message << Qt::endl;
    }
    return errors.empty();
}

std::optional<QString> fromUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? std::nullopt : std::optional<QString>(text);
}

std::optional<QString> fromCp932(const QByteArray& bytes) {
    QString text = Cp932::decode(bytes);
    return text.contains(QChar::ReplacementCharacter) ? std::nullopt : std::optional<QString>(text);
}

QByteArray quoted(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r'))
        bytes = '"' + bytes.replace("\"", "\"\"") + '"';
    return bytes;
}

Exit csvToTape(const QString& in, const QString& out, QTextStream& err) {
    QByteArray bytes;
    if (!readInput(in, bytes, err))
        return Exit::Input;
    std::vector<LineError> errors;
    const std::vector<NumberedLine> lines = readLines(bytes, fromUtf8, true, errors);
    std::vector<TapeLine> tape;
    for (const NumberedLine& line : lines) {
        const QString c = firstUnencodable(line.tape.announcement);
        if (!c.isEmpty())
            errors.push_back({line.line, QStringLiteral("\"%1\" has no code page 932 form").arg(c)});
        tape.push_back(line.tape);
    }
    std::stable_sort(errors.begin(), errors.end(),
                     [](const LineError& a, const LineError& b) { return a.line < b.line; });
    if (!report(in, errors, err))
        return Exit::Data;
    if (tape.empty()) {
        err << in << ": no announcement lines: a broadcast file needs at least one" << Qt::endl;
        return Exit::Data;
    }
    return writeOutput(out, TapeCsv::write(tape), err) ? Exit::Ok : Exit::Output;
}

Exit tapeToCsv(const QString& in, const QString& out, QTextStream& err) {
    QByteArray bytes;
    if (!readInput(in, bytes, err))
        return Exit::Input;
    std::vector<LineError> errors;
    const std::vector<NumberedLine> lines = readLines(bytes, fromCp932, false, errors);
    if (!report(in, errors, err))
        return Exit::Input;
    if (lines.empty()) {
        err << in << ": the broadcast file holds no announcements" << Qt::endl;
        return Exit::Input;
    }
    QByteArray csv = "\xEF\xBB\xBF";
    for (const NumberedLine& line : lines)
        csv += quoted(line.tape.announcement) + ',' + QByteArray::number(line.tape.stepFlag) + ',' +
               QByteArray::number(line.tape.soundFlag) + "\r\n";
    return writeOutput(out, csv, err) ? Exit::Ok : Exit::Output;
}

// The announcements to pronounce: the arguments, standard input ("-", one a line) or a tape file.
bool announcements(const QStringList& arguments, QStringList& texts, QTextStream& err) {
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--file")) {
        QByteArray bytes;
        if (!readInput(arguments[1], bytes, err))
            return false;
        std::vector<LineError> errors;
        const std::vector<NumberedLine> lines = readLines(bytes, fromCp932, false, errors);
        if (!report(arguments[1], errors, err))
            return false;
        for (const NumberedLine& line : lines)
            texts << line.tape.announcement;
        return true;
    }
    if (arguments == QStringList{QStringLiteral("-")}) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            err << "routetool: standard input: " << in.errorString() << Qt::endl;
            return false;
        }
        const std::optional<QString> text = fromUtf8(in.readAll());
        if (!text) {
            err << "routetool: standard input is not UTF-8" << Qt::endl;
            return false;
        }
        for (const QString& line : text->split(u'\n'))
            if (!line.trimmed().isEmpty())
                texts << QString(line).remove(u'\r');
        return true;
    }
    texts = arguments;
    return true;
}

Exit pronounce(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QStringList texts;
    if (!announcements(arguments, texts, err))
        return Exit::Input;
    const Pronouncer pronouncer(Pronouncer::programFolder(QCoreApplication::applicationDirPath()));
    err << "voice: " << pronouncer.voice() << Qt::endl;
    bool all = true;
    for (const QString& text : texts) {
        const QString kana = pronouncer.pronounce(text);
        all = all && (!kana.isEmpty() || text.trimmed().isEmpty());
        out << kana << Qt::endl;
    }
    return all ? Exit::Ok : Exit::Data;
}

} // namespace

QString usage() {
    return QCoreApplication::translate(
        "RouteTool",
        "broadcast data (the same exit codes):\n"
        "  routetool tape csv2tp IN.csv OUTtp.csv  announcements CSV (UTF-8: text, step flag, sound flag)\n"
        "                                          to a broadcast data file (code page 932)\n"
        "  routetool tape tp2csv INtp.csv OUT.csv  broadcast data file to an announcements CSV (UTF-8)\n"
        "  routetool tape pronounce TEXT...        what the voice speaks, in katakana, one line each\n"
        "  routetool tape pronounce -              the same for standard input, one announcement a line\n"
        "  routetool tape pronounce --file Ntp.csv the same for a broadcast data file\n");
}

Exit run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const QString command = arguments.value(0);
    if (command == QLatin1String("pronounce") && arguments.size() > 1)
        return pronounce(arguments.mid(1), out, err);
    if ((command != QLatin1String("csv2tp") && command != QLatin1String("tp2csv")) || arguments.size() != 3) {
        err << RouteTool::refusal(QCoreApplication::translate(
                   "RouteTool", "tape takes csv2tp or tp2csv with an input and an output file, or pronounce"))
            << Qt::endl;
        return Exit::Usage;
    }
    return command == QLatin1String("csv2tp") ? csvToTape(arguments[1], arguments[2], err)
                                              : tapeToCsv(arguments[1], arguments[2], err);
}

} // namespace TapeCommands
