/*
 * Converts broadcast data files to and from UTF-8 CSV and prints what the voices read for
 * announcements. run() checks the words after "tape" and calls one function per command. The two
 * converters mirror each other: read the bytes, decode them with TapeCsv, let report() list the
 * errors, then write through writeOutput(). pronounce() collects its texts through announcements()
 * before it creates a Pronouncer, so an unreadable input ends the command before any voice is set
 * up.
 */
#include "TapeCommands.h"

#include "InputFile.h"
#include "Pronouncer.h"
#include "core/RouteInput.h"
#include "gtfs/RouteFiles.h"
#include "gtfs/TapeCsv.h"
#include "platform/Cp932.h"
#include "platform/FileReplace.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <array>
#include <functional>
#include <optional>

using RouteTool::Exit;

namespace TapeCommands {

namespace {

using TapeCsv::LineError;
using TapeCsv::NumberedLine;

// One limit serves broadcast files and announcement CSVs alike, as both directions and the --file
// form read through here.
bool readInput(const QString& path, QByteArray& bytes, QTextStream& err) {
    return RouteTool::readInput(path, RouteInput::kLargestBroadcastFile, bytes, err);
}

// Through a link only to a file of the kind written or to a name not yet there.
bool writeOutput(const QString& path, const QByteArray& bytes, const FileReplace::KindCheck& kind,
                 QTextStream& err) {
    // Asked first, because the check of the file's kind only makes sense for a path that may be
    // replaced.
    if (RouteTool::isStandardOutput(path))
        return RouteTool::writeStandardOutput(bytes, err);
    QString error;
    if (!FileReplace::write(path, bytes, kind, &error)) {
        err << error << Qt::endl;
        return false;
    }
    return true;
}

// Returns true when there was nothing to report, so a caller lists the errors and decides whether
// to go on in one condition. A line of 0 or below means the error concerns the whole file.
bool report(const QString& path, const std::vector<LineError>& errors, QTextStream& err) {
    for (const LineError& e : errors) {
        if (e.line > 0)
            err << path << ':' << e.line << ": " << e.message << Qt::endl;
        else
            err << path << ": " << e.message << Qt::endl;
    }
    return errors.empty();
}

Exit csvToTape(const QString& in, const QString& out, QTextStream& err) {
    QByteArray bytes;
    if (!readInput(in, bytes, err))
        return Exit::Input;
    std::vector<LineError> errors;
    const std::vector<TapeLine> tape = TapeCsv::readAnnouncements(bytes, TapeCsv::Encoding::Utf8, errors);
    // A faulty CSV is Exit::Data, while tapeToCsv() gives Exit::Input for the same kind of list:
    // there the errors mean that the input is not a proper broadcast file.
    if (!report(in, errors, err))
        return Exit::Data;
    if (tape.empty()) {
        err << in << ": "
            << QCoreApplication::translate("RouteTool",
                                           "no announcement lines: a broadcast file needs at least one")
            << Qt::endl;
        return Exit::Data;
    }
    return writeOutput(out, TapeCsv::write(tape), RouteFiles::readsAsTapeFile, err) ? Exit::Ok : Exit::Output;
}

Exit tapeToCsv(const QString& in, const QString& out, QTextStream& err) {
    QByteArray bytes;
    if (!readInput(in, bytes, err))
        return Exit::Input;
    std::vector<LineError> errors;
    const std::vector<NumberedLine> lines = TapeCsv::read(bytes, TapeCsv::Encoding::Cp932, false, errors);
    if (!report(in, errors, err))
        return Exit::Input;
    if (lines.empty()) {
        err << in << ": "
            << QCoreApplication::translate("RouteTool", "the broadcast file holds no announcements")
            << Qt::endl;
        return Exit::Input;
    }
    // The writer takes bare lines, so the line numbers that read() attached are dropped here.
    std::vector<TapeLine> tape;
    for (const NumberedLine& line : lines)
        tape.push_back(line.tape);
    return writeOutput(out, TapeCsv::writeUtf8(tape), RouteFiles::readsAsText, err) ? Exit::Ok : Exit::Output;
}

// The announcements to pronounce: the arguments, standard input ("-", one a line) or a tape file.
bool announcements(const QStringList& arguments, QStringList& texts, QTextStream& err) {
    // Only this exact form of two words names a file; other arguments fall through and are taken
    // as texts to speak.
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--file")) {
        QByteArray bytes;
        if (!readInput(arguments[1], bytes, err))
            return false;
        std::vector<LineError> errors;
        const std::vector<NumberedLine> lines = TapeCsv::read(bytes, TapeCsv::Encoding::Cp932, false, errors);
        if (!report(arguments[1], errors, err))
            return false;
        for (const NumberedLine& line : lines)
            texts << line.tape.announcement;
        return true;
    }
    // Standard input is meant only when "-" stands alone; among other words it is an announcement
    // like them.
    if (arguments == QStringList{QStringLiteral("-")}) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            err << QCoreApplication::translate("RouteTool", "routetool: standard input: %1")
                       .arg(in.errorString())
                << Qt::endl;
            return false;
        }
        const QByteArray bytes = in.readAll();
        // The whole input is checked before it is decoded, so text in another encoding is refused
        // instead of being pronounced with replacement characters in it.
        if (TapeCsv::detect(bytes) != TapeCsv::Encoding::Utf8) {
            err << QCoreApplication::translate("RouteTool", "routetool: standard input is not UTF-8")
                << Qt::endl;
            return false;
        }
        QStringDecoder decoder(QStringDecoder::Utf8); // drops a byte-order mark
        for (const QString& line : QString(decoder.decode(bytes)).split(u'\n'))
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
    // The voice is named on err, which leaves out with nothing but readings that can be piped on.
    err << pronouncer.voice() << Qt::endl;
    bool all = true;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString& text = texts.at(i);
        const QString kana = pronouncer.pronounce(text);
        // A blank text has nothing to read and is no failure; only a text with content and no
        // reading counts. The loop goes on after one, so a single run names every such
        // announcement.
        if (kana.isEmpty() && !text.trimmed().isEmpty()) {
            all = false;
            err << QCoreApplication::translate(
                       "RouteTool", "routetool: announcement %1: the voice reads nothing in it (no "
                                    "word, kana or figure it can say)")
                       .arg(i + 1)
                << Qt::endl;
        }
        // Printed even when empty, so that line n of the output always belongs to announcement n.
        out << kana << Qt::endl;
    }
    return all ? Exit::Ok : Exit::Data;
}

} // namespace

