#include "core/RouteReplace.h"

#include "Fixtures.h"
#include "RecordingDiskSteps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A route of three files in a fare folder and a tape folder of its own, on real files.
class RouteReplaceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString fares = dir.filePath(QStringLiteral("fares"));
    QString tapes = dir.filePath(QStringLiteral("tapes"));

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(fares));
        ASSERT_TRUE(QDir().mkpath(tapes));
    }
    // Gives a new object at each call, so nothing held in memory by an interrupted replace can
    // help the recovery.
    RouteReplace route() const { return RouteReplace(QStringLiteral("7"), fares, tapes); }
    void writeOld() {
        const RouteReplace r = route();
        writeFile(r.farePath(), "old fare");
        writeFile(r.tapePath(), "old tape");
        writeFile(r.timesPath(), "old times");
    }
    std::vector<RouteReplace::File> newFiles(bool withTimes) const {
        const RouteReplace r = route();
        // A content of nullopt asks for the file's removal. The third member, empty here, is the
        // check of the existing content that the link test passes.
        return {{r.farePath(), QByteArray("new fare"), {}},
                {r.tapePath(), QByteArray("new tape"), {}},
                {r.timesPath(), withTimes ? std::optional(QByteArray("new times")) : std::nullopt, {}}};
    }
    // Everything in both folders that is not one of the route's own three files.
    QStringList leftovers() const {
        QStringList names;
        for (const QString& folder : {fares, tapes})
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
                if (name != QLatin1String("7.hy3") && name != QLatin1String("7tp.csv") &&
                    name != QLatin1String("7times.csv"))
                    names << name;
        return names;
    }
    QString state() const {
        const RouteReplace r = route();
        return QString::fromUtf8(fileBytesOrNone(r.farePath()) + " | " + fileBytesOrNone(r.tapePath()) +
                                 " | " + fileBytesOrNone(r.timesPath()));
    }
};

const QString kOld = QStringLiteral("old fare | old tape | old times");
const QString kNew = QStringLiteral("new fare | new tape | new times");
const QString kNewWithoutTimes = QStringLiteral("new fare | new tape | (none)");

