/*
 * Checks that a route's fare and tape files are loaded, saved, exported and imported whole or not
 * at all, with the route tool as the second opinion on what is on disk. The usual path is to load
 * a Route, change it in memory, save it, then compare the bytes on disk or read them back through
 * RouteTool. Failure is brought about by stopping a save at a chosen disk step, by a folder or a
 * link where a file belongs, and by malformed CSV. Bytes that must survive are read before the
 * save, since the save replaces them.
 */
#include "editor/EditedRouteFiles.h"
#include "EditorFixture.h"
#include "Fixtures.h"
#include "RecordingDiskSteps.h"
#include "RouteToolRun.h"
#include "core/FareFile.h"
#include "core/RouteCsv.h"
#include "core/RouteInput.h"
#include "editor/StopTableModel.h"
#include "editor/TapeTableModel.h"
#include "gtfs/RouteFiles.h"

#include <QTextStream>

namespace {

class EditedRouteFilesTest : public EditorFixture {
protected:
    // Both folders are the test's own directory, so fare and tape files lie side by side and
    // path() finds either.
    RouteFiles files(int n) const { return RouteFiles(n, dir.path(), dir.path()); }

    // The route tool's own reading of a route's files, through its CSV output.
    std::vector<FareRow> routetoolFares(const QString& hy3) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const QString csv = path(QStringLiteral("check.csv"));
        // EXPECT and not ASSERT here: the fatal macros return without a value, which a function
        // returning rows cannot do. After a failed run the steps below still go on.
        EXPECT_EQ(RouteTool::run({QStringLiteral("hy32csv"), hy3, csv}, o, e), RouteTool::Exit::Ok)
            << err.toStdString();
        QFile file(csv);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return RouteCsv::parse(file.readAll()).rows;
    }
    // Gives the CSV as raw bytes, not parsed lines, so a comparison with it also covers quoting
    // and line ends.
    QByteArray routetoolTape(const QString& tp) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const QString csv = path(QStringLiteral("check-tape.csv"));
        EXPECT_EQ(RouteTool::run({QStringLiteral("tape"), QStringLiteral("tp2csv"), tp, csv}, o, e),
                  RouteTool::Exit::Ok)
            << err.toStdString();
        QFile file(csv);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(EditedRouteFilesTest, ASavedRouteReadsBackTheSameInTheRouteTool) {
    const EditedRouteFiles::Read read = EditedRouteFiles::load(files(1));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.route.stops.size(), 10u);
    // Compared before any edit too, so that a difference after the save can be put down to the
    // save and not to the load.
    EXPECT_EQ(toFareRows(read.route.stops), routetoolFares(path(QStringLiteral("1.hy3"))));

    EditedRouteFiles::Route changed = read.route;
    changed.stops[4].fares[1] = 999;
    // The added stop and tape line make both files longer, not just different. The text holds
    // double quotes, the character CSV quotes with, so it comes back equal only if they are
    // escaped and read alike.
    changed.stops.push_back({QStringLiteral("新しい終点"), 11, {}});
    changed.tape.push_back({QStringLiteral("次は、\"新しい\"終点、です。"), 1, 2});
    QString error;
    ASSERT_TRUE(EditedRouteFiles::save(files(1), changed, &error)) << error.toStdString();

    EXPECT_EQ(toFareRows(changed.stops), routetoolFares(path(QStringLiteral("1.hy3"))));
    EXPECT_EQ(routetoolTape(path(QStringLiteral("1tp.csv"))), TapeCsv::writeUtf8(changed.tape));
    // A new load from disk: comparing with the route in memory would say nothing about what was
    // written.
    const EditedRouteFiles::Read again = EditedRouteFiles::load(files(1));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.route.stops, changed.stops);
    EXPECT_EQ(again.route.tape, changed.tape);
}

TEST_F(EditedRouteFilesTest, SavingKeepsTheReplacedFilesAsBak) {
    const QByteArray fare = bytes(QStringLiteral("1.hy3"));
    const QByteArray tape = bytes(QStringLiteral("1tp.csv"));
    EditedRouteFiles::Route route = EditedRouteFiles::load(files(1)).route;
    route.stops[2].fares[0] = 999;
    ASSERT_TRUE(EditedRouteFiles::save(files(1), route, nullptr));
    EXPECT_EQ(bytes(QStringLiteral("1.hy3.bak")), fare);
    // The tape was not edited, yet it is backed up as well, so the two backups belong to the same
    // save.
    EXPECT_EQ(bytes(QStringLiteral("1tp.csv.bak")), tape);
    // Without this, a save that made the backups but wrote no new fare would pass.
    EXPECT_NE(bytes(QStringLiteral("1.hy3")), fare);
}

