/*
 * Checks the route list at three levels, on copies of the sample routes in temporary folders, so
 * that files can be changed and removed freely. The first tests call RouteListing directly. The
 * next drive a RouteListWindow whose services record the route numbers handed to them, so setting
 * and editing are seen without a panel or an editor. The last opens the window from the program's
 * option page and follows a route through to the panel's display. After an action that changes
 * files, settle() comes before a look at the list.
 */
#include "FakeApplication.h"
#include "FakePlatform.h"
#include "controls/ChimeiCtlB.h"
#include "core/RouteCsv.h"
#include "editor/RouteListModel.h"
#include "editor/RouteListWindow.h"
#include "editor/RouteListing.h"
#include "editor/TypedText.h"
#include "settings/FolderPage.h"
#include "settings/frmOption.h"
#include "windows/Form1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of the three sample routes with their sources, and a trash of the test's own.
class RouteFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QTemporaryDir data; // the desktop's trash lives in the user's data folder
    // Read when the fixture is constructed, before SetUp() points the variable at the test's own
    // folder, so TearDown() has the earlier value to put back.
    QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");

    void SetUp() override {
        // Qt takes the home trash from this variable on Linux desktops, so it has to be set before
        // a test removes a route; the trash then appears as Trash/files and Trash/info under data.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        for (const QString& name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files)) {
            if (name.endsWith(QLatin1String(".scene")) || name.endsWith(QLatin1String(".md")))
                continue;
            ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLES_DIR "/") + name, path(name)));
            // QFile::copy carries the permissions over, and a copy of a read-only sample could not
            // be rewritten by write().
            QFile(path(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", oldDataHome); }

    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(RouteFolder, EveryRouteIsListedWithItsEndsCountsFilesAndSource) {
    const std::vector<RouteListing::Route> routes = RouteListing::scan(dir.path(), dir.path(), {});
    // The expected rows are matched by position, so the size must be right before the loop indexes
    // routes, and the scan has to return them in ascending number.
    ASSERT_EQ(routes.size(), 3u);
    struct Expected {
        int number;
        const char* first;
        const char* last;
        qsizetype count;
        bool times;
        const char* origin;
    };
    const Expected expected[] = {
        {1, "中央駅前", "北団地", 10, false, "サンプル"},
        {2, "中央駅前", "山の家", 42, false, "サンプル"},
        {3, "東室蘭駅東口", "地球岬団地", 24, true, "道南バス株式会社 · CC BY-SA 3.0"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(routes[i].number, expected[i].number);
        EXPECT_EQ(routes[i].firstStop(), QString::fromUtf8(expected[i].first));
        EXPECT_EQ(routes[i].lastStop(), QString::fromUtf8(expected[i].last));
        EXPECT_EQ(routes[i].stops.size(), expected[i].count);
        EXPECT_TRUE(routes[i].hasTape);
        EXPECT_EQ(routes[i].hasTimes, expected[i].times);
        EXPECT_EQ(routes[i].origin, QString::fromUtf8(expected[i].origin));
        EXPECT_TRUE(routes[i].changed.isValid());
    }
}

// Without a source file: a sample's own bytes, a route the editor saved over, or nothing known.
TEST_F(RouteFolder, ARouteWithoutASourceFileIsTold) {
    for (const char* name : {"1source.json", "2source.json"})
        QFile::remove(path(QLatin1String(name)));
    // Written before the edit below, so route 2 ends up with a .bak beside a fare file that
    // differs from its sample, the state expected to be told as edited.
    write(QStringLiteral("2.hy3.bak"), contents(path(QStringLiteral("2.hy3"))));
    QByteArray edited = contents(path(QStringLiteral("2.hy3")));
    // Flipping the lowest bit of the last byte keeps the length, so only a comparison of the bytes
    // themselves can tell the file from the sample.
    edited.back() = static_cast<char>(edited.back() ^ 1);
    write(QStringLiteral("2.hy3"), edited);
    // Number 7 holds sample 1's bytes but no sample carries that number, so a match under another
    // number must not count.
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("1.hy3")), path(QStringLiteral("7.hy3"))));
    // Each "1" byte becomes "2" to make number 8 differ from sample 1; unlike route 2 it has no
    // backup beside it.
    const QByteArray changed = contents(path(QStringLiteral("1.hy3"))).replace("1", "2");
    write(QStringLiteral("8.hy3"), changed);
    struct Case {
        int number;
        const char* origin;
    };
    for (const Case c : {Case{1, "サンプル"}, Case{2, "編集"}, Case{7, ""}, Case{8, ""}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(RouteListing::read(c.number, dir.path(), dir.path(), QStringLiteral(SAMPLES_DIR)).origin,
                  QString::fromUtf8(c.origin));
    }
}

// A broadcast file alone is a route too, and a fare file that cannot be read is listed, not
// skipped; names the simulator would not read ("01.hy3", "x.hy3") are not routes.
TEST_F(RouteFolder, OddFilesAreListedAsTheyAre) {
    write(QStringLiteral("5tp.csv"), "次は、です。,1,1\r\n");
    write(QStringLiteral("6.hy3"), "broken");
    write(QStringLiteral("01.hy3"), "x");
    write(QStringLiteral("x.hy3"), "x");
    const std::vector<RouteListing::Route> routes = RouteListing::scan(dir.path(), dir.path(), {});
    // Three samples, the broadcast file 5 and the unreadable fare file 6 make five; 01.hy3 and
    // x.hy3 add nothing. Being in number order, the two new routes are at positions 3 and 4.
    ASSERT_EQ(routes.size(), 5u);
    EXPECT_FALSE(routes[3].hasFare);
    EXPECT_TRUE(routes[3].hasTape);
    EXPECT_EQ(routes[3].number, 5);
    EXPECT_EQ(routes[4].number, 6);
    EXPECT_FALSE(routes[4].problem.isEmpty());
    EXPECT_TRUE(routes[4].stops.isEmpty());
}

TEST_F(RouteFolder, TheFirstFreeNumberSkipsFareAndBroadcastFiles) {
    EXPECT_EQ(RouteListing::firstFreeNumber(dir.path(), dir.path()), 4);
    // An empty broadcast file is enough to take a number: the name counts, not the content.
    write(QStringLiteral("4tp.csv"), "");
    EXPECT_EQ(RouteListing::firstFreeNumber(dir.path(), dir.path()), 5);
    // With both files of route 2 gone, the gap at 2 is chosen before 5.
    QFile::remove(path(QStringLiteral("2.hy3")));
    QFile::remove(path(QStringLiteral("2tp.csv")));
    EXPECT_EQ(RouteListing::firstFreeNumber(dir.path(), dir.path()), 2);
}

TEST_F(RouteFolder, TheSearchFindsStopsByNameOrReadingInEitherKana) {
    const std::vector<RouteListing::Route> routes = RouteListing::scan(dir.path(), dir.path(), {});
    struct Case {
        const char* text;
        std::vector<int> found;
    };
    // An empty text matches every route, surrounding spaces are ignored, and part of a name is
    // enough. しやくしょ is a reading, written in hiragana and then in katakana, and both must find
    // route 1.
    for (const Case& c :
         {Case{"", {1, 2, 3}}, Case{"中央駅前", {1, 2}}, Case{"東室蘭", {3}}, Case{"  山の家 ", {2}},
          Case{"しやくしょ", {1}}, Case{"シヤクショ", {1}}, Case{"どこにもない", {}}}) {
        SCOPED_TRACE(c.text);
        std::vector<int> found;
        for (const RouteListing::Route& route : routes)
            if (RouteListing::matches(route, QString::fromUtf8(c.text)))
                found.push_back(route.number);
        EXPECT_EQ(found, c.found);
    }
}

// The window on the folder, with its set and its editor recorded.
class RouteListWindowTest : public RouteFolder {
protected:
    FakeMessageBox messages;
    std::vector<int> set;
    std::vector<int> edited;
    // Declared after messages, set and edited, so it is destroyed before them: its services point
    // to all three.
    std::unique_ptr<RouteListWindow> window;

    void SetUp() override {
        RouteFolder::SetUp();
        RouteListServices services;
        services.messages = &messages;
        services.fareFolder = dir.path();
        services.tapeFolder = dir.path();
        services.setRoute = [this](int n) { set.push_back(n); };
        services.openEditor = [this](int n) { edited.push_back(n); };
        window = std::make_unique<RouteListWindow>(services);
        window->settle();
        // Shortcuts reach the active window.
        window->show();
        QApplication::setActiveWindow(window.get());
        window->table().setFocus();
    }
    // The name is the button's object name and must exist in the window, since the pointer found
    // is dereferenced.
    QPushButton& button(const char* name) { return *window->findChild<QPushButton*>(QLatin1String(name)); }
};

TEST_F(RouteListWindowTest, TypingAStopNarrowsTheListAndEnterSetsTheRouteFound) {
    EXPECT_EQ(window->shownNumbers(), (std::vector<int>{1, 2, 3}));
    // 東室蘭 is only the start of a stop's name, yet it leaves route 3 alone in the list and makes it
    // the current one, which both Enter and the editor button then act on.
    typeText(window->searchField(), QStringLiteral("東室蘭"));
    EXPECT_EQ(window->shownNumbers(), std::vector<int>{3});
    EXPECT_EQ(window->currentNumber(), 3);
    QTest::keyClick(&window->searchField(), Qt::Key_Return);
    EXPECT_EQ(set, std::vector<int>{3});
    button("openInEditor").click();
    EXPECT_EQ(edited, std::vector<int>{3});
}

TEST_F(RouteListWindowTest, EveryControlAndCellHasAName) {
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (qobject_cast<QPushButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
            qobject_cast<QTableView*>(widget))
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
    // Row 0 is route 1, as the list is in number order; the text for a screen reader spells out
    // both ends in words.
    const QModelIndex stops = window->table().model()->index(0, RouteListModel::StopsColumn);
    EXPECT_EQ(stops.data(Qt::AccessibleTextRole).toString(), QStringLiteral("中央駅前 から 北団地 まで"));
}

TEST_F(RouteListWindowTest, ADuplicateTakesTheFirstFreeNumberWithEveryFile) {
    window->selectRoute(3);
    EXPECT_EQ(window->duplicate(), 4);
    // The copy is made on disk; settling lets the list take it in before the shown numbers are
    // compared.
    window->settle();
    for (const char* suffix : {".hy3", "tp.csv", "times.csv", "source.json"})
        EXPECT_EQ(contents(path(QStringLiteral("4") + QLatin1String(suffix))),
                  contents(path(QStringLiteral("3") + QLatin1String(suffix))))
            << suffix;
    EXPECT_EQ(window->shownNumbers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(window->currentNumber(), 4);
}

TEST_F(RouteListWindowTest, AnExportIsTheRouteToolsCsvWithItsAnnouncementsBeside) {
    window->selectRoute(1);
    QTemporaryDir out;
    // The announcements' name comes from the chosen one by putting tp before the suffix:
    // route1.csv brings route1tp.csv into the same folder.
    const QString fare = QDir(out.path()).filePath(QStringLiteral("route1.csv"));
    ASSERT_TRUE(window->exportTo(fare));
    const RouteCsv::ParseResult parsed = RouteCsv::parse(contents(fare));
    ASSERT_TRUE(parsed.errors.empty());
    ASSERT_EQ(parsed.rows.size(), 10u);
    EXPECT_EQ(parsed.rows.front().StopName, QStringLiteral("中央駅前"));
    EXPECT_TRUE(QString::fromUtf8(contents(QDir(out.path()).filePath(QStringLiteral("route1tp.csv"))))
                    .contains(QStringLiteral("きただんちゆき")));

    // The folder does not exist, so the export returns false and shows one message; the count of 1
    // also proves that the successful export showed none.
    EXPECT_FALSE(window->exportTo(QDir(out.path()).filePath(QStringLiteral("no/such/folder.csv"))));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(RouteListWindowTest, ARemovedRouteGoesToTheTrashAndComesBackWhole) {
    const QByteArray fare = contents(path(QStringLiteral("3.hy3")));
    window->selectRoute(3);
    ASSERT_TRUE(window->removeToTrash());
    window->settle();
    for (const char* name : {"3.hy3", "3tp.csv", "3times.csv", "3source.json"})
        EXPECT_FALSE(QFile::exists(path(QLatin1String(name)))) << name;
    EXPECT_EQ(QDir(data.filePath(QStringLiteral("Trash/files"))).entryList(QDir::Files).size(), 4);
    EXPECT_EQ(window->shownNumbers(), (std::vector<int>{1, 2}));

    QTest::keyClick(&window->table(), Qt::Key_Z, Qt::ControlModifier);
    window->settle();
    EXPECT_EQ(contents(path(QStringLiteral("3.hy3"))), fare);
    for (const char* name : {"3tp.csv", "3times.csv", "3source.json"})
        EXPECT_TRUE(QFile::exists(path(QLatin1String(name)))) << name;
    // The desktop trash keeps a .trashinfo record for each file, and a restore has to remove the
    // records with the files.
    EXPECT_TRUE(QDir(data.filePath(QStringLiteral("Trash/info"))).isEmpty());
    EXPECT_EQ(window->shownNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(window->currentNumber(), 3);
    EXPECT_FALSE(window->canUndo());
}

// A route made again under the number meanwhile is not overwritten by the undo.
TEST_F(RouteListWindowTest, AnUndoNeverOverwritesANewRoute) {
    window->selectRoute(2);
    ASSERT_TRUE(window->removeToTrash());
    // Only the fare file is made again; one name in use is enough for the undo to refuse.
    write(QStringLiteral("2.hy3"), "new");
    EXPECT_FALSE(window->undoRemove());
    EXPECT_EQ(contents(path(QStringLiteral("2.hy3"))), QByteArray("new"));
    EXPECT_EQ(messages.shown.size(), 1u);
}

// The list as the options' first page opens it, in the program: "set" is 系統 N 区間 1 リセット.
class RouteListInProgram : public FakeApplicationTest {
protected:
    QTemporaryDir routes;
    void SetUp() override {
        for (const char* name : {"1.hy3", "1tp.csv", "3.hy3", "3tp.csv"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLES_DIR "/") + QLatin1String(name),
                                    QDir(routes.path()).filePath(QLatin1String(name))));
        app.start();
        for (QLineEdit* folder : app.options().folderPage().Text2)
            folder->setText(routes.path());
        // The program gets the list as a plain QWidget from this factory, which passes on the
        // services the program gives; list() casts back to reach the window's own methods.
        app.setRouteLists([](const RouteListServices& services) -> std::unique_ptr<QWidget> {
            return std::make_unique<RouteListWindow>(services);
        });
    }
    // Valid only once the list has been opened, since the result of the cast is dereferenced.
    RouteListWindow& list() { return *qobject_cast<RouteListWindow*>(app.routeList()); }
};

TEST_F(RouteListInProgram, SetPutsTheRoutesFirstStopOnThePanel) {
    app.options().folderPage().cmdRouteList->click();
    ASSERT_NE(app.routeList(), nullptr);
    EXPECT_TRUE(app.routeList()->isVisible());
    list().settle();
    list().selectRoute(3);
    list().findChild<QPushButton*>(QStringLiteral("setOnPanel"))->click();
    EXPECT_EQ(app.route().RouteFileNo, QStringLiteral("3"));
    EXPECT_EQ(app.route().SectionNo, 1);
    EXPECT_EQ(app.panel().stopNameDisplay().accessibleName(), QStringLiteral("東室蘭駅東口"));
    // Asked again, the open list comes to the front: one at a time.
    QWidget* first = app.routeList();
    app.openRouteList();
    EXPECT_EQ(app.routeList(), first);
}

} // namespace
