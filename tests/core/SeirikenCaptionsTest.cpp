/*
 * Checks the captions and the label 1 font size that SeirikenCaptions::forStyle gives for styles 0
 * to 11, with and without zero padding, and for styles outside that range. A caption in the result
 * is optional, and one without a value leaves its label as it was. The Labels helper therefore
 * applies several results in turn, to show what stays from an earlier style. toFullWidth, which
 * the numbering test also uses for its expected values, gets its own cases at the end.
 */
#include "core/SeirikenCaptions.h"

#include <gtest/gtest.h>

namespace {

struct StyleCase {
    std::int16_t style;
    bool zeroPad;
    const char16_t* label1;
    int label1Size;
    const char16_t* label2;
    const char16_t* label70;
};

class CaptionsByStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(CaptionsByStyle, WritesLabelsOneTwoAndSeventy) {
    const StyleCase& c = GetParam();
    const SeirikenCaptions result = SeirikenCaptions::forStyle(c.style, c.zeroPad ? -1 : 0);
    EXPECT_EQ(result.label1FontSize, c.label1Size);
    EXPECT_EQ(result.captions[1], QString::fromUtf16(c.label1));
    EXPECT_EQ(result.captions[2], QString::fromUtf16(c.label2));
    EXPECT_EQ(result.captions[70], QString::fromUtf16(c.label70));
    // Captions are indexed by label number from 1, so element 0 belongs to no label and stays
    // unset.
    EXPECT_FALSE(result.captions[0].has_value());
}

// Label 1 is a number at size 11 in styles 0 and 1 only; the others give it words or a blank at
// size 10. From style 2 on, even styles put 1 on label 2 and odd styles put 2, so label 70 ends at
// 69 or 70. Padding changes one-digit numbers only.
INSTANTIATE_TEST_SUITE_P(
    AllStyles, CaptionsByStyle,
    ::testing::Values(
        StyleCase{0, false, u"１", 11, u"２", u"７０"}, StyleCase{0, true, u"０１", 11, u"０２", u"７０"},
        StyleCase{1, false, u"０", 11, u"１", u"６９"}, StyleCase{1, true, u"００", 11, u"０１", u"６９"},
        StyleCase{2, false, u"な し", 10, u"１", u"６９"}, StyleCase{2, true, u"な し", 10, u"０１", u"６９"},
        StyleCase{3, false, u"な し", 10, u"２", u"７０"}, StyleCase{3, true, u"な し", 10, u"０２", u"７０"},
        StyleCase{4, false, u"無 券", 10, u"１", u"６９"}, StyleCase{4, true, u"無 券", 10, u"０１", u"６９"},
        StyleCase{5, false, u"無 券", 10, u"２", u"７０"}, StyleCase{5, true, u"無 券", 10, u"０２", u"７０"},
        StyleCase{6, false, u"券なし", 10, u"１", u"６９"},
        StyleCase{6, true, u"券なし", 10, u"０１", u"６９"},
        StyleCase{7, false, u"券なし", 10, u"２", u"７０"},
        StyleCase{7, true, u"券なし", 10, u"０２", u"７０"},
        StyleCase{8, false, u"券無し", 10, u"１", u"６９"},
        StyleCase{8, true, u"券無し", 10, u"０１", u"６９"},
        StyleCase{9, false, u"券無し", 10, u"２", u"７０"},
        StyleCase{9, true, u"券無し", 10, u"０２", u"７０"}, StyleCase{10, false, u"", 10, u"１", u"６９"},
        StyleCase{10, true, u"", 10, u"０１", u"６９"}, StyleCase{11, false, u"", 10, u"２", u"７０"},
        StyleCase{11, true, u"", 10, u"０２", u"７０"}),
    [](const auto& info) {
        // Gives names such as Style3Padded; GoogleTest needs them unique and made of letters and
        // digits.
        return "Style" + std::to_string(info.param.style) + (info.param.zeroPad ? "Padded" : "Plain");
    });

TEST(SeirikenCaptions, NumbersRunOnWithoutGapsInEveryStyle) {
    for (std::int16_t style = 0; style < 12; ++style) {
        const SeirikenCaptions result = SeirikenCaptions::forStyle(style, 0);
        // The number on label 2; the labels after it count up by one.
        const int first = (style == 0 || (style >= 3 && style % 2 == 1)) ? 2 : 1;
        // With first at 1, label 12 must read 1 + 12 - 2 = 11. Label 1 is left out because most
        // styles put words there.
        for (int i = 2; i <= SeirikenCaptions::kLabelCount; ++i)
            EXPECT_EQ(result.captions[static_cast<std::size_t>(i)],
                      SeirikenCaptions::toFullWidth(QString::number(first + i - 2)))
                << "style " << style << " label " << i;
    }
    // A literal value, so that this check does not lean on toFullWidth as the loop does.
    EXPECT_EQ(SeirikenCaptions::forStyle(0, 0).captions[12], QStringLiteral("１２"));
}

TEST(SeirikenCaptions, ZeroPadIsAnyNonzeroValue) {
    EXPECT_EQ(SeirikenCaptions::forStyle(0, 1).captions[9], QStringLiteral("０９"));
    EXPECT_EQ(SeirikenCaptions::forStyle(0, -1).captions[9], QStringLiteral("０９"));
    EXPECT_EQ(SeirikenCaptions::forStyle(0, 0).captions[9], QStringLiteral("９"));
    // Two digits already fill the width, so padding adds nothing.
    EXPECT_EQ(SeirikenCaptions::forStyle(0, 1).captions[10], QStringLiteral("１０"));
}

struct OutOfRangeCase {
    std::int16_t style;
    int label1Size;
    // std::nullopt means that label 1 is not written; an empty QString means that it is written as
    // a blank.
    std::optional<QString> label1;
};

class CaptionsOutOfRange : public ::testing::TestWithParam<OutOfRangeCase> {};

// Only label 1's font step runs: below 0 nothing but the size, above 11 a blank caption.
TEST_P(CaptionsOutOfRange, StopsAfterLabelOne) {
    const SeirikenCaptions result = SeirikenCaptions::forStyle(GetParam().style, -1);
    EXPECT_EQ(result.label1FontSize, GetParam().label1Size);
    EXPECT_EQ(result.captions[1], GetParam().label1);
    for (int i = 2; i <= SeirikenCaptions::kLabelCount; ++i)
        EXPECT_FALSE(result.captions[static_cast<std::size_t>(i)].has_value()) << "label " << i;
}

// 12 and -1 are the first values outside the range on either side; 32767 and -32768 are the ends
// of the 16-bit type.
INSTANTIATE_TEST_SUITE_P(Styles, CaptionsOutOfRange,
                         ::testing::Values(OutOfRangeCase{12, 10, QString()},
                                           OutOfRangeCase{32767, 10, QString()},
                                           OutOfRangeCase{-1, 11, std::nullopt},
                                           OutOfRangeCase{-32768, 11, std::nullopt}));

// The labels as the panel holds them, changed only where a result writes.
struct Labels {
    // One element more than there are labels, so that text[i] is label i; element 0 is not used.
    std::array<QString, SeirikenCaptions::kLabelCount + 1> text{};
    int label1Size = 0;

