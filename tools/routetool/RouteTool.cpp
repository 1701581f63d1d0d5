#include "RouteTool.h"
#include "TapeCommands.h"

#include "FareFile.h"
#include "GtfsFeed.h"
#include "RouteCatalog.h"
#include "RouteCsv.h"
#include "TapeCsv.h"
#include "TripImport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <memory>

namespace RouteTool {

namespace {

// A route CSV or a fare file: far beyond any real one, small enough to read at once.
constexpr qint64 kMaxInputBytes = qint64(64) << 20;

bool readInput(const QString& path, QByteArray& bytes, QTextStream& err) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    if (file.size() > kMaxInputBytes) {
        err << path << ": " << file.size() << " bytes: larger than the " << kMaxInputBytes
            << " bytes a route file may have" << Qt::endl;
        return false;
    }
    bytes = file.read(kMaxInputBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        err << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    return true;
}

// Each file is written to a temporary file beside it; none replaces its target until all are written,
// so a failure leaves every target as it was.
bool writeOutputs(const std::vector<std::pair<QString, QByteArray>>& files, QTextStream& err) {
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const auto& [path, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size()) {
            err << path << ": " << file->errorString() << Qt::endl;
            return false; // the unfinished save files are discarded
        }
        pending.push_back(std::move(file));
    }
    for (auto& file : pending) {
        if (!file->commit()) {
            err << file->fileName() << ": " << file->errorString() << Qt::endl;
            return false;
        }
    }
    return true;
}

Exit usageError(QTextStream& err, const QString& message) {
    err << "routetool: " << message << Qt::endl << Qt::endl << usage();
    err.flush();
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
        err << in << ": no stop lines: a fare file needs at least one stop" << Qt::endl;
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

Exit listRoutes(const QString& folder, QTextStream& out, QTextStream& err) {
    GtfsFeed feed;
    QString error;
    if (!feed.loadForListing(folder, &error)) {
        err << folder << ": " << error << Qt::endl;
        return Exit::Input;
    }
    for (const RouteCatalog::Route& route : RouteCatalog::list(feed)) {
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

Exit importTrip(const QString& folder, const QString& tripId, const QString& routeNo,
                const QString& outFolder, bool keepGoing, QTextStream& out, QTextStream& err) {
    GtfsFeed feed;
    QString error;
    if (!feed.loadForTrip(folder, tripId, &error)) {
        err << folder << ": " << error << Qt::endl;
        return Exit::Input;
    }
    const TripImport::Result result = TripImport::importTrip(feed, tripId);
    if (!result.ok) {
        err << folder << ": " << result.error << Qt::endl;
        return Exit::Data;
    }
    for (const TripImport::Fault& fault : result.faults)
        err << fault.message << Qt::endl;
    if (!result.faults.empty() && !keepGoing) {
        err << "routetool: " << result.faults.size() << (result.faults.size() == 1 ? " fault" : " faults")
            << " in the feed: nothing written (--keep-going writes it anyway, a missing fare as 0)"
            << Qt::endl;
        return Exit::Data;
    }
    const FareFile::WriteResult fareFile = FareFile::write(result.rows);
    if (!fareFile.ok) { // names were made code page 932 safe above; kept for any other limit of the format
        err << "routetool: " << fareFile.error << Qt::endl;
        return Exit::Data;
    }
    if (!QDir().mkpath(outFolder)) {
        err << outFolder << ": the folder cannot be made" << Qt::endl;
        return Exit::Output;
    }
    const QDir dir(outFolder);
    const QString farePath = dir.filePath(routeNo + QStringLiteral(".hy3"));
    const QString tapePath = dir.filePath(routeNo + QStringLiteral("tp.csv"));
    if (!writeOutputs({{farePath, fareFile.bytes}, {tapePath, TapeCsv::write(result.tape)}}, err))
        return Exit::Output;
    out << "wrote " << farePath << " (" << result.rows.size() << " stops) and " << tapePath << " ("
        << result.tape.size() << " announcements)";
    if (!result.faults.empty())
        out << " with " << result.faults.size() << (result.faults.size() == 1 ? " fault" : " faults")
            << " listed";
    out << Qt::endl;
    return Exit::Ok;
}

Exit runGtfs(QStringList arguments, QTextStream& out, QTextStream& err) {
    if (arguments.isEmpty())
        return usageError(err, QStringLiteral("gtfs needs a command: routes or import"));
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("routes")) {
        if (arguments.size() != 1)
            return usageError(err, QStringLiteral("gtfs routes takes one feed folder"));
        return listRoutes(arguments.front(), out, err);
    }
    if (command != QLatin1String("import"))
        return usageError(err, QStringLiteral("unknown gtfs command \"%1\"").arg(command));

    QString folder, tripId, routeNo, outFolder;
    bool keepGoing = false;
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
                return usageError(err, QStringLiteral("--trip needs one trip id"));
        } else if (a == QLatin1String("--route-no")) {
            if (!value(routeNo))
                return usageError(err, QStringLiteral("--route-no needs one route number"));
        } else if (a == QLatin1String("--out")) {
            if (!value(outFolder))
                return usageError(err, QStringLiteral("--out needs one folder"));
        } else if (a == QLatin1String("--keep-going")) {
            keepGoing = true;
        } else if (a.startsWith(QLatin1String("--")) || !folder.isNull()) {
            return usageError(err, QStringLiteral("unexpected argument \"%1\"").arg(a));
        } else {
            folder = a;
        }
    }
    if (folder.isEmpty() || tripId.isEmpty() || routeNo.isNull() || outFolder.isEmpty())
        return usageError(err, QStringLiteral("gtfs import needs FEED_DIR, --trip, --route-no and --out"));
    // The simulator names a route's files by the value of the route entered: up to five digits.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(routeNo).hasMatch())
        return usageError(
            err, QStringLiteral("--route-no \"%1\" is not a route number of 1 to 5 digits").arg(routeNo));
    return importTrip(folder, tripId, QString::number(routeNo.toInt()), outFolder, keepGoing, out, err);
}

} // namespace

QString usage() {
    const QString fareAndGtfs = QStringLiteral(
        "usage:\n"
        "  routetool csv2hy3 IN.csv OUT.hy3     fare table CSV (name, ticket number, fares 1..n) to a fare "
        "file\n"
        "  routetool hy32csv IN.hy3 OUT.csv     fare file to a fare table CSV (UTF-8)\n"
        "  routetool gtfs routes FEED_DIR       the feed's routes and the stop patterns of their trips\n"
        "  routetool gtfs import FEED_DIR --trip TRIP_ID --route-no N --out DIR [--keep-going]\n"
        "                                       writes DIR/N.hy3 and DIR/Ntp.csv for the trip; faults of "
        "the\n"
        "                                       feed stop it unless --keep-going (a missing fare is then 0)\n"
        "exit codes: 0 done, 2 bad arguments, 3 an input cannot be read, 4 the data has faults (listed),\n"
        "            5 an output cannot be written\n");
    return fareAndGtfs + TapeCommands::usage();
}

Exit run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (arguments.isEmpty())
        return usageError(err, QStringLiteral("no command"));
    const QString& command = arguments.front();
    if (command == QLatin1String("csv2hy3") || command == QLatin1String("hy32csv")) {
        if (arguments.size() != 3)
            return usageError(err, QStringLiteral("%1 takes an input and an output file").arg(command));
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
    return usageError(err, QStringLiteral("unknown command \"%1\"").arg(command));
}

} // namespace RouteTool
