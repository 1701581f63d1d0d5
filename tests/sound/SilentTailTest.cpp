/*
 * Checks the two functions that measure silence at the ends of interleaved samples: audibleLength
 * gives how much to keep up to the last audible frame, and silentLead how much silence comes
 * before the first. A sample is silent up to and including the level, here 16 either way, and one
 * loud channel makes its whole frame audible. Both suites share one case type.
 */
#include "sound/SilentTail.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct TailCase {
    const char* what;
    std::vector<std::int16_t> samples;
    int channels;
    // Counted in samples over all channels, not in frames.
    std::size_t length;
};

class SilentTail : public ::testing::TestWithParam<TailCase> {};

TEST_P(SilentTail, KeepsUpToTheLastAudibleFrame) {
    const TailCase& c = GetParam();
    EXPECT_EQ(audibleLength(c.samples, c.channels, 16), c.length) << c.what;
}

// In the quiet tail, 20 in the second frame is still above 16, so two frames or 4 samples stay. In
// the half frame case only the first two of the three samples form a frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, SilentTail,
    ::testing::Values(TailCase{"empty", {}, 2, 0}, TailCase{"all silent", {0, 3, -16, 16}, 2, 0},
                      TailCase{"no tail", {0, 0, 100, -100}, 2, 4},
                      TailCase{"quiet tail dropped", {500, -500, 20, 5, 1, 0, -2, 16}, 2, 4},
                      TailCase{"one loud side keeps the whole frame", {0, 0, 0, -17, 0, 0}, 2, 4},
                      TailCase{"mono", {1, 300, 2, 0}, 1, 2},
                      TailCase{"a half frame at the end is dropped", {0, 900, 900}, 2, 2},
                      TailCase{"silence inside stays", {900, 0, 0, 900, 0}, 1, 4},
                      TailCase{"most negative sample", {-32768, 0}, 1, 1}));

// With zero channels there are no frames, so both functions return 0 even though the sample is
// loud.
TEST(SilentTailChannels, NoChannelsMeansNothing) {
    EXPECT_EQ(audibleLength(std::vector<std::int16_t>{900}, 0, 16), 0u);
    EXPECT_EQ(silentLead(std::vector<std::int16_t>{900}, 0, 16), 0u);
}

class SilentLead : public ::testing::TestWithParam<TailCase> {};

TEST_P(SilentLead, EndsBeforeTheFirstAudibleFrame) {
    const TailCase& c = GetParam();
    EXPECT_EQ(silentLead(c.samples, c.channels, 16), c.length) << c.what;
}

// A silent recording is all lead, so 4 of 4 samples count. In the quiet lead the value 17 is the
// first above the level and leaves 3 before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SilentLead,
    ::testing::Values(TailCase{"empty", {}, 1, 0}, TailCase{"all silent", {0, 3, -16, 16}, 2, 4},
                      TailCase{"no lead", {900, 0, 0}, 1, 0},
                      TailCase{"quiet lead", {5, -16, 16, 17, 0}, 1, 3},
                      TailCase{"one loud side starts the frame", {0, 0, 0, -17, 0, 0}, 2, 2},
                      TailCase{"silence after the start stays", {0, 900, 0, 0}, 1, 1}));

} // namespace
