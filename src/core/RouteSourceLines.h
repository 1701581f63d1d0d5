#pragma once

#include "RouteSource.h"

#include <QStringList>

// Where a route came from, for people: one "name: value" line per field the source holds, in the
// user's language. The route tool prints them; the route editor shows them.
namespace RouteSourceLines {

QStringList describe(const RouteSource& source);
// The line for a route without a source file.
QString unknown();

} // namespace RouteSourceLines
