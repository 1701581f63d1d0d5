/*
 * Drives the route editor's window as a user would, by keys, pastes, imports and menu actions, and
 * checks its tables, its undo stack and the files on disk together. The fixture opens a window on
 * a route in a temporary folder, answers its questions from messages.answers and keeps what it
 * showed, previewed and spoke. A test sets the answers before the action that asks. Imports finish
 * later, so waitForImport() must come before their result is looked at.
 */
#include "EditorFixture.h"
#include "core/FareFile.h"
#include "core/RouteSource.h"
#include "editor/Pronunciations.h"
#include "editor/StopTableModel.h"
#include "editor/TapeTableModel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

using RouteEditorWindowTest = EditorFixture;

std::vector<FareRow> rowsOf(const QByteArray& bytes) {
    return FareFile::parse(bytes, 0).rows;
}

// As a person does it: the cell, three figures, Enter, then Ctrl+S; exactly that cell changes.
TEST_F(RouteEditorWindowTest, AFareTypedAndSavedChangesThatCellAlone) {
    const QByteArray before = bytes(QStringLiteral("1.hy3"));
    auto window = open(1);
    window->show();
    window->activateWindow();
    // Without an active window no widget has the focus, and the keys below would have nowhere to
    // go.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(window->stopModel().rowCount(), 10);
    EXPECT_EQ(window->tapeModel().rowCount(), 9);

    QTableView& view = window->stopView();
    view.setFocus();
    // columnOfFare() counts fares from 1 while fares[] counts from 0, so column 1 here is fares[0]
    // below.
    view.setCurrentIndex(window->stopModel().index(2, StopTableModel::columnOfFare(1)));
    // Each key to whatever has the focus, as a keyboard sends it: the first opens the cell.
    for (const char c : {'9', '9', '9'})
        QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the cell is committed from the event loop
    EXPECT_EQ(window->stopModel().stops()[2].fares[0], 999);
    EXPECT_TRUE(window->isWindowModified());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window->isWindowModified());
    // A route without problems is saved without any question or message.
    EXPECT_TRUE(messages.shown.empty()) << messages.lastText().toStdString();

    // The expected file is the old one parsed, changed in one cell and written again, so any other
    // change by the editor shows up.
    std::vector<FareRow> expected = rowsOf(before);
    expected[2].Fare[0] = 999;
    const QByteArray after = bytes(QStringLiteral("1.hy3"));
    EXPECT_EQ(after, FareFile::write(expected).bytes);
    int differing = 0;
    for (qsizetype i = 0; i < std::min(after.size(), before.size()); ++i)
        differing += after[i] != before[i];
    EXPECT_EQ(after.size(), before.size());
    // One fare takes two bytes at most, so a larger count would mean that something besides this
    // cell was written.
    EXPECT_LE(differing, 2);
    EXPECT_EQ(bytes(QStringLiteral("1.hy3.bak")), before);

    // Undo and redo by their keys.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    // Saving does not clear the undo steps: the edit can still be taken back afterwards.
    EXPECT_EQ(window->stopModel().stops()[2].fares[0], rowsOf(before)[2].Fare[0]);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->stopModel().stops()[2].fares[0], 999);
}

TEST_F(RouteEditorWindowTest, InsertAndDeleteKeysAddAndRemoveStops) {
    auto window = open(2);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const int stops = window->stopModel().rowCount();
    QTableView& view = window->stopView();
    view.setFocus();
    view.setCurrentIndex(window->stopModel().index(1, 0));
    QTest::keyClick(&view, Qt::Key_Insert);
    EXPECT_EQ(window->stopModel().rowCount(), stops + 1);
    // Insert puts the new stop at the current row, 1, and pushes the old one down; it starts
    // without a name.
    EXPECT_TRUE(window->stopModel().stops()[1].name.isEmpty());
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(window->stopModel().rowCount(), stops);
}

