/*
 * Drives the GTFS import dialog through its own widgets, with fakes answering its questions and
 * file choosers, and checks the files, lists and texts that result. The usual path is to load a
 * feed, wait for the worker, pick a route and then a pattern, import, and wait again. Answers have
 * to be queued before the click that leads to the question. The first group of tests builds the
 * dialog directly and records the routes it hands back. The later ones open it from the options
 * page of a whole application, and the last two through the separately loaded module.
 */
#include "gtfsui/GtfsImportDialog.h"
#include "ControlPanelControls.h"
#include "FakeApplication.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FeedFixtures.h"
#include "Fixtures.h"
#include "QtPrinters.h"
#include "ZipFixtures.h"
#include "app/LateGtfsImport.h"
#include "core/FareFile.h"
#include "core/RouteSource.h"
#include "platform/LateModule.h"
#include "platform/SettingsLocation.h"
#include "settings/FolderPage.h"
#include "settings/frmOption.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The trip behind sample route 3, which runs 24 stops from 東室蘭駅東口 to 地球岬団地. Its output can be
// compared byte for byte with the sample files.
const QString kRoute3Trip = QStringLiteral("109000_weekday_1");

// A file that cannot be opened reads as empty, so an output that was never written differs from a
// sample with content and fails the comparison instead of stopping the test.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Waits for the worker to end, as the user waits for the bar.
[[nodiscard]] ::testing::AssertionResult waitForWork(GtfsImportDialog& dialog) {
    // The spy sees only signals sent after it is made. Call this straight after the click that
    // starts the work, before events are processed, or the end of the work may be missed and the
    // wait runs out.
    QSignalSpy finished(&dialog, &GtfsImportDialog::workFinished);
    if (!finished.wait(30000))
        return ::testing::AssertionFailure() << "the work did not end";
    // isVisibleTo asks whether the bar would show if the dialog were shown. The tests that build
    // the dialog themselves do not show it, so isVisible would be false whatever the bar's state.
    if (dialog.busy() || dialog.progress->isVisibleTo(&dialog))
        return ::testing::AssertionFailure() << "the dialog still shows work under way";
    return ::testing::AssertionSuccess();
}

// Picks the route and the pattern of the trip, as the user does in the two lists.
[[nodiscard]] ::testing::AssertionResult pick(GtfsImportDialog& dialog, const QString& routeId,
                                              const QString& tripId) {
    // findData looks for the route id kept with each entry, not for the text shown, and gives -1
    // when the id is absent, also when a search has narrowed the list.
    const int route = dialog.routeList->findData(routeId);
    if (route < 0)
        return ::testing::AssertionFailure() << "no route " << routeId.toStdString();
    // The route is set before the patterns are searched, because the pattern list shows the
    // patterns of the current route.
    dialog.routeList->setCurrentIndex(route);
    // The trip id is kept under Qt::UserRole in column 0 of the pattern's row. Only top-level rows
    // are compared; the single departures below them are chosen directly by the test that needs
    // them.
    for (int i = 0; i < dialog.patternList->topLevelItemCount(); ++i)
        if (dialog.patternList->topLevelItem(i)->data(0, Qt::UserRole).toString() == tripId)
            dialog.patternList->setCurrentItem(dialog.patternList->topLevelItem(i));
    if (!dialog.patternList->currentItem())
        return ::testing::AssertionFailure() << "no pattern of trip " << tripId.toStdString();
    return ::testing::AssertionSuccess();
}

// The sample route 3 is this trip: the dialog must write its three files again.
void expectRouteThree(const QString& fares, const QString& tapes, int number) {
    // The number changes the file names only. With 7, the files 7.hy3 and 7times.csv are read from
    // the fare folder and 7tp.csv from the broadcast folder, and all three must equal those of
    // sample 3.
    const QString n = QString::number(number);
    EXPECT_EQ(bytesOf(QDir(fares).filePath(n + QStringLiteral(".hy3"))),
              bytesOf(QStringLiteral(SAMPLES_DIR "/3.hy3")));
    EXPECT_EQ(bytesOf(QDir(tapes).filePath(n + QStringLiteral("tp.csv"))),
              bytesOf(QStringLiteral(SAMPLES_DIR "/3tp.csv")));
    EXPECT_EQ(bytesOf(QDir(fares).filePath(n + QStringLiteral("times.csv"))),
              bytesOf(QStringLiteral(SAMPLES_DIR "/3times.csv")));
}

