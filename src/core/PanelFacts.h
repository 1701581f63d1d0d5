#pragma once

#include <QtGlobal>

// The fixed sizes of the fare display and its factory colours, named once for every layer (the
// settings file's records include this header without the rest of the core).

inline constexpr int kFareDigitCount = 70; // fare digits and ticket-number labels, 1..70
inline constexpr int kFareRowCount = 301;  // stop rows of a fare table, 1..301
inline constexpr int kFareCellCount = 150; // fare cells of a row, 1..150

// The options' start colours, 0x00BBGGRR.
namespace DefaultColour {
inline constexpr quint32 LabelOff = 0xFFFFFF;
inline constexpr quint32 LabelOn1 = 0xC0FFC0;
inline constexpr quint32 LabelOn2 = 0x80C0FF;
inline constexpr quint32 DigitBack = 0x808080;
inline constexpr quint32 DigitBaseFore = 0x969696;
inline constexpr quint32 DigitFore = 0x72D2F8;
inline constexpr quint32 StopNameBack = 0x808080;
inline constexpr quint32 StopNameFore = 0x00FFFF;
} // namespace DefaultColour