TEST_F(RouteReplaceTest, AWholeReplaceLeavesTheNewRouteAndNothingElse) {
    writeOld();
    RouteReplace r = route();
    QString error;
    ASSERT_TRUE(r.replace(newFiles(true), &error)) << error.toStdString();
    EXPECT_EQ(state(), kNew);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// Steps: three temporaries, the journal, three renames, the journal's removal. A kill after any of
// them leaves, once the route is next read, the old route or the new one whole.
struct Interruption {
    int steps;
    bool withTimes;
    const QString* expected;
};

class RouteReplaceInterrupted : public RouteReplaceTest,
                                public ::testing::WithParamInterface<Interruption> {};

TEST_P(RouteReplaceInterrupted, RecoveryLeavesOneRouteWholeAndNoTemporary) {
    const Interruption& cut = GetParam();
    writeOld();
    RouteReplace r = route();
    r.stopAfterSteps(cut.steps);
    // A replace halted by stopAfterSteps still returns true, so success here says nothing about
    // how far it got.
    ASSERT_TRUE(r.replace(newFiles(cut.withTimes), nullptr));
    EXPECT_TRUE(route().recover());
    EXPECT_EQ(state(), *cut.expected);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// The journal decides. With times it is step 4, so 3 steps end in the old route and 4 in the new.
// Without times there are two temporaries, the journal is step 3, and the old times file must then
// be gone after recovery.
INSTANTIATE_TEST_SUITE_P(EveryStep, RouteReplaceInterrupted,
                         ::testing::Values(Interruption{0, true, &kOld},  // nothing written
                                           Interruption{1, true, &kOld},  // one temporary
                                           Interruption{3, true, &kOld},  // every temporary
                                           Interruption{4, true, &kNew},  // the journal
                                           Interruption{5, true, &kNew},  // one rename
                                           Interruption{6, true, &kNew},  // two
                                           Interruption{7, true, &kNew},  // all three
                                           Interruption{2, false, &kOld}, // the two temporaries
                                           Interruption{3, false, &kNewWithoutTimes},
                                           Interruption{4, false, &kNewWithoutTimes},
                                           Interruption{5, false, &kNewWithoutTimes}));

TEST_F(RouteReplaceTest, TheStartRecoversEveryRouteItFindsCutShort) {
    writeOld();
    RouteReplace r = route();
    // Five steps are three temporaries, the journal and the first rename, so two renames are left
    // for recovery.
    r.stopAfterSteps(5);
    ASSERT_TRUE(r.replace(newFiles(true), nullptr));
    writeFile(QDir(tapes).filePath(QStringLiteral("12tp.csv.new")),
              "stray"); // a replace that never got its journal
    RouteReplace::recoverAll(fares, tapes);
    EXPECT_EQ(state(), kNew);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

TEST_F(RouteReplaceTest, TheStartLeavesFilesOfOtherNamesAlone) {
    // A stray temporary is recognised by digits followed by tp.csv.new. These names have a letter
    // or a space beside the digits, no digits at all, or a further ending; 0012 below is all
    // digits and is removed.
    const QStringList others{QStringLiteral("a12tp.csv.new"), QStringLiteral("tp.csv.new"),
                             QStringLiteral("12tp.csv.new.bak"), QStringLiteral("1 2tp.csv.new")};
    for (const QString& name : others)
        writeFile(QDir(tapes).filePath(name), "keep");
    writeFile(QDir(tapes).filePath(QStringLiteral("0012tp.csv.new")), "stray");
    RouteReplace::recoverAll(fares, tapes);
    for (const QString& name : others)
        EXPECT_EQ(fileBytesOrNone(QDir(tapes).filePath(name)), QByteArray("keep")) << name.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(tapes).filePath(QStringLiteral("0012tp.csv.new"))));
}

TEST_F(RouteReplaceTest, AJournalNamingAnotherFileIsNotCarriedOut) {
    writeOld();
    const QString victim = dir.filePath(QStringLiteral("victim"));
    writeFile(victim, "keep");
    writeFile(victim + QStringLiteral(".new"), "overwritten");
    // The journal names a path outside the route's own files. Were it obeyed, victim.new would be
    // renamed over victim; recover still returns true and removes the journal.
    writeFile(route().journalPath(), "route replace 1\nreplace\t" + victim.toUtf8() + "\nend\n");
    EXPECT_TRUE(route().recover());
    EXPECT_EQ(fileBytesOrNone(victim), QByteArray("keep"));
    EXPECT_EQ(state(), kOld);
    EXPECT_FALSE(QFile::exists(route().journalPath()));
}

TEST_F(RouteReplaceTest, ALinkToAFileOfTheKindIsWrittenThroughAndAnyOtherRefused) {
    const RouteReplace r = route();
    const QString shared = dir.filePath(QStringLiteral("shared.hy3"));
    writeFile(shared, "fare");
    ASSERT_TRUE(QFile::link(shared, r.farePath()));
    // Receives the start of the file already there and tells whether it is of the expected kind.
    auto isFare = [](const QByteArray& head) { return head.startsWith("fare"); };
    std::vector<RouteReplace::File> files{{r.farePath(), QByteArray("fare, new"), isFare}};
    RouteReplace writer = route();
    ASSERT_TRUE(writer.replace(files, nullptr));
    // A rename onto the path would have put a plain file in place of the link.
    EXPECT_TRUE(QFileInfo(r.farePath()).isSymLink());
    EXPECT_EQ(fileBytesOrNone(shared), QByteArray("fare, new"));

    writeFile(shared, "root:x:0:0:root:/root:/bin/bash\n"); // a link to a file of another kind
    QString error;
    EXPECT_FALSE(writer.replace(files, &error));
    EXPECT_EQ(fileBytesOrNone(shared), QByteArray("root:x:0:0:root:/root:/bin/bash\n"));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// What the disk holds after each step is what the next step may rely on: every new file is synced
// before the journal names it, the journal is synced and in place (its folder synced) before any
// target is renamed, and each rename's folder is synced after it.
TEST_F(RouteReplaceTest, EverySyncComesBeforeTheRenameThatReliesOnIt) {
    writeOld();
    RecordingDiskSteps disk;
    RouteReplace r = route();
    r.useDiskSteps(disk);
    ASSERT_TRUE(r.replace(newFiles(true), nullptr));
    EXPECT_EQ(disk.log.join(u'\n').toStdString(),
              QStringList({"sync 7.hy3.new", "sync 7tp.csv.new", "sync 7times.csv.new", "sync 7.replace.new",
                           "rename 7.replace.new 7.replace", "sync folder fares", "rename 7.hy3.new 7.hy3",
                           "sync folder fares", "rename 7tp.csv.new 7tp.csv", "sync folder tapes",
                           "rename 7times.csv.new 7times.csv", "sync folder fares"})
                  .join(u'\n')
                  .toStdString());
}

// A replace begun with the folders named one way and recovered with them named another (relative
// to the working folder, with "." or "..", through a linked folder) is the same replace: killed at
// any disk step, the next recovery leaves the old route whole before the journal is in place and
// the new one whole after.
struct FolderNaming {
    const char* name;
    const char* replaceFares; // relative to the test's folder, which is the working folder
    const char* replaceTapes;
    const char* recoverFares;
    const char* recoverTapes;
};

class RouteReplaceNamed : public RouteReplaceTest, public ::testing::WithParamInterface<FolderNaming> {
protected:
    QString working = QDir::currentPath();
    void SetUp() override {
        RouteReplaceTest::SetUp();
        ASSERT_TRUE(QFile::link(fares, dir.filePath(QStringLiteral("linked"))));
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(working); }
    static QString folder(const char* named) {
        return QString::fromUtf8(named).replace(QStringLiteral("ABS"), QDir::currentPath());
    }
};

TEST_P(RouteReplaceNamed, IsRecoveredAsOneReplace) {
    const FolderNaming& n = GetParam();
    for (int killAt = 0;; ++killAt) {
        writeOld();
        RouteReplace r(QStringLiteral("7"), folder(n.replaceFares), folder(n.replaceTapes));
        RecordingDiskSteps disk;
        disk.killAt = killAt;
        r.useDiskSteps(disk);
        const std::vector<RouteReplace::File> files{
            {QDir(folder(n.replaceFares)).filePath(QStringLiteral("7.hy3")), QByteArray("new fare"), {}},
            {QDir(folder(n.replaceTapes)).filePath(QStringLiteral("7tp.csv")), QByteArray("new tape"), {}},
            {QDir(folder(n.replaceFares)).filePath(QStringLiteral("7times.csv")),
             QByteArray("new times"),
             {}}};
        bool finished = false;
        try {
            finished = r.replace(files, nullptr);
        } catch (const RecordingDiskSteps::Killed&) {
        }
        const bool forward = disk.log.contains(QStringLiteral("rename 7.replace.new 7.replace"));
        RouteReplace::recoverAll(folder(n.recoverFares), folder(n.recoverTapes));
        EXPECT_EQ(state(), forward ? kNew : kOld) << "killed at step " << killAt;
        EXPECT_TRUE(leftovers().isEmpty()) << killAt << ": " << leftovers().join(' ').toStdString();
        if (finished)
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RouteReplaceNamed,
    ::testing::Values(FolderNaming{"DotSlash", "./fares", "./tapes", "ABS/fares", "ABS/tapes"},
                      FolderNaming{"Bare", "fares", "tapes", "ABS/fares", "ABS/tapes"},
                      FolderNaming{"Dotted", "tapes/../fares", "fares/../tapes", "ABS/fares", "ABS/tapes"},
                      FolderNaming{"RecoveredRelatively", "ABS/fares", "ABS/tapes", "./fares", "tapes"},
                      FolderNaming{"ThroughALinkedFolder", "linked", "tapes", "ABS/fares", "ABS/tapes"},
                      FolderNaming{"RecoveredThroughTheLink", "fares", "tapes", "ABS/linked", "ABS/tapes"}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole journal whose tape is in another folder than the one the recovery is given (an import
// into other folders than the settings name) is still carried out to its end.
TEST_F(RouteReplaceTest, AWholeJournalNamingTheRoutesFileInAnotherFolderIsFinished) {
    writeOld();
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    RouteReplace r(QStringLiteral("7"), fares, elsewhere);
    r.stopAfterSteps(3); // the journal is in place, nothing renamed yet
    ASSERT_TRUE(r.replace(
        {{r.farePath(), QByteArray("new fare"), {}}, {r.tapePath(), QByteArray("new tape"), {}}}, nullptr));
    ASSERT_TRUE(QFile::exists(r.journalPath()));
    RouteReplace::recoverAll(fares, tapes);
    EXPECT_EQ(fileBytesOrNone(r.farePath()), QByteArray("new fare"));
    EXPECT_EQ(fileBytesOrNone(r.tapePath()), QByteArray("new tape"));
    EXPECT_FALSE(QFile::exists(r.journalPath()));
}

} // namespace