// A new route of five stops by the fill rule and "停留所から作る", shown on the panel and heard.
TEST_F(RouteEditorWindowTest, ANewRouteIsFilledAnnouncedShownAndHeard) {
    auto window = open(5);
    EXPECT_EQ(window->stopModel().rowCount(), 0);
    // One name a line: five lines pasted into the empty table add five stops, with ticket numbers
    // counted up to 5.
    window->pasteBlock(QStringLiteral("駅前\nみなと\n市役所\n図書館\n北団地\n"));
    ASSERT_EQ(window->stopModel().rowCount(), 5);
    EXPECT_EQ(window->undoStack().count(), 1); // one paste, one step to undo
    EXPECT_EQ(window->stopModel().stops()[4].ticketNo, 5);
    window->fillByRule(170, 20, false);
    // The rule gives 170 for one stop and 20 more for each further one. From ticket 1 to the fifth
    // stop is four stops, 170 + 3 × 20 = 230; from ticket 4 it is one stop, 170.
    EXPECT_EQ(window->stopModel().stops()[4].fares[0], 230);
    EXPECT_EQ(window->stopModel().stops()[4].fares[3], 170);

    ASSERT_TRUE(window->makeAnnouncementsFromStops());
    const std::vector<TapeLine>& lines = window->tapeModel().lines();
    // One line fewer than stops, since nothing is announced as next for the first stop.
    ASSERT_EQ(lines.size(), 4u);
    // Readings asked for the names with kanji alone; みなと is read as written.
    EXPECT_EQ(lines[0].announcement, QStringLiteral("このバスは、よみ3ゆきです。次は、みなとです。"));
    EXPECT_EQ(lines[1].announcement, QStringLiteral("次は、よみ3です。"));
    EXPECT_EQ(lines[3].announcement, QStringLiteral("次は、終点、よみ3です。"));
    // The last line alone is checked for sound flag 2; its text also says that the stop is the
    // terminus.
    EXPECT_EQ(lines[3].soundFlag, 2);
    EXPECT_EQ(lines[0].stepFlag, 1);

    window->stopView().setCurrentIndex(window->stopModel().index(2, 0));
    ASSERT_TRUE(window->previewCurrentStop());
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].routeNo, 5);
    // The preview counts rows from 1, so the table's row 2 arrives as 3.
    EXPECT_EQ(previews[0].row, 3);
    EXPECT_NE(previews[0].fareFolder, dir.path()); // a copy, nothing saved
    // The preview's fares are those in the table now, though none of them has been saved.
    EXPECT_EQ(rowsOf(previews[0].fareBytes), toFareRows(window->stopModel().stops()));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("5.hy3"))));

    window->playRow(1);
    EXPECT_EQ(spoken, QStringList{lines[1].announcement});
    const QModelIndex reading = window->tapeModel().index(1, TapeTableModel::ReadingColumn);
    // Read for its effect alone: showing the cell asks for the reading, settle() waits for it, and
    // the second read gets it.
    window->tapeModel().data(reading, Qt::DisplayRole);
    window->pronunciations().settle();
    EXPECT_EQ(window->tapeModel().data(reading, Qt::DisplayRole).toString(),
              QStringLiteral("〈") + lines[1].announcement + QStringLiteral("〉"));

    ASSERT_TRUE(window->save());
    // The first time route 5 is on disk, with the same rows the preview had.
    EXPECT_EQ(rowsOf(bytes(QStringLiteral("5.hy3"))), toFareRows(window->stopModel().stops()));
}

TEST_F(RouteEditorWindowTest, ProblemsAreListedBeforeSavingAndLeadToTheirCells) {
    const QByteArray before = bytes(QStringLiteral("1.hy3"));
    auto window = open(1);
    StopTableModel& model = window->stopModel();
    model.setData(model.index(3, StopTableModel::kNameColumn), QString());
    // The table takes a negative fare as typed; it is the check before saving that reports it.
    model.setData(model.index(6, StopTableModel::columnOfFare(2)), QStringLiteral("-5"));
    EXPECT_FALSE(window->save());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(bytes(QStringLiteral("1.hy3")), before);
    ASSERT_EQ(window->problems().size(), 2u);
    // Problems count from 0 and follow the rows, so 1 is the fare in row 6 and not the missing
    // name in row 3.
    window->goToProblem(1);
    EXPECT_EQ(window->stopView().currentIndex(), model.index(6, StopTableModel::columnOfFare(2)));
}

TEST_F(RouteEditorWindowTest, AnotherRoutesFilesAreReplacedOnlyWhenTheUserSaysSo) {
    const QByteArray two = bytes(QStringLiteral("2.hy3"));
    auto window = open(1);
    messages.answers = {MessageAnswer::No};
    // Route 2 already has files, so saving under its number asks first; No leaves them untouched.
    EXPECT_FALSE(window->saveAs(2));
    EXPECT_EQ(bytes(QStringLiteral("2.hy3")), two);
    messages.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(window->saveAs(2));
    EXPECT_EQ(bytes(QStringLiteral("2.hy3")), bytes(QStringLiteral("1.hy3")));
    EXPECT_EQ(bytes(QStringLiteral("2.hy3.bak")), two);
    // After saving as 2 the window goes on as route 2, so the next plain save goes there and not
    // to route 1.
    EXPECT_EQ(window->routeNo(), 2);
}

