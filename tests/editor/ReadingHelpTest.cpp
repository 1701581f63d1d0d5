/*
 * Checks how a name's reading is proposed, marked as guessed, shown and spoken, and how the
 * editor's New command and stop strip follow the route. The dialog and the tape table are first
 * tried alone, with small functions in place of the voice; the later tests go through a whole
 * window from the fixture, which also supplies the message answers and collects what is spoken.
 */
#include "EditorFixture.h"
#include "editor/Pronunciations.h"
#include "editor/ReadingDialog.h"
#include "editor/RouteStripPanel.h"
#include "editor/StopTableModel.h"
#include "editor/TapeTableModel.h"
#include "editor/TypedText.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

namespace {

TEST(ReadingDialog, ProposesTheVoicesReadingUntilTheUserTypesAndWarnsWhenEmpty) {
    ReadingDialog dialog(QStringLiteral("八幡神社"));
    EXPECT_TRUE(dialog.note().text().contains(QStringLiteral("推測")));
    // The mark for a reading not yet known must not land in the field as if it were one.
    dialog.propose(QStringLiteral("…")); // still worked out
    EXPECT_TRUE(dialog.reading().isEmpty());
    // Proposed in katakana, shown in hiragana; the note drops its warning once the field has a
    // reading.
    dialog.propose(QStringLiteral("ハチマンジンジャ"));
    EXPECT_EQ(dialog.reading(), QStringLiteral("はちまんじんじゃ"));
    EXPECT_FALSE(dialog.note().text().contains(QStringLiteral("推測")));

    dialog.field().clear();
    typeText(dialog.field(), QStringLiteral("やはた"));
    dialog.propose(QStringLiteral("ハチマン")); // late: the user's reading stays
    EXPECT_EQ(dialog.reading(), QStringLiteral("やはた"));
    // Emptied by the user's own key, the field counts as having no reading and the warning comes
    // back.
    dialog.field().selectAll();
    QTest::keyClick(&dialog.field(), Qt::Key_Backspace);
    EXPECT_TRUE(dialog.reading().isEmpty());
    EXPECT_TRUE(dialog.note().text().contains(QStringLiteral("推測")));
}

// A reading of kanji is the voice's guess: marked, and said so to a screen reader; kana are not.
TEST(GuessedReadings, AreMarkedInTheTable) {
    QUndoStack undo;
    // The brackets make a reading different from its announcement, so the table cannot pass by
    // showing the plain text.
    TapeTableModel model(
        undo, [](const QString& text) { return QStringLiteral("〈") + text + QStringLiteral("〉"); });
    model.setGuessedIn([](const QString& text) { return text.contains(QStringLiteral("八幡神社")); });
    model.applyRows(
        {{QStringLiteral("次は、八幡神社です。"), 1, 1}, {QStringLiteral("次は、やはたです。"), 1, 1}});
    const QModelIndex guessed = model.index(0, TapeTableModel::ReadingColumn);
    const QModelIndex sure = model.index(1, TapeTableModel::ReadingColumn);
    EXPECT_NE(guessed.data(Qt::BackgroundRole), sure.data(Qt::BackgroundRole));
    EXPECT_TRUE(guessed.data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("推測の読み：")));
    EXPECT_FALSE(guessed.data(Qt::ToolTipRole).toString().isEmpty());
    EXPECT_EQ(sure.data(Qt::AccessibleTextRole).toString(), QStringLiteral("〈次は、やはたです。〉"));
    // A sure reading has no tooltip at all, not an empty one; its accessible text above likewise
    // has no prefix.
    EXPECT_TRUE(sure.data(Qt::ToolTipRole).isNull());
}

class EditorFileMenu : public EditorFixture {};

// New starts an empty route under the first free number, after asking about the changes.
TEST_F(EditorFileMenu, NewTakesTheFirstFreeNumberOnceTheChangesAreSettled) {
    auto window = open(1);
    // An unsaved change, without which newRoute() would have nothing to ask about.
    window->stopModel().insertStop(0);
    messages.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(window->newRoute());
    EXPECT_EQ(window->routeNo(), 1);
    // No gives up the changes and goes on, where Cancel kept the window on route 1.
    messages.answers = {MessageAnswer::No};
    ASSERT_TRUE(window->newRoute());
    // Routes 1 and 2 have sample files, so 3 is the first free number.
    EXPECT_EQ(window->routeNo(), 3);
    EXPECT_EQ(window->stopModel().rowCount(), 0);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("系統 3")));
    // The given-up stop must not have reached the disk: one more stop would have changed the
    // file's size.
    EXPECT_EQ(bytes(QStringLiteral("1.hy3")).size(), QFile(QStringLiteral(SAMPLES_DIR "/1.hy3")).size());
}

} // namespace

namespace {

class EditorReadings : public EditorFixture {};

// A kanji name left without a reading stays in the text, the row's reading marked as guessed;
// ▶ then speaks that row and says which reading is heard.
TEST_F(EditorReadings, AnEmptyReadingIsMarkedAndHeardAsTheVoiceReadsIt) {
    auto window = open(99);
    // An optional that holds an empty string: the user answered but left the reading blank.
    // Without a value it would mean no answer.
    window->setReadingAsker([](const QString&) { return std::optional<QString>(QString()); });
    window->stopModel().insertStop(0);
    window->stopModel().insertStop(1);
    window->stopModel().setData(window->stopModel().index(0, 0), QStringLiteral("駅前"));
    window->stopModel().setData(window->stopModel().index(1, 0), QStringLiteral("八幡神社"));
    ASSERT_TRUE(window->makeAnnouncementsFromStops());
    // Two stops give an announcement for the second alone, so row 0 is the one with the kanji
    // name.
    const QModelIndex reading = window->tapeModel().index(0, TapeTableModel::ReadingColumn);
    EXPECT_TRUE(window->tapeModel().lines()[0].announcement.contains(QStringLiteral("八幡神社")));
    EXPECT_TRUE(reading.data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("推測の読み：")));
    // Waits for the readings to be worked out, so that the message after playRow() can show one.
    window->pronunciations().settle();
    window->playRow(0);
    ASSERT_EQ(spoken.size(), 1);
    // The voice is given the announcement itself; the reading in brackets goes only to the status
    // bar.
    EXPECT_EQ(spoken[0], window->tapeModel().lines()[0].announcement);
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("〈")));
}

// The editor's strip follows the stops as they are edited.
TEST_F(EditorReadings, TheStripFollowsTheStops) {
    auto window = open(1);
    EXPECT_EQ(window->strip().strip().stops().size(), 10);
    window->stopModel().removeStop(0);
    EXPECT_EQ(window->strip().strip().stops().size(), 9);
    // The old second stop moved to the front, so the strip dropped the right stop and not just any
    // one.
    EXPECT_EQ(window->strip().strip().stops().front(), QStringLiteral("本町二丁目"));
}

} // namespace
