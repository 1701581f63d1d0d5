/*
 * Checks that StopTimes::parse turns a file with one whole number per line into a list, or refuses
 * the file as a whole by returning no value.
 */
#include "core/StopTimes.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

struct TimesCase {
    const char* name;
    const char* bytes;
    // No value means refused, which is not the same as an empty list.
    std::optional<std::vector<int>> expected;
};

class StopTimesCase : public ::testing::TestWithParam<TimesCase> {};

TEST_P(StopTimesCase, ReadsOrRefusesTheFile) {
    EXPECT_EQ(StopTimes::parse(QByteArrayView(GetParam().bytes)), GetParam().expected);
}

// Times may repeat but not fall: 0, 0 is accepted, while 0, 60, 30 is refused because of its last
// line. An empty file is refused too.
INSTANTIATE_TEST_SUITE_P(Files, StopTimesCase,
                         ::testing::Values(TimesCase{"CrLfLines", "0\r\n75\r\n140\r\n",
                                                     std::vector<int>{0, 75, 140}},
                                           TimesCase{"NoFinalLineEnd", "0\n30", std::vector<int>{0, 30}},
                                           TimesCase{"SameTimeTwice", "0\r\n0\r\n", std::vector<int>{0, 0}},
                                           TimesCase{"Empty", "", std::nullopt},
                                           TimesCase{"NotANumber", "0\r\nabc\r\n", std::nullopt},
                                           TimesCase{"Negative", "-5\r\n", std::nullopt},
                                           TimesCase{"Backwards", "0\r\n60\r\n30\r\n", std::nullopt},
                                           TimesCase{"TwoFields", "0,1\r\n", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StopTimes, MoreRowsThanTheTableHoldsAreRefused) {
    QByteArray bytes;
    // Counts from 0 to 301 inclusive, which makes 302 rows. The times rise properly, so only their
    // number can cause the refusal.
    for (int i = 0; i <= 301; ++i)
        bytes += QByteArray::number(i) + "\r\n";
    EXPECT_EQ(StopTimes::parse(bytes), std::nullopt);
}

} // namespace