    // The size is taken from each result, even from one that writes no caption.
    void apply(const SeirikenCaptions& result) {
        label1Size = result.label1FontSize;
        for (std::size_t i = 1; i < text.size(); ++i)
            if (result.captions[i])
                text[i] = *result.captions[i];
    }
};

TEST(SeirikenCaptions, StyleZeroAfterStyleTwoRestoresLabelOne) {
    Labels labels;
    labels.apply(SeirikenCaptions::forStyle(2, 0));
    ASSERT_EQ(labels.text[1], QStringLiteral("な し"));
    // Style 2 left words at size 10 on label 1, so style 0 has to write both the number and the
    // size again.
    labels.apply(SeirikenCaptions::forStyle(0, 0));
    EXPECT_EQ(labels.text[1], QStringLiteral("１"));
    EXPECT_EQ(labels.label1Size, 11);
    EXPECT_EQ(labels.text[2], QStringLiteral("２"));
}

TEST(SeirikenCaptions, OutOfRangeStyleKeepsTheEarlierNumbers) {
    Labels labels;
    labels.apply(SeirikenCaptions::forStyle(3, 0));
    // Style -1 brings size 11 and no caption, so the words from style 3 stay and only their size
    // changes.
    labels.apply(SeirikenCaptions::forStyle(-1, 0));
    EXPECT_EQ(labels.text[1], QStringLiteral("な し"));
    EXPECT_EQ(labels.label1Size, 11);
    EXPECT_EQ(labels.text[70], QStringLiteral("７０"));

    // Style 12 blanks label 1 at size 10, while the labels from 2 on still show the numbers of
    // style 3.
    labels.apply(SeirikenCaptions::forStyle(12, 0));
    EXPECT_EQ(labels.text[1], QString());
    EXPECT_EQ(labels.label1Size, 10);
    EXPECT_EQ(labels.text[2], QStringLiteral("２"));
}

struct WidthCase {
    const char16_t* narrow;
    const char16_t* wide;
};

class FullWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(FullWidth, Converts) {
    EXPECT_EQ(SeirikenCaptions::toFullWidth(QString::fromUtf16(GetParam().narrow)),
              QString::fromUtf16(GetParam().wide));
}

// Two half-width characters can become one: a kana and the voicing mark after it join, so ｶﾞ gives
// ガ. A mark with no kana before it becomes a wide mark of its own. Text that is already wide
// passes unchanged, and a space becomes U+3000.
INSTANTIATE_TEST_SUITE_P(Characters, FullWidth,
                         ::testing::Values(WidthCase{u"0123456789", u"０１２３４５６７８９"},
                                           WidthCase{u"-7", u"－７"}, WidthCase{u"A z~!", u"Ａ\u3000ｚ～！"},
                                           WidthCase{u"¥¢", u"￥￠"}, WidthCase{u"ｾｲﾘｹﾝ", u"セイリケン"},
                                           WidthCase{u"ｶﾞﾊﾟ", u"ガパ"}, WidthCase{u"ﾞｷﾟ", u"゛キ゜"},
                                           WidthCase{u"券１ａ", u"券１ａ"}, WidthCase{u"", u""}));

} // namespace
