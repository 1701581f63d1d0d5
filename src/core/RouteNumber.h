#pragma once

#include <QString>
#include <optional>

// How a route's number names its files: "12.hy3", "12tp.csv", "12times.csv". The keypad takes up
// to five digits, and the files are named by their value, so "0012" and "12" are one route; 0
// names no route that can be set.
namespace RouteNumber {

inline constexpr int kLargest = 99999;

// A route number written as 1 to 5 digits, not 0; none for anything else.
std::optional<int> parse(const QString& digits);
// The base name of the route's files.
QString fileNo(int routeNo);
// The same for the route as entered (RouteFileNo from RouteNo): the value of its leading digits,
// "0" when there are none.
QString fileNo(const QString& entered);

} // namespace RouteNumber
