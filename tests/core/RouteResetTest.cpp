/*
 * Runs route resets against fake ports and real fare files in a temporary folder, then reads the
 * outcome from the call log, the route state and the fare table. The log gives the order of sound,
 * broadcast load, lamp test and stop name, while the fake events count pumps and pauses. Further
 * tests cover what stays in place when the fare file does not exist, which date a reset records,
 * and the sounds of the keys and lists.
 */
#include "core/RouteReset.h"
#include "FakeCore.h"
#include "Fixtures.h"
#include "core/DataIo.h"
#include "core/RouteEntry.h"
#include "core/RouteState.h"
#include "core/StopDisplay.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RouteResetTest : public FakeCoreTest {
protected:
    void SetUp() override {
        options.records.Folder.FareFolder = dir.filePath(QStringLiteral("fares"));
        // The closing slash belongs to the setting: the folder reaches loadBroadcastData exactly
        // as written here, and the expected log line is built from the same string.
        options.records.Folder.BroadcastFolder = dir.filePath(QStringLiteral("tapes")) + QLatin1Char('/');
        options.records.Sound.RouteSetSound = QStringLiteral("route.wav");
        options.records.Sound.ResetSound = QStringLiteral("key.wav");
        QDir(dir.path()).mkdir(QStringLiteral("fares"));
        writeRoute(QStringLiteral("12"), 8);
    }
    void writeRoute(const QString& fileNo, int stops) {
        writeFile(dir.filePath(QStringLiteral("fares/") + fileNo + QStringLiteral(".hy3")),
                  fareFileBytes(makeRoute(stops)));
    }
};

TEST_F(RouteResetTest, RunsItsStepsInOrder) {
    ASSERT_TRUE(reset.run({QStringLiteral("12"), QStringLiteral("3")}));
    const QString tapes = options.records.Folder.BroadcastFolder;
    EXPECT_EQ(log.calls,
              (QStringList{QStringLiteral("PlaySnd(route.wav,S1,0,0)"),
                           QStringLiteral("loadBroadcastData(%1,12)").arg(tapes),
                           QStringLiteral("SetChimei(系統選別中)"), QStringLiteral("resetFareDigits(1)"),
                           QStringLiteral("enableStepControls"), QStringLiteral("clearTicketPreview"),
                           QStringLiteral("SetChimei(停留所3)")}));
    EXPECT_EQ(fake.events.pumps, 2); // before the pause, and before DispData sends the stop name
    EXPECT_EQ(fake.events.pauses, std::vector<int>{3000});
    // Section 3 becomes CurrentStop 2, counted from zero, while the stop name sent last is that of
    // stop 3, counted from one.
    EXPECT_EQ(route.CurrentStop, 2);
    EXPECT_EQ(io.StopCount(), 8);
}

TEST_F(RouteResetTest, TheLampTestIsLitBeforeThePauseAndClearedAfter) {
    QStringList atPump;
    QVariant digitAtPump;
    // The log and the digit are copied while events are pumped, because by the time run returns
    // the lamp test has been overwritten and more calls have been logged.
    fake.events.onPump = [&] {
        atPump = log.calls;
        digitAtPump = panel.digits[70];
    };
    ASSERT_TRUE(reset.run({QStringLiteral("12"), QStringLiteral("3")}));
    ASSERT_FALSE(atPump.isEmpty());
    EXPECT_EQ(atPump.back(), QStringLiteral("resetFareDigits(1)"));
    EXPECT_EQ(digitAtPump, QVariant(QStringLiteral("8888")));
    // After the pause every digit is zeroed; the cells below the section keep that 0.
    EXPECT_EQ(panel.digits[1], QVariant(0));
    EXPECT_EQ(panel.digits[2], QVariant(0));
    EXPECT_EQ(panel.digits[3], QVariant(0)); // row 3 holds no fare for ticket 3
}

