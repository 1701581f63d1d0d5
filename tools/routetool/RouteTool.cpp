/*
 * Dispatches the tool's command line and carries out the fare file and feed commands. run()
 * matches the first argument, checks the shape of the call and returns the Exit value of the
 * function it hands on to. The converting commands keep one order: read the input, parse it, list
 * its problems on err, and write last, so refused data never reaches an output. Messages from the
 * feed reader go through inWords(), since they arrive in English whatever translation is
 * installed.
 */
#include "RouteTool.h"

#include "InputFile.h"
#include "TapeCommands.h"
#include "core/FareFile.h"
#include "core/RouteCsv.h"
#include "core/RouteInput.h"
#include "core/RouteNumber.h"
#include "core/RouteSourceLines.h"
#include "gtfs/FeedMessages.h"
#include "gtfs/GtfsImport.h"
#include "gtfs/RouteFiles.h"
#include "gtfs/TapeCsv.h"
#include "gtfs/TripImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>

namespace RouteTool {

namespace {

// Fixes the size limit for this file's commands. The qualified name is needed: an unqualified call
// in here would find only this three-argument overload.
bool readInput(const QString& path, QByteArray& bytes, QTextStream& err) {
    return RouteTool::readInput(path, RouteInput::kLargestRouteFile, bytes, err);
}

// Standard output is taken only for a single file, because two files in one stream could not be
// told apart.
bool writeOutputs(const std::vector<std::pair<QString, QByteArray>>& files, QTextStream& err) {
    if (files.size() == 1 && isStandardOutput(files.front().first))
        return writeStandardOutput(files.front().second, err);
    QString error;
    if (RouteFiles::writeAll(files, &error))
        return true;
    err << error << Qt::endl;
    return false;
}

// A message of the feed reader as the user reads it: English as it is worded, else translated with
// its file and line kept.
QString inWords(const QString& message, UiLanguage language) {
    return language == UiLanguage::English ? message : FeedMessages::japanese(message);
}

// Reports and gives the exit code in one step, so a bad call can be refused with a single return
// statement.
Exit usageError(QTextStream& err, const QString& message) {
    err << refusal(message) << Qt::endl;
    return Exit::Usage;
}

// Exit::Input stands only for bytes that could not be read; once they are there, whatever is wrong
// with the rows is Exit::Data.
Exit csvToFareFile(const QString& in, const QString& out, QTextStream& err) {
    QByteArray bytes;
    if (!readInput(in, bytes, err))
        return Exit::Input;
    const RouteCsv::ParseResult parsed = RouteCsv::parse(bytes);
    // One error rejects the whole file, but all of them are listed first, so the user can mend the
    // table in one go.
    if (!parsed.errors.empty()) {
        for (const RouteCsv::LineError& e : parsed.errors) {
            if (e.line > 0)
                err << in << ':' << e.line << ": " << e.message << Qt::endl;
            else
                err << in << ": " << e.message << Qt::endl;
        }
        return Exit::Data;
    }
    // A table can be free of errors and still have no stops, so this is checked separately before
    // anything is built from the rows.
    if (parsed.rows.empty()) {
        err << in << ": "
            << QCoreApplication::translate("RouteTool", "no stop lines: a fare file needs at least one stop")
            << Qt::endl;
        return Exit::Data;
    }
    const FareFile::WriteResult written = FareFile::write(parsed.rows);
    // Rows that parsed can still be refused by the fare file's writer. No output has been touched
    // at that point, so this is a fault of the data and not Exit::Output.
    if (!written.ok) {
        err << in << ": " << written.error << Qt::endl;
        return Exit::Data;
    }
    return writeOutputs({{out, written.bytes}}, err) ? Exit::Ok : Exit::Output;
}

// The way back from csvToFareFile(), with one difference in the exit codes: a fare file that does
// not parse is an input not in its format, so it gives Exit::Input where a faulty CSV gives
// Exit::Data.
Exit fareFileToCsv(const QString& in, const QString& out, QTextStream& err) {
    QByteArray bytes;
    if (!readInput(in, bytes, err))
        return Exit::Input;
    const FareFile::ParseResult parsed = FareFile::parse(bytes, 0);
    // Each status but Ok has to return in here, since whatever leaves the switch is written out.
    // Without a default label, a compiler that checks switches over enums can point out a status
    // added later.
    switch (parsed.status) {
    case FareFile::ParseStatus::Ok:
        break;
    case FareFile::ParseStatus::ZeroCount:
    case FareFile::ParseStatus::SectionTooLarge:
        err << in << ": " << QCoreApplication::translate("RouteTool", "the fare file holds no stops")
            << Qt::endl;
        return Exit::Input;
    case FareFile::ParseStatus::TooManyStops:
        err << in << ": "
            << QCoreApplication::translate("RouteTool", "the fare file counts more than %1 stops")
                   .arg(kFareRowCount)
            << Qt::endl;
        return Exit::Input;
    case FareFile::ParseStatus::Truncated:
        err << in << ": "
            << QCoreApplication::translate("RouteTool", "the fare file ends before its last stop record")
            << Qt::endl;
        return Exit::Input;
    }
    return writeOutputs({{out, RouteCsv::write(parsed.rows)}}, err) ? Exit::Ok : Exit::Output;
}

// A fare file's stops, and where its route came from as the source file beside it says.
Exit describeRoute(const QString& in, QTextStream& out, QTextStream& err) {
    QByteArray bytes;
    if (!readInput(in, bytes, err))
        return Exit::Input;
    const FareFile::ParseResult parsed = FareFile::parse(bytes, 0);
    // The test for empty rows also guards the front() and back() calls below.
    if (parsed.status != FareFile::ParseStatus::Ok || parsed.rows.empty()) {
        err << in << ": " << QCoreApplication::translate("RouteTool", "not a fare file with stops")
            << Qt::endl;
        return Exit::Input;
    }
    out << in << ": "
        << QCoreApplication::translate("RouteTool", "%1 stops, %2 → %3")
               .arg(parsed.rows.size())
               .arg(parsed.rows.front().StopName, parsed.rows.back().StopName)
        << Qt::endl;
    // The source is looked up by folder and by name without the last suffix: "routes/12.hy3" gives
    // "routes" and "12", while "12.old.hy3" would give "12.old".
    const QFileInfo file(in);
    // Having no source is not an error: the stops are still shown, one line says that the origin
    // is unknown, and the exit code stays Ok.
    const std::optional<RouteSource> source = RouteSource::read(file.path(), file.completeBaseName());
    for (const QString& line :
         source ? RouteSourceLines::describe(*source) : QStringList{RouteSourceLines::unknown()})
        out << "  " << line << Qt::endl;
    return Exit::Ok;
}

Exit listRoutes(const QString& folder, StopNaming naming, QTextStream& out, QTextStream& err,
                UiLanguage language) {
    const GtfsImport::Listing listing = GtfsImport::listRoutes(folder);
    if (!listing.ok) {
        err << folder << ": " << inWords(listing.error, language) << Qt::endl;
        return Exit::Input;
    }
    // The choice between pole and station names is applied to the finished listing, so it has no
    // part in whether the feed can be read.
    for (const RouteCatalog::Route& route : listing.named(naming)) {
        // Either name may be empty. Joining only those present avoids a stray space, and a route
        // with neither shows its id alone.
        QStringList names;
        for (const QString& name : {route.shortName, route.longName})
            if (!name.isEmpty())
                names.push_back(name);
        out << "route " << route.routeId;
        if (!names.isEmpty())
            out << "  " << names.join(QLatin1Char(' '));
        out << Qt::endl;
        if (route.patterns.empty())
            out << "    (no trips)" << Qt::endl;
        // A line reads like "A → B  12 stops  3 trips  --trip T1"; its end can be copied as it is
        // into a gtfs import call.
        for (const RouteCatalog::StopPattern& p : route.patterns)
            out << "    " << p.firstStop << " → " << p.lastStop << "  " << p.stopCount << " stops  "
                << p.tripCount << (p.tripCount == 1 ? " trip" : " trips") << "  --trip " << p.tripId
                << Qt::endl;
    }
    return Exit::Ok;
}

// Runs in four steps: import the trip in memory, list faults and warnings, decide whether to go
// on, then write the files and sum up. Nothing is written before the decision, so a refused import
// leaves the output folder as it was.
Exit importTrip(const QString& feedPath, const QString& tripId, int routeNo, const QString& outFolder,
                const TripImport::Options& options, bool keepGoing, QTextStream& out, QTextStream& err,
                UiLanguage language) {
    const GtfsImport::Import import = GtfsImport::importTrip(feedPath, tripId, options);
    if (!import.ok) {
        err << feedPath << ": " << inWords(import.error, language) << Qt::endl;
        // The exit code hangs on where the error text sits: with text in the result itself the
        // data is to blame, without it the feed counts as an input that could not be read.
        return import.result.error.isEmpty() ? Exit::Input : Exit::Data;
    }
    const TripImport::Result& result = import.result;
    QString error;
    // Faults and warnings are both listed before the decision below, so the user sees them even
    // when the import stops there.
    for (const TripImport::Fault& fault : result.faults)
        err << inWords(fault.message, language) << Qt::endl;
    for (const QString& warning : result.warnings)
        err << QCoreApplication::translate("RouteTool", "warning: %1").arg(inWords(warning, language))
            << Qt::endl;
    // Only faults stop the import; warnings alone never do.
    if (!result.faults.empty() && !keepGoing) {
        // The number comes from TripImport::faultCount() and not from the length of the list. The
        // closing line further down uses it too, so both report the same figure. One fault has a
        // sentence of its own because the wording differs.
        err << (TripImport::faultCount(result) == 1
                    ? QCoreApplication::translate("RouteTool",
                                                  "routetool: 1 fault in the feed: nothing written "
                                                  "(--keep-going writes it anyway, a missing fare as 0)")
                    : QCoreApplication::translate("RouteTool",
                                                  "routetool: %1 faults in the feed: nothing written "
                                                  "(--keep-going writes it anyway, a missing fare as 0)")
                          .arg(TripImport::faultCount(result)))
            << Qt::endl;
        return Exit::Data;
    }
    // Both folders RouteFiles takes are the one given with --out, so the route's files land
    // together.
    const RouteFiles files(routeNo, outFolder, outFolder);
    if (!files.write(result, &error)) {
        err << inWords(error, language) << Qt::endl;
        return Exit::Output;
    }
    // One line is put together in parts and ended further down, for example "wrote DIR/12.hy3 (30
    // stops), DIR/12tp.csv (31 announcements) and DIR/12times.csv (stop times) with 2 faults
    // listed". It is printed only after the write has succeeded.
    out << QCoreApplication::translate("RouteTool", "wrote %1 (%2 stops), %3 (%4 announcements)")
               .arg(files.farePath())
               .arg(result.rows.size())
               .arg(files.tapePath())
               .arg(result.tape.size());
    if (!result.times.empty())
        out << QCoreApplication::translate("RouteTool", " and %1 (stop times)").arg(files.timesPath());
    // Faults get this far only with --keep-going, so the success line repeats that the files were
    // made from faulty data.
    if (!result.faults.empty())
        out << (TripImport::faultCount(result) == 1
                    ? QCoreApplication::translate("RouteTool", " with 1 fault listed")
                    : QCoreApplication::translate("RouteTool", " with %1 faults listed")
                          .arg(TripImport::faultCount(result)));
    out << Qt::endl;
    if (result.source) {
        const RouteSource& source = *result.source;
        // The version joins the list only when the feed gives one, so the text reads "NAME,
        // version V" or just "NAME" with no dangling comma.
        QStringList feed{source.feed};
        if (!source.feedVersion.isEmpty())
            feed.push_back(QCoreApplication::translate("RouteTool", "version %1").arg(source.feedVersion));
        out << QCoreApplication::translate("RouteTool", "source: %1 (feed %2, imported %3), kept in %4")
                   .arg(source.summary().isEmpty()
                            ? QCoreApplication::translate("RouteTool", "publisher unknown")
                            : source.summary(),
                        feed.join(QStringLiteral(", ")), source.imported.toString(Qt::ISODate),
                        files.sourcePath())
            << Qt::endl;
        // A note on out, not a warning on err: a feed without a licence text is still imported and
        // the exit code stays Ok.
        if (source.licence.isEmpty())
            out << QCoreApplication::translate(
                       "RouteTool", "note: the feed names no licence; ask its publisher on what terms "
                                    "it may be shown")
                << Qt::endl;
    }
    return Exit::Ok;
}

// Takes the list by value because it is used up while parsing: the command is taken off the front
// and, for routes, the option is removed.
Exit runGtfs(QStringList arguments, QTextStream& out, QTextStream& err, UiLanguage language) {
    if (arguments.isEmpty())
        return usageError(err,
                          QCoreApplication::translate("RouteTool", "gtfs needs a command: routes or import"));
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("routes")) {
        // removeAll() finds the option before or after the feed and however often it is repeated,
        // so exactly one word must remain. One that still starts with "--" is an unknown option,
        // not a path.
        const bool poleNames = arguments.removeAll(QStringLiteral("--pole-names")) > 0;
        if (arguments.size() != 1 || arguments.front().startsWith(QLatin1String("--")))
            return usageError(
                err, QCoreApplication::translate("RouteTool", "gtfs routes takes one feed folder or zip"));
        return listRoutes(arguments.front(), poleNames ? StopNaming::Pole : StopNaming::Station, out, err,
                          language);
    }
    if (command != QLatin1String("import"))
        return usageError(
            err, QCoreApplication::translate("RouteTool", "unknown gtfs command \"%1\"").arg(command));

