#pragma once

#include "PanelFacts.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// What SeirikenNumSet writes into the ticket-number labels lblSeiriNum(1..70) for one numbering
// style: label 1's font size and every caption, or nothing where a label keeps its caption.
// The panel window applies the result; this part only decides it.
struct SeirikenCaptions {
    static constexpr int kLabelCount = kFareDigitCount;
    // Label 1 is set in this face in every style.
    static constexpr char16_t kLabel1Face[] = u"ＭＳ Ｐゴシック";

    // Font size of label 1 in points: 11 below style 2, 10 from style 2 up (also above 11).
    int label1FontSize = 11;
    // Indexed like the labels: slot 0 is never written; std::nullopt leaves a label as it was.
    std::array<std::optional<QString>, kLabelCount + 1> captions{};

    // style: the label style list index (any 16-bit value); zeroPad: nonzero pads to two figures.
    static SeirikenCaptions forStyle(std::int16_t style, std::int16_t zeroPad);

    // A ticket number as a label shows it: at least two figures with zero pad, then full width.
    static QString numberCaption(int number, bool zeroPad);

    // Every character that has a full-width form takes it: ASCII to U+FF01..U+FF5E, the space to
    // U+3000, half-width katakana to katakana (with a following sound mark combined).
    static QString toFullWidth(const QString& text);
};
