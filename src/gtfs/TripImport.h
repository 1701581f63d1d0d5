#pragma once

#include "GtfsFeed.h"
#include "StopDirectory.h"
#include "TapeCsv.h"
#include "core/FareTable.h"
#include "core/RouteSource.h"

#include <QString>
#include <optional>
#include <vector>

// Turns one trip of a feed into a fare table and its announcements.
//
// Row r is the r-th stop of the trip, with ticket number r; cell i of row r is the adult fare from
// the stop of ticket i to stop r for i < r, and 0 for i >= r. Each stop after the first gets an
// announcement "次は、…です。" with its reading, stepping the fare display and playing sound 1; the
// first also names the destination and the last says it is the terminus.
//
// Faults of the data are listed, never hidden: the result always holds a complete table (a fare it
// could not find is 0, a character code page 932 lacks is '?', stops past what a fare file holds are
// left out), and the caller decides whether a table with faults may be written.
namespace TripImport {

enum class FaultKind {
    MissingFare,      // no fare rule for a pair of stops
    NoFares,          // the feed has no fare files at all: every fare is 0
    AmbiguousFare,    // rules with different prices, and the feed does not tell which applies
    BadFare,          // a rule whose fare has no price or one that does not fit a fare cell
    TooManyStops,     // more stops than a fare file holds
    UnknownStop,      // a stop time names a stop that stops.txt lacks
    BadStopOrder,     // a stop_sequence that is not a number or is given twice
    NotCp932,         // a name or reading with a character that code page 932 cannot hold
    ControlCharacter, // a name or reading with NUL or another control character
};

struct Fault {
    FaultKind kind;
    QString message; // names the feed file and line where it applies
    int count = 1;   // the faults the line stands for: the last of a long list counts the rest
};

struct Result {
    bool ok = false; // false: nothing usable (error says why), whatever the faults
    QString error;
    std::vector<FareRow> rows;
    std::vector<TapeLine> tape;
    std::vector<Fault> faults;
    // For each row, the seconds from the departure to the arrival at that stop; empty when the
    // feed's times cannot be used (a warning says why).
    std::vector<int> times;
    // What the user should know though the files are sound (a trip longer than the panel).
    std::vector<QString> warnings;
    // Where the route came from, written beside its files; none: an old source file is removed.
    std::optional<RouteSource> source;
};

struct Options {
    StopNaming naming = StopNaming::Station;
    // Each announcement in English too: the feed's en names, else the readings in Hepburn.
    bool english = false;
};

// Stops a fare file holds: 301 rows, and fares for tickets 1..150, so the 151st stop is the last one
// for which every earlier ticket has a cell.
inline constexpr int kMaxTripStops = kFareCellCount + 1;
// Fare cells on the panel: tickets past this have a fare in the file but no cell to show it.
inline constexpr int kPanelFareCells = 70;

Result importTrip(const GtfsFeed& feed, const QString& tripId, const Options& options = {});

// The faults found, with those that a line only counts.
int faultCount(const Result& result);

// Whether the only faults are the feed's missing fares, which the user may accept as 0.
bool onlyNoFares(const Result& result);

} // namespace TripImport
