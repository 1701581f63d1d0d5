/*
 * Checks that a route number as written maps to a strict number for the tools and to a more
 * lenient file number, and that the two agree wherever the strict one exists.
 */
#include "core/RouteNumber.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct NumberCase {
    const char* written;
    std::optional<int> number; // as a route the tools take
    const char* fileNo;        // as the reset names the entered route's files
};

class RouteNumberCase : public ::testing::TestWithParam<NumberCase> {};

TEST_P(RouteNumberCase, NamesTheFilesByItsValue) {
    // UTF-8 matters for the full-width digit: parse refuses it, while fileNo reads it as 1.
    const QString written = QString::fromUtf8(GetParam().written);
    EXPECT_EQ(RouteNumber::parse(written), GetParam().number);
    EXPECT_EQ(RouteNumber::fileNo(written).toStdString(), GetParam().fileNo);
    // A refused text has no number to pass to the int overload; for "00012" both overloads must
    // give "12".
    if (const std::optional<int> n = RouteNumber::parse(written))
        EXPECT_EQ(RouteNumber::fileNo(*n), RouteNumber::fileNo(written));
}

INSTANTIATE_TEST_SUITE_P(
    Written, RouteNumberCase,
    ::testing::Values(NumberCase{"1", 1, "1"}, NumberCase{"00012", 12, "12"},
                      NumberCase{"99999", 99999, "99999"}, NumberCase{"0", std::nullopt, "0"},
                      NumberCase{"00000", std::nullopt, "0"}, NumberCase{"", std::nullopt, "0"},
                      NumberCase{"100000", std::nullopt, "100000"}, NumberCase{"3a", std::nullopt, "3"},
                      NumberCase{"+1", std::nullopt, "0"}, NumberCase{" 1", std::nullopt, "0"},
                      NumberCase{"１", std::nullopt, "1"}));

} // namespace