    // A null string means "not given yet", which is how a repeated option and a second feed are
    // noticed below.
    QString folder, tripId, routeNo, outFolder;
    bool keepGoing = false;
    TripImport::Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Takes the word after the option and moves i onto it, so the loop goes on behind it: with
        // FEED --trip T1, i goes from 1 to 2 and the loop ends at 3. It fails when no word follows
        // or when the option already has a value.
        auto value = [&](QString& target) {
            if (i + 1 >= arguments.size() || !target.isNull())
                return false;
            target = arguments[++i];
            return true;
        };
        if (a == QLatin1String("--trip")) {
            if (!value(tripId))
                return usageError(err, QCoreApplication::translate("RouteTool", "--trip needs one trip id"));
        } else if (a == QLatin1String("--route-no")) {
            if (!value(routeNo))
                return usageError(
                    err, QCoreApplication::translate("RouteTool", "--route-no needs one route number"));
        } else if (a == QLatin1String("--out")) {
            if (!value(outFolder))
                return usageError(err, QCoreApplication::translate("RouteTool", "--out needs one folder"));
        } else if (a == QLatin1String("--keep-going")) {
            keepGoing = true;
        } else if (a == QLatin1String("--pole-names")) {
            options.naming = StopNaming::Pole;
        } else if (a == QLatin1String("--english")) {
            options.english = true;
        } else if (a.startsWith(QLatin1String("--")) || !folder.isNull()) {
            // An unknown option and a second bare word both end here, since the first bare word
            // has already set folder.
            return usageError(err,
                              QCoreApplication::translate("RouteTool", "unexpected argument \"%1\"").arg(a));
        } else {
            folder = a;
        }
    }
    // Checked after the loop, as the options may come in any order. The route number is tested
    // only for being given; an empty one goes on to RouteNumber::parse(), whose refusal quotes the
    // text.
    if (folder.isEmpty() || tripId.isEmpty() || routeNo.isNull() || outFolder.isEmpty())
        return usageError(err, QCoreApplication::translate(
                                   "RouteTool", "gtfs import needs FEED, --trip, --route-no and --out"));
    const std::optional<int> number = RouteNumber::parse(routeNo);
    if (!number)
        return usageError(err, QCoreApplication::translate(
                                   "RouteTool", "--route-no \"%1\" is not a route number from 1 to 99999")
                                   .arg(routeNo));
    return importTrip(folder, tripId, *number, outFolder, options, keepGoing, out, err, language);
}

} // namespace

