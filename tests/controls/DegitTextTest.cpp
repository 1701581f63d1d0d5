/*
 * Checks the text a digit display shows for a value, as a table of cases run through degitText.
 * The expected texts fix the order of the steps: the zero mode is applied first, then the zero
 * fill, then the shift adds blanks on the right, and last the text is cut to its rightmost Keta
 * characters. A new rule is tested by adding a row to the table.
 */
#include "controls/DegitText.h"

#include <gtest/gtest.h>

namespace {

// One row of the table. Rows are filled by position, and the four numbers in the middle share one
// type, so swapping two of them compiles and quietly tests something else.
struct TextCase {
    const char* name;
    QVariant value;
    qint16 zeroMode;
    qint16 fillZero;
    qint16 shift;
    qint16 keta;
    const char* shown;
};

// GoogleTest finds this by the type of its argument and uses it to print a parameter. Without it a
// failing case would be reported as the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class DegitTextTest : public testing::TestWithParam<TextCase> {};

// Two rows show how the steps combine. The value 5 with fill 3 and Keta 2 becomes "005" and is cut
// to "05". The value 5 with fill 2 and shift 1 becomes "05" and then "05 ". The sign is not
// counted in the fill: -2.5 with fill 3 rounds to -3 and shows as "-003".
TEST_P(DegitTextTest, ShowsTheExpectedText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(degitText(c.value, c.zeroMode, c.fillZero, c.shift, c.keta), QString::fromUtf8(c.shown));
}

// Holds a string, unlike the QVariant() without a type that another row uses; zero mode 3 must
// turn both into "0". This and the blank stand ahead of the table because its rows copy them while
// the file's globals are initialized from top to bottom.
const QVariant kEmptyText{QString()};
// A blank is neither empty nor a number, so the zero modes and the zero fill must leave it alone.
const QVariant kSpace{QStringLiteral(" ")};
// Makes a value that holds text, so that leading zeros reach degitText: "007" must stay "007" when
// no fill is asked for.
QVariant text(const char* s) {
    return QVariant(QString::fromUtf8(s));
}

// value, ZeroMode, FillZero, Shift, Keta -> text
const TextCase kCases[] = {
    // zero handling of 0, -1, the empty text and a blank in every mode
    {"zero_mode0_0", 0, 0, 0, 0, 4, ""},
    {"zero_mode1_0", 0, 1, 0, 0, 4, "0"},
    {"zero_mode2_0", 0, 2, 0, 0, 4, ""},
    {"zero_mode3_0", 0, 3, 0, 0, 4, "0"},
    {"minus1_mode0", -1, 0, 0, 0, 4, "-1"},
    {"minus1_mode1", -1, 1, 0, 0, 4, "-1"},
    {"minus1_mode2", -1, 2, 0, 0, 4, "0"},
    {"minus1_mode3", -1, 3, 0, 0, 4, "0"},
    {"empty_mode0", kEmptyText, 0, 0, 0, 4, ""},
    {"empty_mode1", kEmptyText, 1, 0, 0, 4, "0"},
    {"empty_mode2", kEmptyText, 2, 0, 0, 4, ""},
    {"empty_mode3", kEmptyText, 3, 0, 0, 4, "0"},
    {"space_mode0", kSpace, 0, 0, 0, 4, " "},
    {"space_mode1", kSpace, 1, 0, 0, 4, " "},
    {"space_mode2", kSpace, 2, 0, 0, 4, " "},
    {"space_mode3", kSpace, 3, 0, 0, 4, " "},
    {"no_value_counts_as_empty_text", QVariant(), 3, 0, 0, 4, "0"},
    {"other_mode_changes_nothing", 0, 4, 0, 0, 4, "0"},
    {"negative_mode_changes_nothing", kEmptyText, -1, 0, 0, 4, ""},
    {"sixteen_bit_zero", QVariant::fromValue<qint16>(0), 0, 0, 0, 4, ""},
    {"floating_zero", 0.0, 0, 0, 0, 4, ""},
    {"floating_minus1", -1.0, 2, 0, 0, 4, "0"},
    // texts that read as numbers count as those numbers
    {"text_0_blank", text("0"), 0, 0, 0, 4, ""},
    {"text_000_blank", text("000"), 0, 0, 0, 4, ""},
    {"text_minus1_mode2", text("-1"), 2, 0, 0, 4, "0"},
    {"text_007_is_seven", text("007"), 0, 0, 0, 4, "007"},
    {"text_letters_no_number", text("A0"), 0, 0, 0, 4, "A0"},
    {"text_with_blank_no_number", text(" 0"), 0, 0, 0, 4, " 0"},
    {"text_exponent_no_number", text("0e1"), 0, 0, 0, 4, "0e1"},
    // the last Keta characters
    {"keta2_345", 345, 0, 0, 0, 2, "45"},
    {"route_as_entered", text("00012"), 0, 0, 0, 4, "0012"},
    {"lamp_test", text("8888"), 0, 0, 0, 4, "8888"},
    {"keta0_shows_nothing", 5, 1, 0, 0, 0, ""},
    {"negative_keta_shows_nothing", 5, 1, 0, 0, -3, ""},
    // zero fill, rounding halves away from zero
    {"fill3_5", 5, 0, 3, 0, 4, "005"},
    {"fill3_minus5", -5, 0, 3, 0, 4, "-005"},
    {"fill3_wider_number", 1234, 0, 3, 0, 4, "1234"},
    {"fill3_half_up", 2.5, 0, 3, 0, 4, "003"},
    {"fill3_minus_half_away", -2.5, 0, 3, 0, 4, "-003"},
    {"fill3_small_negative_no_sign", -0.4, 0, 3, 0, 4, "000"},
    {"fill3_numeric_text", text("7"), 0, 3, 0, 4, "007"},
    {"fill3_other_text_untouched", text("AB"), 0, 3, 0, 4, "AB"},
    {"fill3_signed_point_text", text("+.5"), 0, 3, 0, 4, "001"},
    {"fill3_trailing_point_text", text("-3."), 0, 3, 0, 4, "-003"},
    {"fill3_lone_point_untouched", text("."), 0, 3, 0, 4, "."},
    {"fill3_lone_sign_untouched", text("+"), 0, 3, 0, 4, "+"},
    {"fill3_two_points_untouched", text("1..2"), 0, 3, 0, 4, "1..2"},
    {"fill3_space_untouched", kSpace, 0, 3, 0, 4, " "},
    {"fill3_after_zero_shown_as_0", 0, 1, 3, 0, 4, "000"},
    {"fill3_zero_blank_stays_blank", 0, 0, 3, 0, 4, ""},
    {"fill3_cut_to_keta", 5, 0, 3, 0, 2, "05"},
    {"negative_fill_fills_nothing", 5, 0, -2, 0, 4, "5"},
    // shift
    {"shift1_7", 7, 0, 0, 1, 4, "7 "},
    {"shift3_7", 7, 0, 0, 3, 4, "7   "},
    {"shift_past_keta_all_blank", 7, 0, 0, 4, 4, "    "},
    {"negative_shift_none", 7, 0, 0, -1, 4, "7"},
    {"shift_after_fill", 5, 0, 2, 1, 4, "05 "},
    // numbers as plain decimal text
    {"floating_fraction", 1.5, 0, 0, 0, 4, "1.5"},
    {"floating_whole", 100.0, 0, 0, 0, 4, "100"},
    {"large_floating_no_exponent", 1e20, 0, 0, 0, 15, "000000000000000"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DegitTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             // The row's name becomes the last part of the test's name. GoogleTest
                             // accepts only letters, digits and underscores there, and no two rows
                             // may share a name.
                             return std::string(info.param.name);
                         });

} // namespace
