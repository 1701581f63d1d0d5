#include "RouteTool.h"

#include "InputFile.h"
#include "TapeCommands.h"
#include "core/FareFile.h"
#include "core/RouteCsv.h"
#include "core/RouteInput.h"
#include "gtfs/GtfsImport.h"
#include "gtfs/RouteFiles.h"
#include "gtfs/TapeCsv.h"
#include "gtfs/TripImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace RouteTool {

namespace {

bool readInput(const QString& path, QByteArray& bytes, QTextStream& err) {
    return RouteTool::readInput(path, RouteInput::kLargestRouteFile, "a route file", bytes, err);
}

bool writeOutputs(const std::vector<std::pair<QString, QByteArray>>& files, QTextStream& err) {
    QString error;
    if (RouteFiles::writeAll(files, &error))
        return true;
    err << error << Qt::endl;
    return false;
}

Exit usageError(QTextStream& err, const QString& message) {
    err << refusal(message) << Qt::endl;
    return Exit::Usage;
}

Exit csvToFareFile(const QString& in, const QString& out, QTextStream& err) {
    QByteArray bytes;
    if (!readInput(in, bytes, err))
        return Exit::Input;
    const RouteCsv::ParseResult parsed = RouteCsv::parse(bytes);
    if (!parsed.errors.empty()) {
        for (const RouteCsv::LineError& e : parsed.errors) {
            if (e.line > 0)
                err << in << ':' << e.line << ": " << e.message << Qt::endl;
            else
                err << in << ": " << e.message << Qt::endl;
        }
        return Exit::Data;
    }
    if (parsed.rows.empty()) {
        err << in
            << QCoreApplication::translate("RouteTool",
                                           ": no stop lines: a fare file needs at least one stop")
            << Qt::endl;
        return Exit::Data;
    }
    const FareFile::WriteResult written = FareFile::write(parsed.rows);
    if (!written.ok) {
        err << in << ": " << written.error << Qt::endl;
        return Exit::Data;
    }
    return writeOutputs({{out, written.bytes}}, err) ? Exit::Ok : Exit::Output;
}

Exit fareFileToCsv(const QString& in, const QString& out, QTextStream& err) {
    QByteArray bytes;
    if (!readInput(in, bytes, err))
        return Exit::Input;
    const FareFile::ParseResult parsed = FareFile::parse(bytes, 0);
    switch (parsed.status) {
    case FareFile::ParseStatus::Ok:
        break;
    case FareFile::ParseStatus::ZeroCount:
    case FareFile::ParseStatus::SectionTooLarge:
        err << in << ": the fare file holds no stops" << Qt::endl;
        return Exit::Input;
    case FareFile::ParseStatus::TooManyStops:
        err << in << ": the fare file counts more than " << kFareRowCount << " stops" << Qt::endl;
        return Exit::Input;
    case FareFile::ParseStatus::Truncated:
        err << in << ": the fare file ends before its last stop record" << Qt::endl;
        return Exit::Input;
    }
    return writeOutputs({{out, RouteCsv::write(parsed.rows)}}, err) ? Exit::Ok : Exit::Output;
}

Exit listRoutes(const QString& folder, StopNaming naming, QTextStream& out, QTextStream& err) {
    const GtfsImport::Listing listing = GtfsImport::listRoutes(folder);
    if (!listing.ok) {
        err << folder << ": " << listing.error << Qt::endl;
        return Exit::Input;
    }
    for (const RouteCatalog::Route& route : listing.named(naming)) {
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
        for (const RouteCatalog::StopPattern& p : route.patterns)
            out << "    " << p.firstStop << " → " << p.lastStop << "  " << p.stopCount << " stops  "
                << p.tripCount << (p.tripCount == 1 ? " trip" : " trips") << "  --trip " << p.tripId
                << Qt::endl;
    }
    return Exit::Ok;
}

Exit importTrip(const QString& feedPath, const QString& tripId, const QString& routeNo,
                const QString& outFolder, const TripImport::Options& options, bool keepGoing,
                QTextStream& out, QTextStream& err) {
    const GtfsImport::Import import = GtfsImport::importTrip(feedPath, tripId, options);
    if (!import.ok) {
        err << feedPath << ": " << import.error << Qt::endl;
        return import.result.error.isEmpty() ? Exit::Input : Exit::Data;
    }
    const TripImport::Result& result = import.result;
    QString error;
    for (const TripImport::Fault& fault : result.faults)
        err << fault.message << Qt::endl;
    for (const QString& warning : result.warnings)
        err << QCoreApplication::translate("RouteTool", "warning: %1").arg(warning) << Qt::endl;
    if (!result.faults.empty() && !keepGoing) {
        err << (result.faults.size() == 1
                    ? QCoreApplication::translate("RouteTool",
                                                  "routetool: 1 fault in the feed: nothing written "
                                                  "(--keep-going writes it anyway, a missing fare as 0)")
                    : QCoreApplication::translate("RouteTool",
                                                  "routetool: %1 faults in the feed: nothing written "
                                                  "(--keep-going writes it anyway, a missing fare as 0)")
                          .arg(result.faults.size()))
            << Qt::endl;
        return Exit::Data;
    }
    const RouteFiles files(routeNo, outFolder, outFolder);
    if (!files.write(result, &error)) {
        err << error << Qt::endl;
        return Exit::Output;
    }
    out << QCoreApplication::translate("RouteTool", "wrote %1 (%2 stops), %3 (%4 announcements)")
               .arg(files.farePath())
               .arg(result.rows.size())
               .arg(files.tapePath())
               .arg(result.tape.size());
    if (!result.times.empty())
        out << QCoreApplication::translate("RouteTool", " and %1 (stop times)").arg(files.timesPath());
    if (!result.faults.empty())
        out << (result.faults.size() == 1 ? QCoreApplication::translate("RouteTool", " with 1 fault listed")
                                          : QCoreApplication::translate("RouteTool", " with %1 faults listed")
                                                .arg(result.faults.size()));
    out << Qt::endl;
    return Exit::Ok;
}

Exit runGtfs(QStringList arguments, QTextStream& out, QTextStream& err) {
    if (arguments.isEmpty())
        return usageError(err,
                          QCoreApplication::translate("RouteTool", "gtfs needs a command: routes or import"));
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("routes")) {
        const bool poleNames = arguments.removeAll(QStringLiteral("--pole-names")) > 0;
        if (arguments.size() != 1 || arguments.front().startsWith(QLatin1String("--")))
            return usageError(
                err, QCoreApplication::translate("RouteTool", "gtfs routes takes one feed folder or zip"));
        return listRoutes(arguments.front(), poleNames ? StopNaming::Pole : StopNaming::Station, out, err);
    }
    if (command != QLatin1String("import"))
        return usageError(
            err, QCoreApplication::translate("RouteTool", "unknown gtfs command \"%1\"").arg(command));

