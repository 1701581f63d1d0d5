/*
 * Compares the Japanese text that FeedMessages::japanese makes from English feed reader messages
 * with the exact sentence expected. The input is one string, so the translation has to find the
 * place, the quoted names and the numbers in the wording itself and carry them over. One table
 * drives one loop, and no state passes from row to row. A change to the reader's English wording
 * therefore needs the same change here and in the translation, or the message is no longer
 * recognised in full.
 */
#include "gtfs/FeedMessages.h"

#include <gtest/gtest.h>

namespace {

// What the feed reader says, as the import dialog shows it.
TEST(FeedMessagesTest, TheFeedReadersMessagesAreShownInJapaneseWithTheirPlace) {
    // Both fields point to string literals, which last as long as the program, so the table owns
    // nothing. The char16_t type keeps the Japanese text as UTF-16, whatever the compiler's narrow
    // character set is.
    struct Case {
        const char16_t* english;
        const char16_t* japanese;
    };
    const Case cases[] = {
        {u"fare_attributes.txt, fare_rules.txt: the feed has no fares: every fare is 0",
         u"fare_attributes.txt, fare_rules.txt：運賃のデータがありません。運賃はすべて 0 になります"},
        {u"translations.txt line 2: the reading \"えきまえ\" has white space around it: trimmed",
         u"translations.txt の 2 行目：読み「えきまえ」の前後の空白を取り除きました"},
        {u"translations.txt line 3: the reading \"市役所\" of \"市役所\" is not in kana: the announcement "
         u"reads the "
         u"name as written",
         u"translations.txt の 3 "
         u"行目：「市役所」の読み「市役所」がかなではありません。放送では名前をそのまま読みます"},
        {u"fare_rules.txt: no fare for route \"21000-0\" from stop 1 川崎駅西口 (zone 1510-59) to stop 2 "
         u"南幸町 "
         u"(zone 1530-01)",
         u"fare_rules.txt：路線「21000-0」の 1 番目「川崎駅西口」から 2 "
         u"番目「南幸町」までの運賃がありません"},
        {u"fare_rules.txt lines 3, 31: route \"R\" from stop 1 A (zone Z1) to stop 2 B (zone Z2) costs 210 "
         u"or 320: "
         u"the feed does not tell which rule belongs to this ride",
         u"fare_rules.txt の 3, 31 行目：路線「R」の 1 番目「A」から 2 番目「B」までの運賃が複数あり（210 or "
         u"320 "
         u"円）、どれか分かりません"},
        {u"stops.txt line 4: the name \"駅\u2600\" has a character that code page 932 cannot hold (U+2600)",
         u"stops.txt の 4 行目：名前「駅\u2600」に Shift_JIS（コードページ "
         u"932）で表せない文字（U+2600）があります"},
        {u"stop_times.txt line 2: the trip's first stop has no time: the trip's times are not written",
         u"stop_times.txt の 2 行目：便の最初の停留所に時刻がありません。時刻は書き出しません"},
        {u"stops.txt: not found in the zip", u"stops.txt：zip ファイルの中にありません"},
        {u"stops.txt: line 1: the header has no column stop_id",
         u"stops.txt：1 行目：見出し行に列 stop_id がありません"},
        {u"not a readable zip file (Not a zip archive)", u"読める zip ファイルではありません"},
        {u"stops.txt line 5: the name \"AB\" has a control character (U+0000)",
         u"stops.txt の 5 行目：名前「AB」に制御文字（U+0000）があります"},
        {u"the zip holds \"stops.txt\" more than once: the first one is read",
         u"zip ファイルに「stops.txt」が複数あります。最初のものを読みます"},
        {u"/tmp/routes/7.hy3: the link leads to a file of another kind",
         u"/tmp/routes/7.hy3：リンク先が別の種類のファイルです"},
        {u"fare_rules.txt lines 3, 31, 57 and 5250 more: route \"R\" from stop 1 A (zone Z1) to stop 2 B "
         u"(zone "
         u"Z2) costs 210 or 320: the feed does not tell which rule belongs to this ride",
         u"fare_rules.txt の 3, 31, 57 行目ほか 5250 か所：路線「R」の 1 番目「A」から 2 "
         u"番目「B」までの運賃が複数あり"
         u"（210 or 320 円）、どれか分かりません"},
        {u"fare_rules.txt: route \"R\" has no fare rules: every fare is 0",
         u"fare_rules.txt：路線「R」の運賃の規則がありません。運賃はすべて 0 になります"},
        {u"fare_rules.txt: 40 more pairs of stops of route \"131700\" have no fare",
         u"fare_rules.txt：路線「131700」では、ほかに 40 組の停留所の間の運賃がありません"},
        {u"stop_times.txt: trip \"T\" visits pole \"S2\" (駅前) twice, as stops 2 and 4: the fares to the "
         u"two "
         u"visits differ (from stop 1: 150 and 580 yen)",
         u"stop_times.txt：便「T」はのりば「S2」（駅前）を 2 番目と 4 番目の 2 回通ります。2 "
         u"回の運賃は違います"
         u"（1 番目から 150 円と 580 円）"},
        {u"trips.txt line 2: the headsign \"港町\" has no reading: the announcement reads it as written",
         u"trips.txt の 2 行目：行先「港町」に読みがありません。放送ではそのまま読みます"},
        {u"fare_rules.txt: line 2: the row has 4 fields, the header (line 1) has 2",
         u"fare_rules.txt：2 行目：この行の項目は 4 個ですが、見出し行（1 行目）は 2 個です"},
        {u"translations.txt: line 3: error parsing data while strict checking enabled",
         u"translations.txt：3 行目：CSV の書き方が正しくありません（引用符の後に余分な文字があります）"},
        {u"stops.txt: line 9: a field is longer than 1048576 bytes",
         u"stops.txt：9 行目：1048576 バイトより長い項目があります"},
        {u"trips.txt: something new went wrong", u"trips.txt：データに問題があります"},
    };
    // QString::fromUtf16 without a length reads up to the terminating zero, so a row cannot hold a
    // real U+0000. EXPECT_EQ lets the remaining rows run after one differs.
    for (const Case& c : cases)
        EXPECT_EQ(FeedMessages::japanese(QString::fromUtf16(c.english)), QString::fromUtf16(c.japanese));
}

} // namespace