// Gives each test its own temporary folder, a zipped feed and fakes for messages and file
// choosers. A dialog made here reports to routesSet through a callback that holds this fixture, so
// it has to be gone before the fixture is.
class ImportDialogTest : public ::testing::Test {
protected:
    // Declared first because the paths below are built from it while the members are initialised
    // in order. Its destructor removes the folder with all that the test wrote.
    QTemporaryDir work;
    QString fares = work.filePath(QStringLiteral("fares"));
    QString tapes = work.filePath(QStringLiteral("broadcast"));
    QString zip = work.filePath(QStringLiteral("donanbus.zip"));
    FakeMessageBox messages;
    FakeCompanion companion;
    // The numbers that the dialog asked to have set, in order. Empty means that no route was set.
    std::vector<int> routesSet;

    void SetUp() override {
        // Only the fare folder is made. The broadcast folder does not exist yet, so an import that
        // writes there has to create it.
        QDir().mkpath(fares);
        // The feed's files lie in a folder inside the zip, not at its root, so loading this zip
        // also shows that the reader finds them one level down.
        writeZip(zip, membersOf(fixtureFeed(kDonan), QStringLiteral("DonanbusGTFS")));
    }
    // The folders are taken from the members at the time of the call, so a test that wants others
    // changes fares or tapes first.
    std::unique_ptr<GtfsImportDialog> makeDialog() {
        return std::make_unique<GtfsImportDialog>(messages, companion, fares, tapes,
                                                  [this](int n) { routesSet.push_back(n); });
    }
};

} // namespace

TEST_F(ImportDialogTest, ImportsATripOfAZipAndOffersToSetIt) {
    // Numbers 1 and 7 are taken with a gap between them: the proposal must be 2, the first gap,
    // not 8, the number after the highest.
    writeFile(QDir(fares).filePath(QStringLiteral("1.hy3")), "taken");
    writeFile(QDir(fares).filePath(QStringLiteral("7.hy3")), "old");
    auto dialog = makeDialog();
    EXPECT_EQ(dialog->routeNo->value(), 2); // the first number without a fare file
    companion.fileAnswer = zip;
    dialog->chooseZip->click();
    ASSERT_EQ(companion.fileCalls.size(), 1u);
    EXPECT_TRUE(companion.fileCalls.front().filter.contains(QStringLiteral("*.zip")));
    // No event has been processed since the click, so the worker's end cannot have reached the
    // dialog yet, however fast it was. These checks of the busy state do not depend on timing.
    EXPECT_TRUE(dialog->busy());
    EXPECT_FALSE(dialog->importButton->isEnabled());
    EXPECT_FALSE(dialog->loadFeed->isEnabled());
    EXPECT_TRUE(dialog->cancelWork->isVisibleTo(dialog.get()));
    ASSERT_TRUE(waitForWork(*dialog));
    EXPECT_EQ(dialog->feedPath->text(), zip);
    EXPECT_EQ(dialog->routeList->count(), 5);

    ASSERT_TRUE(pick(*dialog, QStringLiteral("109000"), kRoute3Trip));
    const QTreeWidgetItem* pattern = dialog->patternList->currentItem();
    // Column 1 is the number of stops, columns 2 and 3 are the first and the last stop.
    EXPECT_EQ(pattern->text(1), QStringLiteral("24"));
    EXPECT_EQ(pattern->text(2), QStringLiteral("東室蘭駅東口"));
    EXPECT_EQ(pattern->text(3), QStringLiteral("地球岬団地"));
    dialog->routeNo->setValue(7);
    // The answers are used in the order of the questions. The first question comes only because
    // 7.hy3 exists; for a free number the list would start with the answer about setting the
    // route.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes}; // replace 7.hy3, set the route
    dialog->importButton->click();
    ASSERT_TRUE(waitForWork(*dialog));

    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("系統 7 の運賃データ")))
        << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.endsWith(QStringLiteral("置き換えますか？")));
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(messages.shown[1].text.startsWith(
        QStringLiteral("系統 7 を取り込みました。今すぐこの系統を設定しますか？")));
    expectRouteThree(fares, tapes, 7);
    EXPECT_EQ(dialog->faultList->count(), 0);
    // Exactly one call, with the number chosen by hand and not the 2 proposed at the start.
    EXPECT_EQ(routesSet, std::vector<int>{7});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// Declined at once, the written route can still be set, opened in the editor or shown in the
