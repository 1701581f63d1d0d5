/*
 * Checks that a kana reading is written in Hepburn with capitals and without marks for long
 * vowels, and that kanji or empty text gives an empty string.
 */
#include "gtfs/KanaRomaji.h"

#include <gtest/gtest.h>

TEST(KanaRomaji, WritesReadingsInPlainHepburn) {
    struct Case {
        const char* reading;
        const char* romaji; // empty: not a reading
    };
    // The apostrophe in Shin'osaka keeps ん apart from the vowel after it, and っ before ch is
    // written as t.
    const Case cases[] = {
        {"ちゅうおうえきまえ", "Chuoekimae"},
        {"しんばし", "Shinbashi"},
        {"ほっかいどう", "Hokkaido"},
        {"まっちゃ", "Matcha"},
        {"しんおおさか", "Shin'osaka"},
        {"にいがた", "Niigata"},
        {"トーキョー", "Tokyo"},
        {"きた・だんち", "Kita Danchi"},
        {"じゅうにばんのりば", "Junibannoriba"},
        {"ちきゅうみさき", "Chikyumisaki"},
        {"中央", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KanaRomaji::fromKana(QString::fromUtf8(c.reading)), QString::fromLatin1(c.romaji))
            << c.reading;
}