QString refusal(const QString& message) {
    return QCoreApplication::translate("RouteTool", "routetool: %1; see --help").arg(message);
}

QString usageOf(std::span<const CommandHelp> commands) {
    // The prefix takes 12 of the 42 columns, so a call of up to 29 characters keeps its text
    // beside it with at least one space between. "csv2hy3 IN.csv OUT.hy3" has 22 and is padded;
    // "gtfs routes FEED [--pole-names]" has 31 and sends its text to the next line.
    constexpr qsizetype kTextColumn = 42;
    const QString indent(kTextColumn, QLatin1Char(' '));
    QString text;
    for (const CommandHelp& command : commands) {
        QString call = QStringLiteral("  routetool ") + QString::fromLatin1(command.call);
        // A call too long for its column has its text on the lines below.
        call =
            call.size() < kTextColumn ? call.leftJustified(kTextColumn) : call + QLatin1Char('\n') + indent;
        const QStringList lines =
            QCoreApplication::translate("RouteTool", command.what).split(QLatin1Char('\n'));
        text += call + lines.join(QLatin1Char('\n') + indent) + QLatin1Char('\n');
    }
    return text;
}

namespace {

// Only printed, in this order: run() and runGtfs() match the words themselves, so a new command
// needs an entry here and a branch there. QT_TRANSLATE_NOOP just marks the text for the
// translators; usageOf() looks the translation up when the help is shown, after a translator can
// have been installed.
constexpr std::array kCommands{
    CommandHelp{"--help | --version", QT_TRANSLATE_NOOP("RouteTool", "these words, or the tool's version")},
    CommandHelp{"... --lang ja|en", QT_TRANSLATE_NOOP("RouteTool", "these messages in Japanese or English")},
    CommandHelp{
        "csv2hy3 IN.csv OUT.hy3",
        QT_TRANSLATE_NOOP("RouteTool", "fare table CSV (name, ticket number, fares 1..n) to a fare file")},
    CommandHelp{"hy32csv IN.hy3 OUT.csv",
                QT_TRANSLATE_NOOP("RouteTool", "fare file to a fare table CSV (UTF-8)")},
    CommandHelp{"gtfs routes FEED [--pole-names]",
                QT_TRANSLATE_NOOP("RouteTool", "the feed's routes and the stop patterns of their trips")},
    CommandHelp{"gtfs import FEED --trip TRIP_ID --route-no N --out DIR [--keep-going] [--pole-names] [--english]",
                QT_TRANSLATE_NOOP("RouteTool",
                                  "writes DIR/N.hy3, DIR/Ntp.csv, DIR/Ntimes.csv and\n"
                                  "DIR/Nsource.json (where the route came from) for the trip;\n"
                                  "faults of the feed stop it unless --keep-going (a missing fare is\n"
                                  "then 0); --pole-names keeps the poles' own names, not their\n"
                                  "stations'")},
    CommandHelp{"gtfs import ... --english",
                QT_TRANSLATE_NOOP("RouteTool",
                                  "each announcement in English too (\"The next stop is NAME.\"):\n"
                                  "the feed's English names, else the readings in Hepburn")},
};

} // namespace

