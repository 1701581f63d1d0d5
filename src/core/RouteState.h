#pragma once

#include <QString>

// The route as last entered and set (module-wide route state of the fare display core).
struct RouteState {
    QString RouteNo;      // as entered, leading zeros kept; may be empty
    QString RouteFileNo;  // decimal value of RouteNo without leading zeros; names the route's files
    int SectionNo = 0;    // 1..300 once entered: the starting row and the first fare cell painted
    int CurrentStop = 0;  // 0-based; the row shown is CurrentStop + 1
    QString RouteSetDate; // the ticket date captured at the last successful reset
};