// A save killed at any of its disk steps leaves, once the route is next read, one save whole with
// its two backups: both of that save, never one of it and one of an older save.
TEST_F(EditedRouteFilesTest, ASaveKilledAnywhereLeavesItsBackupsOfOneSave) {
    EditedRouteFiles::Route route = EditedRouteFiles::load(files(1)).route;
    // The fares 111 and 222 tell the two saves apart: with the backups of the first save already
    // there, a mix of old and new backups after the second can be seen.
    route.stops[2].fares[0] = 111;
    ASSERT_TRUE(EditedRouteFiles::save(files(1), route, nullptr)); // the backups are of the samples
    const QStringList names{QStringLiteral("1.hy3"), QStringLiteral("1tp.csv"), QStringLiteral("1.hy3.bak"),
                            QStringLiteral("1tp.csv.bak")};
    // The order of names fixes the indexes used below: 0 is the fare file, 1 the tape, 2 and 3
    // their backups.
    auto state = [&] {
        QList<QByteArray> now;
        for (const QString& name : names)
            now << bytes(name);
        return now;
    };
    const QList<QByteArray> before = state();
    route.stops[2].fares[0] = 222;
    route.tape.push_back({QStringLiteral("終点です。"), 0, 0});
    // No end condition: killAt 0 stops the save at its first disk step, 1 at the next, and so on,
    // until a save gets through all its steps, returns true and reaches the break.
    for (int killAt = 0;; ++killAt) {
        RecordingDiskSteps disk;
        disk.killAt = killAt;
        RouteFiles killed = files(1);
        killed.useDiskSteps(disk);
        // Stays false when the kill is thrown, because the assignment from save() then never
        // happens.
        bool finished = false;
        try {
            finished = EditedRouteFiles::save(killed, route, nullptr);
        } catch (const RecordingDiskSteps::Killed&) {
        }
        // This rename is the turning point. Once it is in the log the next load must carry the
        // save through; before it, the load must leave the files of the earlier save.
        const bool forward = disk.log.contains(QStringLiteral("rename 1.replace.new 1.replace"));
        // The load does the repair, so it has to come before state() is taken. It uses a new
        // RouteFiles without the killing disk steps.
        ASSERT_TRUE(EditedRouteFiles::load(files(1)).ok);
        const QList<QByteArray> after = state();
        if (forward) {
            // With the save carried through, the fare backup holds the 111 fare and the fare file
            // no longer does.
            EXPECT_EQ(after[2], before[0]) << killAt; // the backups are of the save before
            EXPECT_EQ(after[3], before[1]) << killAt;
            EXPECT_NE(after[0], before[0]) << killAt;
        } else {
            // Stopped before the turning point, all four files are byte for byte as they were.
            EXPECT_EQ(after, before) << killAt;
        }
        // Neither half-written files nor the journal may stay behind, whichever way the repair
        // went.
        EXPECT_TRUE(
            QDir(dir.path()).entryList({QStringLiteral("*.new"), QStringLiteral("*.replace")}).isEmpty())
            << killAt;
        if (finished) {
            // The backups were renamed in the journal's replace, with the route's files.
            const qsizetype journal = disk.log.indexOf(QStringLiteral("rename 1.replace.new 1.replace"));
            // indexOf gives -1 for a step not in the log, so this also fails when the backup was
            // never renamed.
            EXPECT_GT(disk.log.indexOf(QStringLiteral("rename 1.hy3.bak.new 1.hy3.bak")), journal);
            EXPECT_GT(disk.log.indexOf(QStringLiteral("rename 1tp.csv.bak.new 1tp.csv.bak")), journal);
            break;
        }
        // Back to the state before the killed save, for the next kill.
        for (qsizetype i = 0; i < names.size(); ++i)
            writeFile(path(names[i]), before[i]);
    }
}