TEST_F(RouteResetTest, RouteNumbersNameTheirFilesByValue) {
    // The empty entry below reads as 0, so it needs a 0.hy3 to load.
    writeRoute(QStringLiteral("0"), 3);
    struct Case {
        QString entered;
        QString fileNo;
    };
    for (const Case& c :
         {Case{QStringLiteral("00012"), QStringLiteral("12")},
          Case{QStringLiteral("12"), QStringLiteral("12")}, Case{QString(), QStringLiteral("0")}}) {
        log.calls.clear();
        ASSERT_TRUE(reset.run({c.entered, QStringLiteral("1")})) << c.entered.toStdString();
        EXPECT_EQ(route.RouteNo, c.entered);
        EXPECT_EQ(route.RouteFileNo, c.fileNo);
        // The second call is the broadcast load, after the sound. The comma in the pattern makes
        // the whole number count: ",00012)" does not end with ",12)".
        EXPECT_TRUE(log.calls[1].endsWith(QStringLiteral(",%1)").arg(c.fileNo)));
    }
}

TEST(SectionText, IsClampedToOneToThreeHundred) {
    struct Case {
        const char* text;
        int section;
    };
    // Texts worth 0, the empty one included, rise to 1; 301 and 999 fall to 300, and 300 itself
    // passes unchanged.
    for (const Case& c : {Case{"", 1}, Case{"0", 1}, Case{"000", 1}, Case{"001", 1}, Case{"12", 12},
                          Case{"300", 300}, Case{"301", 300}, Case{"999", 300}})
        EXPECT_EQ(sectionFromText(QString::fromLatin1(c.text)), c.section) << c.text;
}

TEST_F(RouteResetTest, AFailedResetKeepsThePreviousRoute) {
    ASSERT_TRUE(reset.run({QStringLiteral("12"), QStringLiteral("4")}));
    log.calls.clear();
    const FareTable before = io.fareTable();

    EXPECT_FALSE(reset.run({QStringLiteral("7"), QStringLiteral("2")})); // no 7.hy3
    EXPECT_EQ(fake.messages.lastText(), QStringLiteral("指定した系統のデータがありません..."));
    // The sound and the broadcast data come before the message; nothing of the panel changes.
    EXPECT_EQ(log.calls.size(), 2);
    EXPECT_TRUE(log.calls[0].startsWith(QStringLiteral("PlaySnd(route.wav")));
    EXPECT_TRUE(log.calls[1].startsWith(QStringLiteral("loadBroadcastData")));
    // The entered numbers are taken over even when the reset fails. CurrentStop stays at 3, from
    // section 4 of the first reset, and the table keeps the eight rows of route 12.
    EXPECT_EQ(route.RouteNo, QStringLiteral("7"));
    EXPECT_EQ(route.SectionNo, 2);
    EXPECT_EQ(route.CurrentStop, 3);
    EXPECT_EQ(io.StopCount(), 8);
    EXPECT_TRUE(io.fareTable() == before);
    // The one pause is that of the first reset; the failed one returns before reaching it.
    EXPECT_TRUE(fake.events.pauses.size() == 1u);
}

TEST_F(RouteResetTest, TheRouteSetDateIsTodayOrTheFixedDate) {
    ASSERT_TRUE(reset.run({QStringLiteral("12"), QStringLiteral("1")}));
    EXPECT_EQ(route.RouteSetDate, QStringLiteral("12-19-2009"));
    setDateMode(options, DateMode::Fixed);
    options.records.Seiriken.FixedDate = QStringLiteral("2010/01/02");
    ASSERT_TRUE(reset.run({QStringLiteral("12"), QStringLiteral("1")}));
    // The fixed date is taken as written, not put into the month-first form of today's date.
    EXPECT_EQ(route.RouteSetDate, QStringLiteral("2010/01/02"));
}

TEST_F(RouteResetTest, EveryKeyAndListClickSounds) {
    RouteEntry entry{options, sound, reset};
    entry.onKeypadKey(Keypad::kRouteKey);
    entry.onKeypadKey(1);
    entry.onRouteListClick();
    entry.onSectionListClick();
    // Both keypad keys and the route list give the key sound, the section list the route-set
    // sound. No broadcast load is logged.
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("PlaySnd(key.wav,S1,0,0)"),
                                      QStringLiteral("PlaySnd(key.wav,S1,0,0)"),
                                      QStringLiteral("PlaySnd(key.wav,S1,0,0)"),
                                      QStringLiteral("PlaySnd(route.wav,S1,0,0)")}));
    EXPECT_EQ(entry.keypad().routeReadout(), QStringLiteral("1"));
}

} // namespace