// list; each closes the dialog and names the route that the import numbered itself.
TEST_F(ImportDialogTest, AfterTheImportTheRouteCanBeSetEditedOrListed) {
    writeFile(QDir(fares).filePath(QStringLiteral("1.hy3")), "taken");
    // One round for each follow-up button: 0 sets, 1 edits, 2 lists. A fresh dialog is needed each
    // time, because pressing a button closes it.
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        // The round before left its own 2.hy3. Without removing it the next free number would be 3
        // and the texts below would not match.
        QFile::remove(QDir(fares).filePath(QStringLiteral("2.hy3")));
        routesSet.clear();
        // Declared before the dialog, so they are destroyed after it: the callbacks hold
        // references to both.
        std::vector<int> edited;
        std::vector<int> listed;
        auto dialog = makeDialog();
        dialog->setFollowUps([&](int n) { edited.push_back(n); }, [&](int n) { listed.push_back(n); });
        for (QPushButton* b : {dialog->setWritten, dialog->editWritten, dialog->listWritten})
            EXPECT_FALSE(b->isVisibleTo(dialog.get()));
        companion.folderAnswer = fixtureFeed(kDonan);
        dialog->chooseFolder->click();
        ASSERT_TRUE(waitForWork(*dialog));
        ASSERT_TRUE(pick(*dialog, QStringLiteral("109000"), kRoute3Trip));
        // One answer is enough, since number 2 is free and no question about replacing comes
        // first.
        messages.answers = {MessageAnswer::No}; // not set at once
        dialog->importButton->click();
        ASSERT_TRUE(waitForWork(*dialog));
        EXPECT_TRUE(dialog->status->text().startsWith(
            QStringLiteral("空いている最初の番号、系統 2 に書き出しました")))
            << dialog->status->text().toStdString();
        // Rejected is also the result of a dialog that has not been closed, so this says that
        // declining did not accept it. The buttons are then pressed on the same dialog.
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        QPushButton* buttons[] = {dialog->setWritten, dialog->editWritten, dialog->listWritten};
        for (QPushButton* b : buttons)
            EXPECT_TRUE(b->isVisibleTo(dialog.get()));
        EXPECT_EQ(dialog->editWritten->accessibleName(), QStringLiteral("系統 2 を編集で開く"));
        buttons[which]->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // In the same order as the buttons, so that index i stands for the same action in both.
        // Only the list at the pressed index may hold the 2; the other two must stay empty.
        const std::vector<int>* got[] = {&routesSet, &edited, &listed};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(*got[i], i == which ? std::vector<int>{2} : std::vector<int>{}) << i;
    }
}

TEST_F(ImportDialogTest, LeavesAnExistingFareFileWhenTheUserSaysNo) {
    writeFile(QDir(fares).filePath(QStringLiteral("3.hy3")), "old");
    auto dialog = makeDialog();
    companion.folderAnswer = fixtureFeed(kDonan);
    dialog->chooseFolder->click();
    ASSERT_TRUE(waitForWork(*dialog));
    ASSERT_TRUE(pick(*dialog, QStringLiteral("109000"), kRoute3Trip));
    dialog->routeNo->setValue(3);
    messages.answers = {MessageAnswer::No};
    dialog->importButton->click();
    ASSERT_TRUE(waitForWork(*dialog));
    // One question only: after the refusal there is no written route to offer. The refusal covers
    // the whole route, so the tape file is not written either, although nothing of that name was
    // there to replace.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(bytesOf(QDir(fares).filePath(QStringLiteral("3.hy3"))), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(QDir(tapes).filePath(QStringLiteral("3tp.csv"))));
    EXPECT_TRUE(routesSet.empty());
}

// Every pattern names where it goes, the last stop where the feed gives no headsign; a search by a
// stop's or a route's name narrows the routes.
TEST_F(ImportDialogTest, NamesEveryPatternsDestinationAndFindsRoutesByStopOrName) {
    auto dialog = makeDialog();
    dialog->feedPath->setText(zip);
    dialog->loadFeed->click();
    ASSERT_TRUE(waitForWork(*dialog));
    ASSERT_EQ(dialog->routeList->count(), 5);
    ASSERT_TRUE(pick(*dialog, QStringLiteral("109000"), kRoute3Trip));
    EXPECT_EQ(dialog->patternList->currentItem()->text(0), QStringLiteral("地球岬団地"));

    struct Case {
        QString search;
        int routes;
    };
    // The number in full-width digits must find route 109000, so the search treats both widths
    // alike. The stop 東町ターミナル lies on four of the five routes, and the empty search at the end
    // brings all five back.
    for (const Case& c : {Case{QStringLiteral("地球岬"), 1}, Case{QStringLiteral("１０９０００"), 1},
                          Case{QStringLiteral("東町ターミナル"), 4}, Case{QStringLiteral("どこにもない"), 0},
                          Case{QString(), 5}}) {
        dialog->routeSearch->setText(c.search);
        EXPECT_EQ(dialog->routeList->count(), c.routes) << c.search.toStdString();
        // With no route left, the patterns of the route chosen before must go too, or the import
        // button would still act on a route that is no longer listed.
        if (c.routes == 0) {
            EXPECT_EQ(dialog->patternList->topLevelItemCount(), 0);
            EXPECT_FALSE(dialog->importButton->isEnabled());
            EXPECT_TRUE(dialog->status->text().contains(c.search));
        }
    }
    dialog->routeSearch->setText(QStringLiteral("地球岬"));
    // The route that is left becomes the current one without a click, so its patterns can be
    // picked at once.
    EXPECT_EQ(dialog->routeList->currentData().toString(), QStringLiteral("109000"));
    EXPECT_EQ(dialog->routeSearch->accessibleName(), QStringLiteral("路線の検索"));
}