TEST_F(EditedRouteFilesTest, ARouteWithoutFilesIsEmptyAndABadFileIsRefused) {
    const EditedRouteFiles::Read none = EditedRouteFiles::load(files(7));
    // A route number without files is no error: that is how a new route begins.
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.route.stops.empty());
    EXPECT_TRUE(none.route.tape.empty());

    QFile cut(path(QStringLiteral("8.hy3")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The first 700 bytes of a good fare file, so only its being cut short is wrong with it.
    cut.write(bytes(QStringLiteral("1.hy3")).left(700));
    cut.close();
    const EditedRouteFiles::Read bad = EditedRouteFiles::load(files(8));
    EXPECT_FALSE(bad.ok);
    // The message must name the file, as a route has more than one.
    EXPECT_TRUE(bad.error.contains(QStringLiteral("8.hy3")));
}

// A broadcast file that is a folder cannot be replaced: the fare file is not replaced either.
TEST_F(EditedRouteFilesTest, AFileThatCannotBeWrittenLosesNothing) {
    const QByteArray fare = bytes(QStringLiteral("1.hy3"));
    EditedRouteFiles::Route route = EditedRouteFiles::load(files(1)).route;
    route.stops[2].fares[0] = 999;
    // The file has to go first: a folder cannot be made under a name that is taken.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("1tp.csv"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("1tp.csv")));
    QString error;
    EXPECT_FALSE(EditedRouteFiles::save(files(1), route, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("1tp.csv"))) << error.toStdString();
    EXPECT_EQ(bytes(QStringLiteral("1.hy3")), fare);
    // The new fare file had to be given up as well, and its temporary copy must not be left in the
    // folder.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("1.hy3.new"))));
}

// A save through a link planted at one of its files (the route's, or a backup's) writes only to a
// file of that kind; a link to a text or settings file refuses the whole save and leaves the
// target and the route as they were.
struct PlantedTarget {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* linkAt;
    const char* target; // the text the link leads to
    // What save() must return for this link.
    bool saved;
};

class EditedRouteFilesLinked : public EditedRouteFilesTest,
                               public ::testing::WithParamInterface<PlantedTarget> {};

TEST_P(EditedRouteFilesLinked, AreWrittenOnlyThroughToTheirKind) {
    const PlantedTarget& c = GetParam();
    const QByteArray fare = bytes(QStringLiteral("1.hy3"));
    EditedRouteFiles::Route route = EditedRouteFiles::load(files(1)).route;
    route.stops[2].fares[0] = 999;
    // The target lies outside the route's folder, so a write to it can only have come through the
    // link.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    writeFile(target, c.target);
    // The result is not checked, since a backup may not exist yet. The name must be free, because
    // QFile::link does not replace a file.
    QFile::remove(path(QLatin1String(c.linkAt)));
    ASSERT_TRUE(QFile::link(target, path(QLatin1String(c.linkAt))));
    QString error;
    EXPECT_EQ(EditedRouteFiles::save(files(1), route, &error), c.saved) << error.toStdString();
    // Holds for both outcomes: a rename over the link would have left a plain file here and the
    // target untouched.
    EXPECT_TRUE(QFileInfo(path(QLatin1String(c.linkAt))).isSymLink());
    if (c.saved) {
        EXPECT_NE(fileBytesOrNone(target), QByteArray(c.target));
    } else {
        EXPECT_EQ(fileBytesOrNone(target), QByteArray(c.target));
        EXPECT_TRUE(error.contains(QLatin1String(c.linkAt))) << error.toStdString();
        // The fare file keeps its old bytes even when the refused link is at the tape or a backup:
        // one bad target stops the whole save.
        EXPECT_EQ(bytes(QStringLiteral("1.hy3")), fare);
    }
}

// The two targets that may be written hold lines of three fields ending in two numbers. The diary
// text has a comma as well and is still refused, so a comma alone does not make a tape file.
INSTANTIATE_TEST_SUITE_P(
    Links, EditedRouteFilesLinked,
    ::testing::Values(PlantedTarget{"TapeToText", "1tp.csv", "Dear diary,\nthe bus was late.\n", false},
                      PlantedTarget{"TapeToSettings", "1tp.csv", "[panel]\nzoom=2\n", false},
                      PlantedTarget{"TapeToTape", "1tp.csv", "\x8e\x9f,0,0\r\n", true},
                      PlantedTarget{"TapeBackupToText", "1tp.csv.bak", "Dear diary,\n", false},
                      PlantedTarget{"TapeBackupToTape", "1tp.csv.bak", "a,1,0\r\n", true},
                      PlantedTarget{"FareBackupToText", "1.hy3.bak", "Dear diary,\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditedRouteFilesTest, TheRouteToolsCsvFormatsGoInAndOutWithItsMessages) {
    const EditedRouteFiles::Route route = EditedRouteFiles::load(files(1)).route;
    // The imports are not told the encoding, so they must work it out from the bytes. The second
    // round overwrites the files of the first.
    for (const auto encoding : {EditedRouteFiles::Encoding::Utf8, EditedRouteFiles::Encoding::Cp932}) {
        ASSERT_TRUE(
            EditedRouteFiles::exportFareCsv(path(QStringLiteral("f.csv")), route.stops, encoding, nullptr));
        ASSERT_TRUE(
            EditedRouteFiles::exportTapeCsv(path(QStringLiteral("t.csv")), route.tape, encoding, nullptr));
        const EditedRouteFiles::Imported fares =
            EditedRouteFiles::importFareCsv(path(QStringLiteral("f.csv")));
        const EditedRouteFiles::Imported tape =
            EditedRouteFiles::importTapeCsv(path(QStringLiteral("t.csv")));
        ASSERT_TRUE(fares.ok && tape.ok);
        EXPECT_EQ(fares.stops, route.stops);
        EXPECT_EQ(tape.tape, route.tape);
    }
    QFile bad(path(QStringLiteral("bad.csv")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The first stop has no fares, which is allowed. The second line's first fare ends in a
    // letter, hence ":2: fare 1" in the message.
    bad.write("駅前,1\r\n本町,2,17x\r\n");
    bad.close();
    const EditedRouteFiles::Imported refused =
        EditedRouteFiles::importFareCsv(path(QStringLiteral("bad.csv")));
    EXPECT_FALSE(refused.ok);
    ASSERT_EQ(refused.messages.size(), 1);
    EXPECT_EQ(refused.messages[0],
              path(QStringLiteral("bad.csv")) +
                  QStringLiteral(":2: fare 1 \"17x\" is not a number from -32768 to 32767"));
}

// The editor's imports refuse what the route tool refuses, with the route tool's own messages: a
// NUL, a name the fare file cannot hold, a file past the tool's size (never cut short silently).
struct ImportRefusal {
    const char* name;
    // Chooses the importer and the matching tool command: true for fares, false for tape.
    bool fares;
    // A function rather than a text, since some inputs hold a NUL and others are only a size.
    std::function<void(QFile&)> write;
};

class EditorImportsAsTheRouteTool : public EditedRouteFilesTest,
                                    public ::testing::WithParamInterface<ImportRefusal> {};

TEST_P(EditorImportsAsTheRouteTool, RefusingWithItsMessages) {
    const ImportRefusal& c = GetParam();
    const QString in = path(QStringLiteral("in.csv"));
    {
        // The inner block closes the file, and so writes it out, before the editor and the tool
        // read it.
        QFile file(in);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        c.write(file);
    }
    const EditedRouteFiles::Imported imported =
        c.fares ? EditedRouteFiles::importFareCsv(in) : EditedRouteFiles::importTapeCsv(in);
    QString out, err;
    QTextStream o(&out), e(&err);
    const QStringList command = c.fares ? QStringList{QStringLiteral("csv2hy3")}
                                        : QStringList{QStringLiteral("tape"), QStringLiteral("csv2tp")};
    EXPECT_NE(RouteTool::run(command + QStringList{in, path(QStringLiteral("out"))}, o, e),
              RouteTool::Exit::Ok);
    EXPECT_FALSE(imported.ok);
    EXPECT_FALSE(err.isEmpty());
    // trimmed() drops the line end after the tool's last message, so only the messages have to
    // agree.
    EXPECT_EQ(imported.messages.join(u'\n').toStdString(), err.trimmed().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EditorImportsAsTheRouteTool,
    ::testing::Values(
        ImportRefusal{"FareNul", true, [](QFile& f) { f.write(QByteArray("駅前,1,0\n本\0町,2,0\n", 23)); }},
        ImportRefusal{"FareNameTooLong", true, [](QFile& f) { f.write(QByteArray(70000, 'a') + ",1,0\n"); }},
        ImportRefusal{"FareTooLarge", true, [](QFile& f) { f.resize(RouteInput::kLargestRouteFile + 1); }},
        ImportRefusal{"TapeNul", false, [](QFile& f) { f.write(QByteArray("a,1,0\nb\0c,0,0\n", 14)); }},
        ImportRefusal{"TapeTooLarge", false,
                      [](QFile& f) { f.resize(RouteInput::kLargestBroadcastFile + 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