TEST_F(RouteEditorWindowTest, ABadImportLeavesTheTableAsItWas) {
    auto window = open(1);
    const std::vector<EditorStop> stops = window->stopModel().stops();
    QFile bad(path(QStringLiteral("bad.csv")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // An opening quote that is never closed, which both the fare and the tape import must refuse.
    bad.write("\"unterminated,1\r\n");
    bad.close();
    QSignalSpy finished(window.get(), &RouteEditorWindow::importFinished);
    // True means only that the import has begun. Whether it worked comes as the first argument of
    // importFinished.
    ASSERT_TRUE(window->importFareCsv(path(QStringLiteral("bad.csv"))));
    window->waitForImport();
    ASSERT_TRUE(window->importTapeCsv(path(QStringLiteral("bad.csv"))));
    window->waitForImport();
    ASSERT_EQ(finished.size(), 2);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_FALSE(finished[1][0].toBool());
    EXPECT_EQ(window->stopModel().stops(), stops);
    EXPECT_EQ(messages.shown.size(), 2u);
    // A refused import leaves no empty step to undo, either.
    EXPECT_FALSE(window->undoStack().canUndo());
}

// The import reads on a worker: the window answers meanwhile, a second import waits for the
// first, and once it is taken in the table is the file's, undoable as one step.
TEST_F(RouteEditorWindowTest, AnImportIsReadOffTheWindowsThreadAndTakenInWhole) {
    auto window = open(1);
    QFile csv(path(QStringLiteral("two.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("駅前,1\n本町,2,170\n");
    csv.close();
    const std::vector<EditorStop> before = window->stopModel().stops();
    QSignalSpy finished(window.get(), &RouteEditorWindow::importFinished);
    ASSERT_TRUE(window->importFareCsv(path(QStringLiteral("two.csv"))));
    EXPECT_TRUE(window->importing());
    // False means refused, not queued: finished counts just one import below.
    EXPECT_FALSE(window->importTapeCsv(path(QStringLiteral("two.csv")))); // one at a time
    window->waitForImport();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished[0][0].toBool());
    EXPECT_FALSE(window->importing());
    ASSERT_EQ(window->stopModel().stops().size(), 2u);
    EXPECT_EQ(window->stopModel().stops()[1].name, QStringLiteral("本町"));
    window->undoStack().undo();
    // One undo brings back all the old stops, so the import was not recorded stop by stop.
    EXPECT_EQ(window->stopModel().stops(), before);
}

TEST_F(RouteEditorWindowTest, ClosingWithChangesAsks) {
    auto window = open(1);
    window->show();
    window->stopModel().insertStop(0);
    messages.answers = {MessageAnswer::Cancel};
    // Cancel makes close() return false and the window stays, which is why it can be closed again
    // below.
    EXPECT_FALSE(window->close());
    messages.answers = {MessageAnswer::No};
    EXPECT_TRUE(window->close());
    // Each attempt to close asked anew; the first answer was not remembered.
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(RouteEditorWindowTest, EveryControlHasAnAccessibleName) {
    auto window = open(1);
    window->show();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Widgets that are hidden or cannot take the focus are left out, as the keyboard does not
        // reach them.
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractItemView*>(widget)) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
        }
    }
}

} // namespace

// Where the route came from shows at the window's foot and, whole, in its help menu's box; the
// credits name the voice's licence.
TEST_F(RouteEditorWindowTest, TheRoutesSourceAndTheCreditsAreShown) {
    RouteSource source;
    source.origin = RouteSource::Origin::Gtfs;
    source.publisher = QStringLiteral("港町バス");
    source.licence = QStringLiteral("CC BY 4.0");
    source.imported = QDate(2026, 12, 24);
    // Written before the window opens, so that the source is there when the route is read.
    QFile file(RouteSource::pathFor(dir.path(), QStringLiteral("1")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(source.toJson()) > 0);
    file.close();
    auto window = open(1);
    const auto* line = window->findChild<QLabel*>(QStringLiteral("sourceLine"));
    ASSERT_NE(line, nullptr);
    // The line at the foot gives publisher and licence only; origin and import date are left to
    // the box.
    EXPECT_EQ(line->text(), QStringLiteral("出所：港町バス · CC BY 4.0"));
    window->showRouteSource();
    EXPECT_EQ(messages.lastText(), QStringLiteral("系統 1\n出所: GTFS-JP から取り込み\n発行者: 港町バス\n"
                                                  "ライセンス: CC BY 4.0\n取り込み日: 2026-12-24"));
    // Route 2 has no source file, which is shown as not recorded and not as an error.
    EXPECT_EQ(open(2)->sourceLine(), QStringLiteral("出所：記録なし"));
    window->showCredits();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("nitech_jp_atr503_m001")))
        << messages.lastText().toStdString();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("CC-BY-3.0")));
}
