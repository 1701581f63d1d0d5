/*
 * Checks how an announcement is prepared for speech: which clauses are rewritten in katakana
 * before analysis, where the text is cut into parts, and how long the pause after each part is.
 * Tables pair each input with its expected result, and the input text is printed when a case
 * fails.
 */
#include "sound/SpokenText.h"

#include <gtest/gtest.h>

namespace {

TEST(SpokenTextTest, AKanaClauseGoesToTheAnalyserInKatakanaAsWritten) {
    struct Case {
        const char16_t* text;
        const char16_t* analysed;
    };
    // Only a clause without kanji is rewritten, and its closing は, へ, です or でした stays in hiragana.
    // A ・ becomes 、 when the clauses around it are rewritten.
    const Case cases[] = {
        {u"次は、みなみはましょうがっこうです。", u"次は、ミナミハマショウガッコウです。"},
        {u"このバスは、やまのいえゆきです。", u"コノバスは、ヤマノイエユキです。"}, // the particle stays
        {u"つぎは、えきまえでした。", u"ツギは、エキマエでした。"},
        {u"次は、おおさわへ", u"次は、オオサワへ"},
        {u"次は、なかはら。お降りの方は", u"次は、ナカハラ。お降りの方は"}, // kanji: analysed
        {u"けんりつびじゅつかん・はくぶつかんまえ", u"ケンリツビジュツカン、ハクブツカンマエ"},
        {u"次はなかはら", u"次はなかはら"},     // no pause after 次は: one clause with kanji
        {u"ナカハラ　キタ", u"ナカハラ　キタ"}, // katakana stays as it is
        {u"は", u"ハ"},                         // a particle needs a word before it
        {u"市役所前, 東口", u"市役所前, 東口"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenText::forAnalysis(QString::fromUtf16(c.text)), QString::fromUtf16(c.analysed))
            << QString::fromUtf16(c.text).toStdString();

    // The kana clause is split again: the name is marked as written, while its ending です。 is a
    // segment of its own.
    const QList<SpokenText::Segment> segments = SpokenText::segments(QStringLiteral("次は、なかはらです。"));
    ASSERT_EQ(segments.size(), 3);
    EXPECT_FALSE(segments[0].asWritten);
    EXPECT_TRUE(segments[1].asWritten);
    EXPECT_EQ(segments[1].text, QStringLiteral("ナカハラ"));
    EXPECT_EQ(segments[2].text, QStringLiteral("です。"));
}

TEST(SpokenTextTest, TheTextIsCutAfterItsPauseMarks) {
    using Parts = QList<SpokenText::Part>;
    struct Case {
        const char16_t* text;
        bool sentencesOnly;
        Parts parts;
    };
    // 。 gives 800 ms, 、 and ・ give 400, and a run of marks gives its longest, so 、。 gives 800.
    // With sentencesOnly the text is not cut at 、. The last part has pause 0 even when it ends in
    // a mark.
    const Case cases[] = {
        {u"次は、駅前です。お降りの方は", true,
         Parts{{u"次は、駅前です。"_qs, 800}, {u"お降りの方は"_qs, 0}}},
        {u"次は、駅前です。お降りの方は", false,
         Parts{{u"次は、"_qs, 400}, {u"駅前です。"_qs, 800}, {u"お降りの方は"_qs, 0}}},
        {u"美術館・博物館前", false, Parts{{u"美術館・"_qs, 400}, {u"博物館前"_qs, 0}}},
        {u"次は、。 駅前", false, Parts{{u"次は、。"_qs, 800}, {u"駅前"_qs, 0}}}, // the longest of a run
        {u"。、次は！", true, Parts{{u"、次は！"_qs, 0}}},                          // marks alone give no part
        {u"次は、・駅前。", false, Parts{{u"次は、・"_qs, 400}, {u"駅前。"_qs, 0}}},
        {u"  ", true, Parts{}},
    };
    for (const Case& c : cases) {
        const Parts parts = SpokenText::parts(QString::fromUtf16(c.text), c.sentencesOnly);
        // Stops the test on a different count, because the loop below indexes both lists together.
        ASSERT_EQ(parts.size(), c.parts.size()) << QString::fromUtf16(c.text).toStdString();
        for (qsizetype i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].text, c.parts[i].text);
            EXPECT_EQ(parts[i].pauseMs, c.parts[i].pauseMs) << parts[i].text.toStdString();
        }
    }
    EXPECT_EQ(SpokenText::pauseAtRate(800, 175), 800);
    // Pauses shrink as the rate grows, with 175 leaving them unchanged: 400 * 175 / 350 = 200.
    EXPECT_EQ(SpokenText::pauseAtRate(400, 350), 200);
}

} // namespace
