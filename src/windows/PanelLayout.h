#pragma once

#include "core/PanelFacts.h"

#include <QRect>
#include <array>

// Where the panel window's controls sit, in client pixels. The built-in panel picture is drawn to
// these same rectangles, so the window and the artwork share this one table.
// The arrays are indexed like the control arrays: slot 0 is the hidden Degit(0) / lblSeiriNum(0),
// slots 1..70 run left to right, top to bottom.
namespace PanelLayout {

inline constexpr int kWidth = 755;
inline constexpr int kHeight = 307;

inline constexpr int kRows = 7;
inline constexpr int kColumns = 10;
inline constexpr int kCellCount = kRows * kColumns;
static_assert(kCellCount == kFareDigitCount);

inline constexpr int kDigitWidth = 52;
inline constexpr int kDigitHeight = 20;
inline constexpr int kLabelWidth = 52;
inline constexpr int kLabelHeight = 16;

inline constexpr std::array<int, kRows> kDigitRowY{40, 78, 116, 152, 189, 225, 263};
inline constexpr std::array<int, kColumns> kDigitColumnX{149, 207, 264, 322, 380, 437, 495, 553, 610, 668};
inline constexpr std::array<int, kRows> kLabelRowY{25, 63, 100, 137, 174, 211, 248};
// One pixel left of the digit in columns 5, 7, 8, 9 and 10.
inline constexpr std::array<int, kColumns> kLabelColumnX{149, 207, 264, 322, 379, 437, 494, 552, 609, 667};

inline constexpr QRect kHiddenDigit{140, 2, kDigitWidth, kDigitHeight};
inline constexpr QRect kHiddenLabel{79, 3, kLabelWidth, kLabelHeight};

inline constexpr QRect kChimei{60, 59, 35, 192};
inline constexpr std::array<QRect, 2> kTimeDigits{QRect{363, 2, 26, 20}, QRect{390, 2, 26, 20}};

// Row and column (both 0-based) of the fare cell with index 1..70.
constexpr int rowOf(int index) {
    return (index - 1) / kColumns;
}
constexpr int columnOf(int index) {
    return (index - 1) % kColumns;
}

namespace detail {
constexpr std::array<QRect, kCellCount + 1> makeDigits() {
    std::array<QRect, kCellCount + 1> rects{};
    rects[0] = kHiddenDigit;
    for (int i = 1; i <= kCellCount; ++i)
        rects[static_cast<std::size_t>(i)] =
            QRect(kDigitColumnX[static_cast<std::size_t>(columnOf(i))],
                  kDigitRowY[static_cast<std::size_t>(rowOf(i))], kDigitWidth, kDigitHeight);
    return rects;
}

constexpr std::array<QRect, kCellCount + 1> makeLabels() {
    std::array<QRect, kCellCount + 1> rects{};
    rects[0] = kHiddenLabel;
    for (int i = 1; i <= kCellCount; ++i)
        rects[static_cast<std::size_t>(i)] =
            QRect(kLabelColumnX[static_cast<std::size_t>(columnOf(i))],
                  kLabelRowY[static_cast<std::size_t>(rowOf(i))], kLabelWidth, kLabelHeight);
    return rects;
}
} // namespace detail

// Degit(0..70) and lblSeiriNum(0..70).
inline constexpr std::array<QRect, kCellCount + 1> kDigits = detail::makeDigits();
inline constexpr std::array<QRect, kCellCount + 1> kLabels = detail::makeLabels();

static_assert(kDigits[1] == QRect(149, 40, 52, 20));
static_assert(kDigits[70] == QRect(668, 263, 52, 20));
static_assert(kLabels[15] == QRect(379, 63, 52, 16));

} // namespace PanelLayout
