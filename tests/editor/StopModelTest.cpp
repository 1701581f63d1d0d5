/*
 * Checks the editor's two table models and the fare rule behind them. The stop tests start from a
 * four-stop route in which each fare names the two stops it joins, and flatten the model's rows
 * into one string to compare them after an edit, an undo and a redo. Because applyRows() leaves
 * nothing to undo, an edit is the first command on the stack. The announcement tests start from an
 * empty model and insert lines first; Japanese and English are separate columns there but are
 * stored as one announcement.
 */
#include "editor/EditCommands.h"
#include "editor/StopEdits.h"
#include "editor/StopTableModel.h"
#include "editor/TapeTableModel.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// A route of n stops numbered in order, the fare from ticket i at stop r being 100 r + i, so that
// every cell names the two stops it lies between.
std::vector<EditorStop> triangle(int n) {
    std::vector<EditorStop> stops;
    for (int r = 1; r <= n; ++r) {
        EditorStop stop;
        stop.name = QStringLiteral("S%1").arg(r);
        stop.ticketNo = r;
        for (int i = 1; i < r; ++i)
            stop.fares[static_cast<std::size_t>(i - 1)] = 100 * r + i;
        stops.push_back(stop);
    }
    return stops;
}

// The stops' names and their triangles, as "S1|S2:201|S3:301,302".
QString shape(const std::vector<EditorStop>& stops) {
    QStringList rows;
    for (std::size_t r = 0; r < stops.size(); ++r) {
        QStringList fares;
        // Only the cells inside the triangle are written out; a test that cares about one outside
        // it has to look at fares itself.
        for (std::size_t i = 0; i < r; ++i)
            fares << QString::number(stops[r].fares[i]);
        // The ticket follows the name after a #, so the second stop reads S2#2:201, and the first
        // stop, which has no fares, ends without a colon.
        rows << stops[r].name + QStringLiteral("#%1").arg(stops[r].ticketNo) +
                    (fares.isEmpty() ? QString() : u':' + fares.join(u','));
    }
    return rows.join(u'|');
}

class StopModelTest : public ::testing::Test {
protected:
    QUndoStack undo;
    StopTableModel model{undo};

    void SetUp() override { model.applyRows(triangle(4)); }
    QString now() const { return shape(model.stops()); }
};

const QString kFour = QStringLiteral("S1#1|S2#2:201|S3#3:301,302|S4#4:401,402,403");

struct EditCase {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores and wants no duplicates.
    const char* name;
    std::function<void(StopTableModel&)> edit;
    const char* after;
};

class StopEditTable : public StopModelTest, public ::testing::WithParamInterface<EditCase> {};

// Each edit, then undo gives the route back, and redo the edit again.
TEST_P(StopEditTable, EditUndoRedo) {
    GetParam().edit(model);
    EXPECT_EQ(now(), QString::fromUtf8(GetParam().after));
    ASSERT_TRUE(undo.canUndo());
    // One undo has to bring the whole route back, so even a paste over several rows must be a
    // single command.
    undo.undo();
    EXPECT_EQ(now(), kFour);
    undo.redo();
    EXPECT_EQ(now(), QString::fromUtf8(GetParam().after));
}