// Faults are listed as the route tool lists them; "それでも書き出す" writes the same import.
TEST_F(ImportDialogTest, ListsTheFaultsAndWritesOnlyWhenAsked) {
    auto dialog = makeDialog();
    dialog->feedPath->setText(zip);
    dialog->loadFeed->click();
    ASSERT_TRUE(waitForWork(*dialog));
    ASSERT_TRUE(pick(*dialog, QStringLiteral("131700"), QStringLiteral("131700_weekday_1")));
    dialog->importButton->click();
    ASSERT_TRUE(waitForWork(*dialog));
    // The route lacks 60 fares in all: the first 20 pairs have a line each and the summary line
    // counts the remaining 40, which makes 21 rows.
    EXPECT_EQ(dialog->faultList->count(), 21); // 20 pairs, and one line for the other 40
    // In Japanese, the feed reader's own words in the tool tip.
    EXPECT_TRUE(
        dialog->faultList->item(0)->text().startsWith(QStringLiteral("fare_rules.txt：路線「131700」の")))
        << dialog->faultList->item(0)->text().toStdString();
    EXPECT_TRUE(dialog->faultList->item(0)->toolTip().startsWith(
        QStringLiteral("fare_rules.txt: no fare for route")));
    EXPECT_EQ(dialog->status->accessibleName(), dialog->status->text());
    // Faults stop the import before any question is asked and before any file is written. The user
    // decides by the button instead.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(QDir(fares).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(dialog->writeAnyway->isEnabled());

    // Another number is another choice: it needs its own import.
    dialog->routeNo->setValue(2);
    // The pending import belongs to the number it was made for. Going to 2 disables the button,
    // and going back to 1 enables it again without another import.
    EXPECT_FALSE(dialog->writeAnyway->isEnabled());
    dialog->routeNo->setValue(1);
    ASSERT_TRUE(dialog->writeAnyway->isEnabled());
    messages.answers = {MessageAnswer::No}; // not set at once
    // There is no wait here: the files are checked right after the click, so the write has to be
    // finished before the click returns.
    dialog->writeAnyway->click();
    // entryList sorts by name, which fixes the order of the three. The tape file is looked for in
    // its own folder below.
    EXPECT_EQ(
        QDir(fares).entryList(QDir::Files),
        (QStringList{QStringLiteral("1.hy3"), QStringLiteral("1source.json"), QStringLiteral("1times.csv")}));
    // Where it came from, with the route's name, beside the route's files.
    const auto source = RouteSource::read(fares, QStringLiteral("1"));
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(source->origin, RouteSource::Origin::Gtfs);
    EXPECT_EQ(source->feed, QFileInfo(zip).fileName());
    EXPECT_EQ(source->licence, QStringLiteral("CC BY-SA 3.0")); // the feed's own LICENSE.md says so
    EXPECT_TRUE(QFile::exists(QDir(tapes).filePath(QStringLiteral("1tp.csv"))));
    // The import is used up once it is written, so a second press cannot write it again.
    EXPECT_FALSE(dialog->writeAnyway->isEnabled());
    EXPECT_TRUE(routesSet.empty());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

// A feed without fare files: a note at the top from the listing on, one question, fares 0.
TEST_F(ImportDialogTest, ImportsAFeedWithoutFaresAfterOneQuestion) {
    TestFeed feed(kDonan, {});
    QFile::remove(QDir(feed.path()).filePath(QStringLiteral("fare_attributes.txt")));
    QFile::remove(QDir(feed.path()).filePath(QStringLiteral("fare_rules.txt")));
    auto dialog = makeDialog();
    // Hidden until a feed has been read, because before that nothing is known about its fares.
    EXPECT_FALSE(dialog->fareNote->isVisibleTo(dialog.get()));
    dialog->feedPath->setText(feed.path());
    dialog->loadFeed->click();
    ASSERT_TRUE(waitForWork(*dialog));
    EXPECT_TRUE(dialog->fareNote->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->fareNote->text(),
              QStringLiteral("この GTFS には運賃がありません。運賃 0 で取り込めます"));
    EXPECT_EQ(dialog->fareNote->accessibleName(), dialog->fareNote->text());
    ASSERT_TRUE(pick(*dialog, QStringLiteral("109000"), kRoute3Trip));
    dialog->routeNo->setValue(4);
    // The first answer accepts fares of 0, the second declines to set the route. Number 4 is free,
    // so no question about replacing comes between them.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::No}; // fares 0, not set at once
    dialog->importButton->click();
    ASSERT_TRUE(waitForWork(*dialog));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("この GTFS には運賃がありません。運賃 0 で取り込みますか？"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
    const auto parsed = FareFile::parse(bytesOf(QDir(fares).filePath(QStringLiteral("4.hy3"))), 1);
    ASSERT_EQ(parsed.status, FareFile::ParseStatus::Ok);
    // One row for each of the trip's 24 stops: the missing fares must not cost the route its
    // stops.
    ASSERT_EQ(parsed.rows.size(), 24u);
    for (const FareRow& row : parsed.rows)
        EXPECT_TRUE(std::all_of(row.Fare.begin(), row.Fare.end(), [](int fare) { return fare == 0; }));
    // The accepted lack of fares is still listed after the import, as a remark and not as a reason
    // to hold the files back.
    EXPECT_EQ(
        dialog->faultList->item(0)->text(),
        QStringLiteral(
            "fare_attributes.txt, fare_rules.txt：運賃のデータがありません。運賃はすべて 0 になります"));
    EXPECT_EQ(dialog->status->accessibleName(), dialog->status->text());
}

// The 9:50 trip, picked under its pattern, gives its own times to the timetable run.
TEST_F(ImportDialogTest, ListsThePatternsDeparturesAndWritesTheChosenOnesTimes) {
    TestFeed feed(departuresFeed());
    auto dialog = makeDialog();
    dialog->feedPath->setText(feed.path());
    dialog->loadFeed->click();
    ASSERT_TRUE(waitForWork(*dialog));
    ASSERT_EQ(dialog->patternList->topLevelItemCount(), 1);
    QTreeWidgetItem* pattern = dialog->patternList->topLevelItem(0);
    // The departures are ordered by time, not by trip id: T2 at 9:50 comes before T1 at 10:05, and
    // T3, which has no time, comes last.
    ASSERT_EQ(pattern->childCount(), 3);
    EXPECT_EQ(pattern->child(0)->text(0), QStringLiteral("9:50 発（T2）"));
    EXPECT_EQ(pattern->child(1)->text(0), QStringLiteral("10:05 発（T1）"));
    EXPECT_EQ(pattern->child(2)->text(0), QStringLiteral("時刻なし（T3）"));
    // A departure below the pattern is made current, not the pattern itself, so the import must
    // take the times of that very trip.
    dialog->patternList->setCurrentItem(pattern->child(0));
    dialog->routeNo->setValue(8);
    messages.answers = {MessageAnswer::No}; // not set at once
    dialog->importButton->click();
    ASSERT_TRUE(waitForWork(*dialog));
    // Times count from the trip's first stop, so the first is 0 whatever the hour of departure. T2
    // gives 0, 120, 300 and T1 below gives 0, 300, 600 for the same three stops.
    EXPECT_EQ(bytesOf(QDir(fares).filePath(QStringLiteral("8times.csv"))), QByteArray("0\r\n120\r\n300\r\n"));

    // The item was fetched before the first import and is used again here, so an import has to
    // leave the rows of the list in place.
    dialog->patternList->setCurrentItem(pattern->child(1));
    messages.answers = {MessageAnswer::Yes, MessageAnswer::No}; // replace 8.hy3, not set at once
    dialog->importButton->click();
    ASSERT_TRUE(waitForWork(*dialog));
    EXPECT_EQ(bytesOf(QDir(fares).filePath(QStringLiteral("8times.csv"))), QByteArray("0\r\n300\r\n600\r\n"));
}

TEST_F(ImportDialogTest, SaysWhyAFeedCannotBeReadAndNamesPolesWhenAsked) {
    auto dialog = makeDialog();
    // The bytes are read before the file is opened for writing, as arguments are evaluated before
    // the call. A zip keeps its central directory at the end, so the first 300 bytes alone cannot
    // be opened as an archive.
    writeFile(zip, bytesOf(zip).first(300));
    dialog->feedPath->setText(zip);
    dialog->loadFeed->click();
    ASSERT_TRUE(waitForWork(*dialog));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("読める zip ファイルではありません")))
        << messages.shown[0].text.toStdString();
    EXPECT_EQ(dialog->routeList->count(), 0);
    EXPECT_FALSE(dialog->importButton->isEnabled());

    // The same dialog goes on after the failure, so the failed load must leave it ready for
    // another feed.
    dialog->feedPath->setText(fixtureFeed(kMlit));
    dialog->loadFeed->click();
    ASSERT_TRUE(waitForWork(*dialog));
    ASSERT_TRUE(pick(*dialog, QStringLiteral("21000-0"), kMlitLoop));
    EXPECT_EQ(dialog->patternList->currentItem()->text(0), QStringLiteral("末吉橋矢向循環"));
    EXPECT_EQ(dialog->patternList->currentItem()->text(2), QStringLiteral("川崎駅西口"));
    // Ticking the box changes the stop names in the rows. The chosen pattern has to stay current
    // while that happens, or an import would have nothing to work on; the null check stops the
    // test before the row is read.
    dialog->poleNames->setChecked(true);
    ASSERT_NE(dialog->patternList->currentItem(), nullptr);
    EXPECT_EQ(dialog->patternList->currentItem()->text(2), QStringLiteral("川崎駅西口59番のりば"));
}