    QString folder, tripId, routeNo, outFolder;
    bool keepGoing = false;
    TripImport::Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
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
        } else if (a.startsWith(QLatin1String("--")) || !folder.isNull()) {
            return usageError(err,
                              QCoreApplication::translate("RouteTool", "unexpected argument \"%1\"").arg(a));
        } else {
            folder = a;
        }
    }
    if (folder.isEmpty() || tripId.isEmpty() || routeNo.isNull() || outFolder.isEmpty())
        return usageError(err, QCoreApplication::translate(
                                   "RouteTool", "gtfs import needs FEED, --trip, --route-no and --out"));
    // The simulator names a route's files by the value of the route entered: up to five digits, and
    // route 0 cannot be set.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(routeNo).hasMatch() || routeNo.toInt() == 0)
        return usageError(err, QCoreApplication::translate(
                                   "RouteTool", "--route-no \"%1\" is not a route number from 1 to 99999")
                                   .arg(routeNo));
    return importTrip(folder, tripId, QString::number(routeNo.toInt()), outFolder, options, keepGoing, out,
                      err);
}

} // namespace

QString refusal(const QString& message) {
    return QCoreApplication::translate("RouteTool", "routetool: %1; see --help").arg(message);
}

QString usage() {
    const QString fareAndGtfs = QCoreApplication::translate(
        "RouteTool",
        "usage:\n"
        "  routetool --help | --version\n"
        "  routetool ... --lang ja|en           these messages in Japanese or English\n"
        "  routetool csv2hy3 IN.csv OUT.hy3     fare table CSV (name, ticket number, fares 1..n) to a fare "
        "file\n"
        "  routetool hy32csv IN.hy3 OUT.csv     fare file to a fare table CSV (UTF-8)\n"
        "  routetool gtfs routes FEED [--pole-names]\n"
        "                                       the feed's routes and the stop patterns of their trips\n"
        "  routetool gtfs import FEED --trip TRIP_ID --route-no N --out DIR [--keep-going] [--pole-names]\n"
        "                                       writes DIR/N.hy3, DIR/Ntp.csv and DIR/Ntimes.csv for the "
        "trip;\n"
        "                                       faults of the feed stop it unless --keep-going (a missing "
        "fare "
        "is\n"
        "                                       then 0); --pole-names keeps the poles' own names, not their\n"
        "                                       stations'\n"
        "FEED is a feed folder or the operator's .zip (the feed at its top or in one folder)\n"
        "exit codes: 0 done, 2 bad arguments, 3 an input cannot be read, 4 the data has faults (listed),\n"
        "            5 an output cannot be written\n");
    return fareAndGtfs + TapeCommands::usage();
}

Exit run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (arguments.isEmpty())
        return usageError(err, QCoreApplication::translate("RouteTool", "no command"));
    const QString& command = arguments.front();
    if (command == QLatin1String("csv2hy3") || command == QLatin1String("hy32csv")) {
        if (arguments.size() != 3)
            return usageError(err,
                              QCoreApplication::translate("RouteTool", "%1 takes an input and an output file")
                                  .arg(command));
        return command == QLatin1String("csv2hy3") ? csvToFareFile(arguments[1], arguments[2], err)
                                                   : fareFileToCsv(arguments[1], arguments[2], err);
    }
    if (command == QLatin1String("gtfs"))
        return runGtfs(arguments.mid(1), out, err);
    if (command == QLatin1String("tape"))
        return TapeCommands::run(arguments.mid(1), out, err);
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
