#pragma once

#include "platform/UiLanguage.h"

#include <QStringList>
#include <QTextStream>
#include <span>

// The route-data tool's commands: fare table CSV <-> fare file, and importing a trip of a GTFS /
// GTFS-JP feed. main() only hands over the arguments and the two streams.
namespace RouteTool {

// What the exit code says failed.
enum class Exit : int {
    Ok = 0,
    Usage = 2,  // bad arguments
    Input = 3,  // an input file is missing, unreadable or not in its format
    Data = 4,   // the input is readable but its data cannot make a usable file (listed)
    Output = 5, // an output file could not be written
};

// One command's entry of the usage: how it is called and what it does. Each command's text is a
// translation of its own (context "RouteTool"), its lines broken where its translator breaks them.
struct CommandHelp {
    const char* call; // after "routetool ", as typed: never translated
    const char* what; // QT_TRANSLATE_NOOP("RouteTool", ...)
};
// The entries, each call in one column and its text in the next.
QString usageOf(std::span<const CommandHelp> commands);

QString usage();
// A bad call's message as printed: "routetool: MESSAGE; see --help".
QString refusal(const QString& message);

// arguments: without the program name. Reports go to out, faults and errors to err; the feed
// reader's messages in the language given (the tool's own words follow the translation installed).
Exit run(const QStringList& arguments, QTextStream& out, QTextStream& err,
         UiLanguage language = UiLanguage::English);

} // namespace RouteTool