// The dialog names the folder it writes to before anything is written.
TEST_F(ImportDialogTest, ShowsTheFoldersItWritesTo) {
    auto dialog = makeDialog();
    EXPECT_EQ(dialog->targetFolder->text(),
              QStringLiteral("書き出し先：運賃データ ") + QDir::toNativeSeparators(fares) +
                  QStringLiteral("、放送用データ ") + QDir::toNativeSeparators(tapes));
    EXPECT_FALSE(dialog->targetFolder->accessibleName().isEmpty());
    // With one folder for both kinds of data the path is shown once, without the two labels.
    tapes = fares;
    EXPECT_EQ(makeDialog()->targetFolder->text(),
              QStringLiteral("書き出し先：") + QDir::toNativeSeparators(fares));
}

// A folder that may not be written is named as such, with where to choose another.
TEST_F(ImportDialogTest, AReadOnlyFolderSaysSoAndPointsToTheOptions) {
    tapes = fares;
    // The execute right stays because a folder cannot be entered without it. Only writing is taken
    // away, so the dialog can still look for existing fare files.
    ASSERT_TRUE(QFile::setPermissions(fares, QFile::ReadOwner | QFile::ExeOwner));
    // Runs on every way out, also after a failed assertion or the skip below. Without the write
    // right the temporary folder could not be cleared of anything inside this one.
    const auto restore = qScopeGuard(
        [&] { QFile::setPermissions(fares, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    // Some users, such as root, may write whatever the permission bits say. The refusal cannot be
    // brought about for them, so the test is skipped rather than failed.
    if (QFileInfo(fares).isWritable())
        GTEST_SKIP() << "this user may write into a read-only folder";
    auto dialog = makeDialog();
    companion.fileAnswer = zip;
    dialog->chooseZip->click();
    ASSERT_TRUE(waitForWork(*dialog));
    ASSERT_TRUE(pick(*dialog, QStringLiteral("109000"), kRoute3Trip));
    dialog->importButton->click();
    ASSERT_TRUE(waitForWork(*dialog));
    // The one message is the error: with nothing written, there is no offer to set the route.
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString text = messages.shown.front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("フォルダー %1 は読み取り専用のため書き込めません。")
                                  .arg(QDir::toNativeSeparators(fares))))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(
        QStringLiteral("設定... の「運賃データと放送用データ」で書き込めるフォルダーを選んでください。")));
    EXPECT_TRUE(dialog->status->text().contains(QStringLiteral("読み取り専用")));
    EXPECT_TRUE(routesSet.empty());
}