QString usage() {
    // The context "RouteTool" has to stay although this is another namespace: usageOf() looks each
    // text up under that name, and a different one would leave the English showing.
    static constexpr std::array kCommands{
        RouteTool::CommandHelp{"tape csv2tp IN.csv OUTtp.csv",
                               QT_TRANSLATE_NOOP("RouteTool",
                                                 "announcements CSV (UTF-8: text, step flag, sound flag)\n"
                                                 "to a broadcast data file (code page 932)")},
        RouteTool::CommandHelp{
            "tape tp2csv INtp.csv OUT.csv",
            QT_TRANSLATE_NOOP("RouteTool", "broadcast data file to an announcements CSV (UTF-8)")},
        RouteTool::CommandHelp{
            "tape pronounce TEXT...",
            QT_TRANSLATE_NOOP("RouteTool", "what the voice speaks, in katakana, one line each")},
        RouteTool::CommandHelp{"tape pronounce -",
                               QT_TRANSLATE_NOOP("RouteTool", "the same for standard input, "
                                                              "one announcement a line")},
        RouteTool::CommandHelp{"tape pronounce --file Ntp.csv",
                               QT_TRANSLATE_NOOP("RouteTool", "the same for a broadcast data file")},
    };
    return QCoreApplication::translate("RouteTool", "broadcast data (the same exit codes):") +
           QLatin1Char('\n') + RouteTool::usageOf(kCommands);
}

Exit run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // value(0) gives an empty string when nothing follows "tape", where front() would need an
    // element; the empty command then ends in the refusal below.
    const QString command = arguments.value(0);
    if (command == QLatin1String("pronounce") && arguments.size() > 1)
        return pronounce(arguments.mid(1), out, err);
    // A bare "pronounce" with no text also lands here, as it matches neither converter.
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