// The exit codes in the text repeat the values of Exit and have to change along with them. The
// pieces are translated one by one, so a change to one leaves the translations of the others
// valid.
QString usage() {
    return QCoreApplication::translate("RouteTool", "usage:") + QLatin1Char('\n') + usageOf(kCommands) +
           QCoreApplication::translate(
               "RouteTool",
               "FEED is a feed folder or the operator's .zip (the feed at its top or in one folder)\n"
               "exit codes: 0 done, 2 bad arguments, 3 an input cannot be read, 4 the data has faults "
               "(listed),\n"
               "            5 an output cannot be written\n") +
           QCoreApplication::translate("RouteTool", "an output file given as - is standard output\n") +
           TapeCommands::usage();
}

Exit run(const QStringList& arguments, QTextStream& out, QTextStream& err, UiLanguage language) {
    if (arguments.isEmpty())
        return usageError(err, QCoreApplication::translate("RouteTool", "no command"));
    const QString& command = arguments.front();
    if (command == QLatin1String("csv2hy3") || command == QLatin1String("hy32csv")) {
        // The count includes the command itself: command, input, output.
        if (arguments.size() != 3)
            return usageError(err,
                              QCoreApplication::translate("RouteTool", "%1 takes an input and an output file")
                                  .arg(command));
        return command == QLatin1String("csv2hy3") ? csvToFareFile(arguments[1], arguments[2], err)
                                                   : fareFileToCsv(arguments[1], arguments[2], err);
    }
    if (command == QLatin1String("info")) {
        if (arguments.size() != 2)
            return usageError(err, QCoreApplication::translate("RouteTool", "info takes one fare file"));
        return describeRoute(arguments[1], out, err);
    }
    if (command == QLatin1String("gtfs"))
        return runGtfs(arguments.mid(1), out, err, language);
    // Gets no language, unlike gtfs: the tape commands show no messages of the feed reader, only
    // words that follow the installed translation.
    if (command == QLatin1String("tape"))
        return TapeCommands::run(arguments.mid(1), out, err);
    // Help that was asked for goes to out with Exit::Ok, while a refused call goes to err with
    // Exit::Usage. The text already ends in a line break, so none is added.
    if (command == QLatin1String("-h") || command == QLatin1String("--help")) {
        out << usage();
        return Exit::Ok;
    }
    if (command == QLatin1String("-v") || command == QLatin1String("--version")) {
        out << "routetool " << ROUTETOOL_VERSION << Qt::endl;
        return Exit::Ok;
    }
    return usageError(err, QCoreApplication::translate("RouteTool", "unknown command \"%1\"").arg(command));
}

} // namespace RouteTool