// A fare survives a move only while its two stops keep their order. In MoveUp, S4 passes S2 and
// S3: its 401 from S1 stays, while the cells where it now meets S2 and S3 read 0 instead of 402
// and 403, until undo brings them back. In PasteNames the pasted ticket 9 is kept, but the added
// stop gets 5, its place in the route, and not 10.
INSTANTIATE_TEST_SUITE_P(
    Edits, StopEditTable,
    ::testing::Values(
        // A stop in the middle: the later stops' fares from tickets 2.. move one column on, the new
        // stop's row and column are empty, and the tickets are numbered again.
        EditCase{"InsertMiddle", [](StopTableModel& m) { m.insertStop(2); },
                 "S1#1|S2#2:201|#3:0,0|S3#4:301,302,0|S4#5:401,402,0,403"},
        EditCase{"InsertFirst", [](StopTableModel& m) { m.insertStop(0); },
                 "#1|S1#2:0|S2#3:0,201|S3#4:0,301,302|S4#5:0,401,402,403"},
        EditCase{"Append", [](StopTableModel& m) { m.insertStop(4); },
                 "S1#1|S2#2:201|S3#3:301,302|S4#4:401,402,403|#5:0,0,0,0"},
        // A stop removed takes its ticket's column with it.
        EditCase{"RemoveMiddle", [](StopTableModel& m) { m.removeStop(1); }, "S1#1|S3#2:301|S4#3:401,403"},
        EditCase{"RemoveFirst", [](StopTableModel& m) { m.removeStop(0); }, "S2#1|S3#2:302|S4#3:402,403"},
        // Moving S4 before S2: every fare stays between the same two stops.
        EditCase{"MoveUp", [](StopTableModel& m) { m.moveStop(3, 1); },
                 "S1#1|S4#2:401|S2#3:201,0|S3#4:301,0,302"},
        EditCase{"MoveDown", [](StopTableModel& m) { m.moveStop(0, 1); },
                 "S2#1|S1#2:0|S3#3:302,301|S4#4:402,401,403"},
        EditCase{"SetFare",
                 [](StopTableModel& m) {
                     // Rows count from 0 and tickets from 1, so this is the fare to S3 from ticket
                     // 1.
                     m.setData(m.index(2, StopTableModel::columnOfFare(1)), QStringLiteral("999"));
                 },
                 "S1#1|S2#2:201|S3#3:999,302|S4#4:401,402,403"},
        EditCase{"SetFullWidthFare",
                 [](StopTableModel& m) {
                     m.setData(m.index(1, StopTableModel::columnOfFare(1)), QStringLiteral("２５０"));
                 },
                 "S1#1|S2#2:250|S3#3:301,302|S4#4:401,402,403"},
        EditCase{"SetName",
                 [](StopTableModel& m) {
                     m.setData(m.index(0, StopTableModel::kNameColumn), QStringLiteral("駅前"));
                 },
                 "駅前#1|S2#2:201|S3#3:301,302|S4#4:401,402,403"},
        // A spreadsheet's block at S3's fare 1.
        EditCase{"PasteBlock",
                 [](StopTableModel& m) {
                     // The first line fills S3's two cells and the second S4's three; the line
                     // break at the end adds no further row.
                     m.paste(m.index(2, StopTableModel::columnOfFare(1)),
                             QStringLiteral("11\t12\r\n21\t22\t23\r\n"));
                 },
                 "S1#1|S2#2:201|S3#3:11,12|S4#4:21,22,23"},
        // A block past the last stop adds stops, numbered on from the route's numbering.
        EditCase{"PasteNames",
                 [](StopTableModel& m) { m.paste(m.index(3, 0), QStringLiteral("終点\t9\nその先\n")); },
                 "S1#1|S2#2:201|S3#3:301,302|終点#9:401,402,403|その先#5:0,0,0,0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StopModelTest, FillByRuleFillsEmptyTriangleCellsRoundedUp) {
    std::vector<EditorStop> empty(4);
    for (int r = 0; r < 4; ++r)
        empty[static_cast<std::size_t>(r)].ticketNo = r + 1;
    empty[3].fares[0] = 500; // a fare already there stays
    model.applyRows(empty);
    // With no cells selected the rule covers the whole triangle, but only where the fare is 0.
    model.fillByRule(165, 15, {});
    // One stop 165 -> 170, two 180, three 195 -> 200.
    EXPECT_EQ(now(), QStringLiteral("#1|#2:170|#3:180,170|#4:500,180,170"));
    undo.undo();
    EXPECT_EQ(model.stops(), empty);
}

TEST_F(StopModelTest, FillByRuleOnASelectionLeavesTheRestAndCellsOutsideTheTriangle) {
    // S4 lies three stops after ticket 1, so its fare is 200 + 2 × 10 = 220 and replaces 401: a
    // selected cell is overwritten where a fill of the whole table would leave it. The second cell
    // is S2 from ticket 3, outside the triangle, and must stay 0.
    model.fillByRule(
        200, 10,
        {model.index(3, StopTableModel::columnOfFare(1)), model.index(1, StopTableModel::columnOfFare(3))});
    EXPECT_EQ(now(), QStringLiteral("S1#1|S2#2:201|S3#3:301,302|S4#4:220,402,403"));
    EXPECT_EQ(model.stops()[1].fares[2], 0);
}

TEST_F(StopModelTest, ANumberThatIsNoNumberIsRefusedAndNothingIsDone) {
    QSignalSpy refused(&model, &StopTableModel::refused);
    EXPECT_FALSE(model.setData(model.index(1, StopTableModel::columnOfFare(1)), QStringLiteral("12a")));
    // The 1 is a valid fare, but the x beside it refuses the whole paste, so the 1 is not written
    // either.
    EXPECT_FALSE(model.paste(model.index(1, StopTableModel::columnOfFare(1)), QStringLiteral("1\tx")));
    EXPECT_EQ(refused.count(), 2);
    EXPECT_EQ(now(), kFour);
    EXPECT_FALSE(undo.canUndo());
    // The refusal names the cell as its headers do: the paste's second cell is the fare from ticket 2.
    ASSERT_EQ(refused.count(), 2);
    // The first index picks the signal and the second its argument; the message counts rows from
    // 1, so model row 1 is 2 行.
    EXPECT_TRUE(refused[0][0].toString().startsWith(QStringLiteral("2 行 整理券 1 からの運賃：")))
        << refused[0][0].toString().toStdString();
    EXPECT_TRUE(refused[1][0].toString().startsWith(QStringLiteral("2 行 整理券 2 からの運賃：")))
        << refused[1][0].toString().toStdString();
    EXPECT_FALSE(model.setData(model.index(2, StopTableModel::kTicketColumn), QStringLiteral("x")));
    EXPECT_TRUE(refused.last()[0].toString().startsWith(QStringLiteral("3 行 整理券：")))
        << refused.last()[0].toString().toStdString();
}

TEST_F(StopModelTest, TheTriangleShowsItsZerosAndTheRestIsBlankAndGrey) {
    // The added fifth stop has four fares of 0 inside the triangle, one of which is read here;
    // stop 2 from ticket 2 is its own stop and so lies outside.
    model.insertStop(4);
    const QModelIndex inside = model.index(4, StopTableModel::columnOfFare(2));
    const QModelIndex outside = model.index(1, StopTableModel::columnOfFare(2));
    EXPECT_EQ(model.data(inside, Qt::DisplayRole).toString(), QStringLiteral("0"));
    EXPECT_EQ(model.data(outside, Qt::DisplayRole).toString(), QString());
    EXPECT_FALSE(model.data(inside, Qt::BackgroundRole).isValid());
    EXPECT_TRUE(model.data(outside, Qt::BackgroundRole).isValid());
}

TEST_F(StopModelTest, TheTableStopsAtTheFilesStops) {
    // A table already at kFareRowCount rows has no room, so the insert reports itself through
    // refused and changes nothing.
    std::vector<EditorStop> full(kFareRowCount);
    model.applyRows(full);
    QSignalSpy refused(&model, &StopTableModel::refused);
    EXPECT_FALSE(model.insertStop(0));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(model.rowCount(), kFareRowCount);
}

// The fare is the first plus the step for each stop after the first, rounded up: 170 + 2 × 20 =
// 210, 161 becomes 170, and 170 stays as it is.
TEST(StopEdits, RuleFareRoundsUpToTenYen) {
    EXPECT_EQ(StopEdits::ruleFare(170, 20, 1), 170);
    EXPECT_EQ(StopEdits::ruleFare(170, 20, 3), 210);
    EXPECT_EQ(StopEdits::ruleFare(161, 0, 1), 170);
    EXPECT_EQ(StopEdits::ruleFare(0, 0, 1), 0);
}

// The English sentence has a column of its own: the text column shows and edits the Japanese, the
// English column the closing English, and the line is the two together.
TEST(TapeModel, ShowsAndEditsTheEnglishPartInItsOwnColumn) {
    QUndoStack undo;
    TapeTableModel model(undo, {});
    model.insertLine(0);
    const QModelIndex text = model.index(0, TapeTableModel::TextColumn);
    const QModelIndex english = model.index(0, TapeTableModel::EnglishColumn);
    model.setData(text, QStringLiteral("次は、駅前です。"));
    EXPECT_EQ(model.data(english, Qt::DisplayRole).toString(), QString());
    // The spaces around the typed sentence are dropped, and the two parts are joined without a
    // space between them.
    ASSERT_TRUE(model.setData(english, QStringLiteral(" The next stop is Ekimae. ")));
    EXPECT_EQ(model.lines().front().announcement, QStringLiteral("次は、駅前です。The next stop is Ekimae."));
    EXPECT_EQ(model.data(text, Qt::DisplayRole).toString(), QStringLiteral("次は、駅前です。"));
    model.setData(text, QStringLiteral("次は、中央です。"));
    EXPECT_EQ(model.lines().front().announcement, QStringLiteral("次は、中央です。The next stop is Ekimae."));
    model.setData(english, QString());
    EXPECT_EQ(model.lines().front().announcement, QStringLiteral("次は、中央です。"));
    undo.undo();
    EXPECT_EQ(model.data(english, Qt::DisplayRole).toString(), QStringLiteral("The next stop is Ekimae."));
}

TEST(TapeModel, EditsInsertDeleteAndMoveAreUndone) {
    QUndoStack undo;
    TapeTableModel model(undo, {});
    model.insertLine(0);
    model.setData(model.index(0, TapeTableModel::TextColumn), QStringLiteral("次は、駅前です。"));
    model.setData(model.index(0, TapeTableModel::StepColumn), QStringLiteral("1"));
    model.insertLine(1);
    model.setData(model.index(1, TapeTableModel::TextColumn), QStringLiteral("終点です。"));
    model.setData(model.index(1, TapeTableModel::SoundColumn), QStringLiteral("２"));
    model.moveLine(1, 0);
    const std::vector<TapeLine> expected{{QStringLiteral("終点です。"), 0, 2},
                                         {QStringLiteral("次は、駅前です。"), 1, 0}};
    EXPECT_EQ(model.lines(), expected);
    // 40000 is too large for this column, so the edit is refused and the lines stay as they are.
    EXPECT_FALSE(model.setData(model.index(0, TapeTableModel::StepColumn), QStringLiteral("40000")));
    model.removeLine(0);
    EXPECT_EQ(model.rowCount(), 1);
    undo.undo();
    EXPECT_EQ(model.lines(), expected);
    while (undo.canUndo())
        undo.undo();
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