// Closing while the worker reads stops it and returns at once; the worker ends by itself.
TEST_F(ImportDialogTest, ClosesWhileItLoads) {
    auto dialog = makeDialog();
    dialog->feedPath->setText(zip);
    dialog->loadFeed->click();
    EXPECT_TRUE(dialog->busy());
    dialog->closeButton->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The dialog is destroyed while the worker may still be running, so the worker must not depend
    // on the dialog being alive when it ends.
    dialog.reset();
    EXPECT_TRUE(messages.shown.empty());
}

// 中止 frees the dialog at once, whatever the worker is doing; what it still reports is dropped.
TEST_F(ImportDialogTest, CancelReturnsAtOnce) {
    auto dialog = makeDialog();
    dialog->feedPath->setText(zip);
    dialog->loadFeed->click();
    ASSERT_TRUE(dialog->busy());
    // Made before the click, because cancelling sends the signal within the click itself. The
    // count is already 1 before any event has been processed.
    QSignalSpy finished(dialog.get(), &GtfsImportDialog::workFinished);
    dialog->cancelWork->click();
    EXPECT_FALSE(dialog->busy());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(dialog->status->text(), QStringLiteral("読み込みを中止しました。"));
    EXPECT_TRUE(dialog->loadFeed->isEnabled());
    // The order matters: once the pool is idle, whatever the worker had to report has been posted,
    // and processEvents then delivers it. The other way round, a late report could arrive after
    // the checks.
    QThreadPool::globalInstance()->waitForDone(); // the worker's late end changes nothing
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(dialog->routeList->count(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// From the options dialog's button to the route on the panel, through the application's route entry.
class ImportFromOptions : public FakeApplicationTest {
protected:
    void SetUp() override {
        // Puts the dialog linked into this test in the place of the module's. Only the action that
        // sets a route is passed on; the follow-ups for editing and listing are not connected.
        app.setGtfsImportDialogs([](MessageBox& messages, Companion& companion, const QString& fareFolder,
                                    const QString& tapeFolder, ImportedRouteActions actions,
                                    QWidget* parent) -> std::unique_ptr<QDialog> {
            return std::make_unique<GtfsImportDialog>(messages, companion, fareFolder, tapeFolder,
                                                      std::move(actions.setRoute), parent);
        });
    }
};

TEST_F(ImportFromOptions, SetsTheImportedRouteOnThePanel) {
    QTemporaryDir work;
    const QString zip = work.filePath(QStringLiteral("feed.zip"));
    // Here the files lie at the root of the zip, the other layout that the reader has to accept.
    writeZip(zip, membersOf(fixtureFeed(kDonan)));
    app.start();
    app.options().folderPage().Text2[0]->setText(work.filePath(QStringLiteral("fares")));
    app.options().folderPage().Text2[1]->setText(QString()); // the working folder
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    // An empty tape folder means the current folder, so the test moves to one of its own to see
    // where 12tp.csv lands.
    QDir::setCurrent(working.path());
    companion.fileAnswer = zip;
    fake.messages.answers = {MessageAnswer::Yes};
    bool driven = false;
    // Stands in for showing a dialog: it gets the dialog, works its widgets and returns the result
    // that the caller would have received. Dialogs of other types are simply accepted with 1.
    fake.dialogs.answer = [&](QDialog& shown) {
        auto* dialog = qobject_cast<GtfsImportDialog*>(&shown);
        if (!dialog)
            return 1;
        dialog->chooseZip->click();
        // The outcome is kept in a flag because ASSERT macros return without a value and cannot be
        // used in a lambda that returns an int. The && stops at the first step that fails.
        driven = waitForWork(*dialog) && pick(*dialog, QStringLiteral("109000"), kRoute3Trip);
        if (!driven)
            return 0;
        dialog->routeNo->setValue(12);
        dialog->importButton->click();
        driven = waitForWork(*dialog);
        return dialog->result();
    };
    app.options().folderPage().cmdGtfsImport->click();
    // Restored before the first assertion that can end the test, so that later tests do not run in
    // a folder that is about to be removed.
    QDir::setCurrent(before);
    ASSERT_TRUE(driven);
    expectRouteThree(work.filePath(QStringLiteral("fares")), working.path(), 12);
    EXPECT_EQ(app.route().RouteFileNo, QStringLiteral("12"));
    EXPECT_EQ(app.route().SectionNo, 1);
    // Rows count from 1, so 1 and 24 are the two ends of the trip. Both names show that the whole
    // table was loaded, not just the route number set.
    EXPECT_EQ(app.dataIo().fareTable().row(1).StopName, QStringLiteral("東室蘭駅東口"));
    EXPECT_EQ(app.dataIo().fareTable().row(24).StopName, QStringLiteral("地球岬団地"));
}

// An installed start works in the user's routes folder, with the fare folders empty as they start:
// the sample routes are there at once, the dialog shows that folder and writes there, and the next
// start sets the imported route from it.
TEST_F(ImportFromOptions, AnInstalledStartImportsIntoTheUsersRoutesFolder) {
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("prefix/bin"));
    const QString samples = root.filePath(QStringLiteral("prefix/share/mz70/samples"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(samples));
    // A single sample is enough to show that samples are copied, and it takes number 1, which
    // makes 2 the number proposed below.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(SAMPLES_DIR "/1.hy3"), QDir(samples).filePath(QStringLiteral("1.hy3"))));
    const QString zip = root.filePath(QStringLiteral("donanbus.zip"));
    writeZip(zip, membersOf(fixtureFeed(kDonan)));
    const QString before = QDir::currentPath();
    // Declared after root, so it runs first and the process has left the temporary folder before
    // that is deleted.
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    const QString routes = SettingsLocation::enterRoutesFolder(
        bin, root.filePath(QStringLiteral("home/.local/share/mz70/MZ70")));
    ASSERT_EQ(routes, root.filePath(QStringLiteral("home/.local/share/mz70/MZ70/routes")));
    EXPECT_TRUE(QFileInfo::exists(QDir(routes).filePath(QStringLiteral("1.hy3"))));

    app.start();
    companion.fileAnswer = zip;
    fake.messages.answers = {MessageAnswer::No}; // not set now
    QString shownFolder;
    fake.dialogs.answer = [&](QDialog& shown) {
        auto* dialog = qobject_cast<GtfsImportDialog*>(&shown);
        if (!dialog)
            return 1;
        shownFolder = dialog->targetFolder->text();
        dialog->chooseZip->click();
        if (!waitForWork(*dialog) || !pick(*dialog, QStringLiteral("109000"), kRoute3Trip))
            return 0;
        EXPECT_EQ(dialog->routeNo->value(), 2); // route 1 is the sample's
        dialog->importButton->click();
        // EXPECT_TRUE records a failure and goes on, so the lambda still returns a result to the
        // caller.
        EXPECT_TRUE(waitForWork(*dialog));
        return dialog->result();
    };
    app.options().folderPage().cmdGtfsImport->click();
    // The form with one path shows that fares and tapes both go to the routes folder when neither
    // has been set.
    EXPECT_EQ(shownFolder, QStringLiteral("書き出し先：") + QDir::toNativeSeparators(routes));
    expectRouteThree(routes, routes, 2);

    // The next start: 系統 2 区間 1 リセット finds it.
    Application next{fake.platform, companion, sound, speech};
    next.start();
    // The digits are pressed by their own index, while 10 and 11 are the keys that announce a
    // route and a section. The reset key afterwards makes the entry take effect.
    for (const int key : {10, 2, 11, 1})
        QTest::mouseClick(controls(next.controlPanel()).CommandButton1[static_cast<std::size_t>(key)],
                          Qt::LeftButton);
    QTest::mouseClick(controls(next.controlPanel()).Command1[1], Qt::LeftButton);
    EXPECT_EQ(next.route().RouteFileNo, QStringLiteral("2"));
    EXPECT_EQ(next.dataIo().StopCount(), 24);
    EXPECT_EQ(next.dataIo().fareTable().row(1).StopName, QStringLiteral("東室蘭駅東口"));
}

// The program opens the dialog from its GTFS-JP module; without the module it says so and opens
// nothing.
class ImportModule : public FakeApplicationTest {};

TEST_F(ImportModule, OpensTheDialogFromTheModule) {
    LateModule module(QStringLiteral(GTFS_MODULE_FILE));
    app.setGtfsImportDialogs(gtfsImportFrom(module));
    app.start();
    QString shownClass;
    // Only the class name is taken, from the meta-object, so the test does not depend on a cast
    // between the module's class and its own. Returning 0 rejects the dialog, and nothing is
    // imported.
    fake.dialogs.answer = [&](QDialog& shown) {
        shownClass = QString::fromLatin1(shown.metaObject()->className());
        return 0;
    };
    app.options().folderPage().cmdGtfsImport->click();
    EXPECT_EQ(shownClass, QStringLiteral("GtfsImportDialog"));
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(ImportModule, WithoutTheModuleSaysSoAndOpensNothing) {
    // The path cannot be loaded, yet making the module object and the factory must still work: the
    // failure shows only when the button is pressed.
    LateModule module(QStringLiteral("/nonexistent/libmz70-gtfs.so"));
    app.setGtfsImportDialogs(gtfsImportFrom(module));
    app.start();
    int opened = 0;
    fake.dialogs.answer = [&](QDialog&) {
        ++opened;
        return 0;
    };
    app.options().folderPage().cmdGtfsImport->click();
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // Only the beginning is compared. What follows the opening bracket is left free, as a loader's
    // reason differs from system to system.
    EXPECT_TRUE(
        fake.messages.shown.front().text.startsWith(QStringLiteral("GTFS-JP からの取り込みを開けません（")));
}
