/*
 * Feeds each list of keys to a new keypad and compares the route and section readouts and the
 * current target once the last key is in.
 */
#include "core/Keypad.h"
#include "TestNames.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int R = Keypad::kRouteKey;
constexpr int S = Keypad::kSectionKey;

struct KeyCase {
    const char* what;
    std::vector<int> keys;
    const char* route;
    const char* section;
    // -1 when the route key was the last target key pressed, 0 after the section key and also
    // while neither has been pressed, as in {4, 5}.
    int target;
};

class KeypadSequence : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeypadSequence, LeavesTheReadouts) {
    Keypad keypad;
    for (int key : GetParam().keys)
        keypad.press(key);
    EXPECT_EQ(keypad.routeReadout(), QString::fromLatin1(GetParam().route));
    EXPECT_EQ(keypad.sectionReadout(), QString::fromLatin1(GetParam().section));
    EXPECT_EQ(keypad.KeypadTarget(), GetParam().target);
}

// In {R, 1, R, 2} the second R drops the 1, so the route reads "2"; in {R, 7, S} the S moves the
// target and the 7 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeypadSequence,
    ::testing::Values(KeyCase{"route 12 section 3", {R, 1, 2, S, 3}, "12", "3", 0},
                      KeyCase{"digits before any target go to the section", {4, 5}, "", "45", 0},
                      KeyCase{"six route digits keep the first five", {R, 1, 2, 3, 4, 5, 6}, "12345", "", -1},
                      KeyCase{"four section digits keep the first three", {S, 9, 8, 7, 6}, "", "987", 0},
                      KeyCase{"route key twice empties the route each time", {R, 1, R, 2}, "2", "", -1},
                      KeyCase{"section key leaves the route", {R, 7, S}, "7", "", 0},
                      KeyCase{"route key leaves the section", {S, 5, R}, "", "5", -1},
                      KeyCase{"leading zeros are kept", {R, 0, 0, 1, 2}, "0012", "", -1}),
    NamedByWhat());

} // namespace
