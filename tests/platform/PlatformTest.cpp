/*
 * Exercises the platform layer, partly through fakes that record message boxes and supply a
 * virtual clock, and partly through real files, links and FIFOs in temporary folders. The file
 * tests build a directory entry of a given kind, hand its name to the reader, the replacer or the
 * cleaner, and then check both the answer and what is left on disk. The tests that open a real
 * modal box queue a zero timer before show(), because show() returns only once the box has been
 * answered. FIFOs and device names tie these tests to a Unix-like system.
 */
#include "platform/Platform.h"
#include "FakePlatform.h"
#include "FakeTimers.h"
#include "Fixtures.h"
#include "platform/FileReplace.h"
#include "platform/JoinedThread.h"
#include "platform/RealPlatform.h"
#include "platform/StaleFiles.h"
#include "platform/SystemServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <gtest/gtest.h>
#include <semaphore>
#include <sys/stat.h>

// The default title is already filled in when the fake records the box, so callers that pass only
// a text need not know it. It appears in Japanese, the source language, since no translators are
// installed here.
TEST(MessageBoxSeam, ABoxWithoutATitleShowsTheApplicationTitle) {
    FakeMessageBox box;
    box.show(QStringLiteral("本文"));
    box.show(QStringLiteral("本文"), QStringLiteral("確認"), MessageIcon::Question, MessageButtons::YesNo);
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].title, QStringLiteral("ミモザ盤Ver4"));
    EXPECT_EQ(box.shown[1].title, QStringLiteral("確認"));
    EXPECT_EQ(box.shown[1].buttons, MessageButtons::YesNo);
}

TEST(Folders, GetASeparatorOnlyWhenTheyNeedOne) {
    const QString sep = QDir::separator();
    // An empty folder must stay empty: with a separator added it would become "/", the root of the
    // file system.
    EXPECT_EQ(withTrailingSeparator(QString()), QString());
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("fares")), QStringLiteral("fares") + sep);
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("fares/")), QStringLiteral("fares/"));
    // A trailing backslash counts as a separator even where QDir::separator() is a slash, so
    // nothing is appended.
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("C:\\fares\\")), QStringLiteral("C:\\fares\\"));
}

// Missing is what the system calls missing; a path it cannot resolve is there for the reader to report.
TEST(PosixFiles, OnlyAnAbsentFileIsMissing) {
    QTemporaryDir dir;
    PosixFileSystem files;
    const QString file = dir.filePath(QStringLiteral("file"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // QFile::link takes the target first, so these two calls make a lead to b and b lead to a.
    // Following either name never ends, and the system reports ELOOP.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("b")), dir.filePath(QStringLiteral("a"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("dangling"))));
    EXPECT_FALSE(files.exists(QString()));
    EXPECT_FALSE(files.exists(dir.filePath(QStringLiteral("none"))));
    EXPECT_FALSE(files.exists(dir.filePath(QStringLiteral("dangling"))));
    // A name below a regular file cannot exist, so it counts as missing just like a name that is
    // not in the folder.
    EXPECT_FALSE(files.exists(file + QStringLiteral("/below")));
    // The looping link counts as present, so a caller goes on to read it and gets the ELOOP text
    // instead of treating the file as absent.
    EXPECT_TRUE(files.exists(dir.filePath(QStringLiteral("a"))));
    EXPECT_EQ(files.readPrefix(dir.filePath(QStringLiteral("a")), 4).error, describeSystemError(ELOOP));
}

TEST(PosixFiles, ReadAPrefixAndDescribeFailuresInJapanese) {
    QTemporaryDir dir;
    PosixFileSystem files;
    const QString path = dir.filePath(QStringLiteral("a.bin"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
    }
    const auto prefix = files.readPrefix(path, 4);
    ASSERT_TRUE(prefix.ok);
    // The file holds ten bytes and four were asked for: stopping at the limit is a success, not a
    // short read.
    EXPECT_EQ(prefix.bytes, QByteArray("0123"));
    EXPECT_TRUE(files.exists(path));
    EXPECT_FALSE(files.exists(dir.filePath(QStringLiteral("none"))));

    const auto folder = files.readPrefix(dir.path(), 4); // a folder in the file's place
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(folder.error.contains(QStringLiteral("フォルダー"))) << folder.error.toStdString();
}

namespace {

// The real pause holds the user's input back but keeps the event loop answering everything else.
TEST(RealPause, LetsQueuedWorkRunWhileItWaits) {
    QtEventLoop loop;
    bool ran = false;
    // A zero timer fires only from a running event loop. Nothing spins one between here and
    // pause(1), so a pause that merely slept would leave ran false.
    QTimer::singleShot(0, [&ran] { ran = true; });
    loop.pause(1);
    EXPECT_TRUE(ran);
}

} // namespace

// Names that are not regular files, each through the real reader: none may block or be read.
TEST(PosixFiles, RefuseWhatIsNotARegularFileWithoutBlocking) {
    QTemporaryDir dir;
    PosixFileSystem files;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Opening a FIFO for reading normally waits until a writer appears. None ever does here, so a
    // reader that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = dir.filePath(QStringLiteral("to-fifo"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString linkToDevice = dir.filePath(QStringLiteral("to-zero"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToDevice));
    for (const QString& path : {fifo, linkToFifo, QStringLiteral("/dev/zero"), linkToDevice}) {
        // The limit is 1,048,576 bytes, which /dev/zero would gladly fill, so a reader that
        // skipped the check of the file's kind would come back with ok and a full buffer.
        const FileReadResult read = files.readPrefix(path, 1 << 20);
        EXPECT_FALSE(read.ok) << path.toStdString();
        EXPECT_EQ(read.error, describeNotRegularFile()) << path.toStdString();
        EXPECT_TRUE(read.bytes.isEmpty());
        EXPECT_FALSE(FileReplace::isRegularFile(path));
    }
}

namespace {

// The test of kind that is passed to FileReplace::write, which applies it to the start of an
// existing target. "SETTINGS old" passes, while the passwd text, starting with "root:", does not.
bool isSettings(const QByteArray& head) {
    return head.startsWith("SETTINGS");
}

} // namespace

// A replace goes through a link only to a file of its kind or to a name not yet there.
TEST(FileReplaceRule, WritesThroughALinkOnlyToAFileOfItsKindOrToNothing) {
    QTemporaryDir dir;
    const QString passwd = dir.filePath(QStringLiteral("passwd"));
    writeFile(passwd, "root:x:0:0:root:/root:/bin/bash\n");
    const QString settings = dir.filePath(QStringLiteral("real.in4"));
    writeFile(settings, "SETTINGS old");
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* name;
        QString linkTo; // empty: the name itself is what is given
        bool written;
    };
    const Case cases[] = {
        {"toPasswd", passwd, false},     {"toFifo", fifo, false},
        {"toFolder", dir.path(), false}, {"toDevice", QStringLiteral("/dev/null"), false},
        {"toSettings", settings, true},  {"dangling", dir.filePath(QStringLiteral("new.in4")), true},
    };
    for (const Case& c : cases) {
        const QString link = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QFile::link(c.linkTo, link));
        // Only the two regular files give bytes here. For the FIFO, the folder, the device and the
        // name not yet there it stays empty, which also keeps the test from opening the FIFO.
        const QByteArray before = QFileInfo(c.linkTo).isFile() ? fileBytesOrNone(c.linkTo) : QByteArray();
        QString error;
        EXPECT_EQ(FileReplace::write(link, "SETTINGS new", isSettings, &error), c.written) << c.name;
        // Renaming a new file over the link's own name would turn it into a regular file and leave
        // the target with its old text. The replace has to land on the target instead.
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.name; // the link itself stays
        if (c.written) {
            EXPECT_EQ(fileBytesOrNone(c.linkTo), QByteArray("SETTINGS new")) << c.name;
        } else {
            EXPECT_FALSE(error.isEmpty()) << c.name;
            if (!before.isEmpty()) {
                EXPECT_EQ(fileBytesOrNone(c.linkTo), before) << c.name;
            }
        }
    }
    QString error;
    EXPECT_FALSE(FileReplace::write(fifo, "SETTINGS new", isSettings, &error)); // a FIFO by its own name
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    // Six question marks match a six-character suffix such as a temporary file gets. Neither the
    // refused writes nor the finished ones may leave one behind; "real.in4" has only three
    // characters after its dot and does not match.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.??????")}, QDir::Files), QStringList());
}

// Nobody there to click: the box is written to standard error, shown a while and answers itself.
TEST(MessageBoxSeam, AnUnattendedBoxAsksToBeAnsweredAfterAWhile) {
    FakeMessageBox box;
    bool unattended = true;
    // The condition is asked anew for each box: flipping the captured flag between the two calls
    // changes answerAfterMs from kUnattendedShowMs to 0, which means no automatic answer.
    box.setUnattended([&unattended] { return unattended; });
    box.show(QStringLiteral("指定した系統のデータがありません..."));
    unattended = false;
    box.show(QStringLiteral("本文"));
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].answerAfterMs, MessageBox::kUnattendedShowMs);
    EXPECT_EQ(box.shown[1].answerAfterMs, 0);
    EXPECT_EQ(defaultAnswer(MessageButtons::YesNo), MessageAnswer::Yes);
    EXPECT_EQ(defaultAnswer(MessageButtons::OkCancel), MessageAnswer::Ok);
}

// The real box is wide enough for its title, which the window manager would otherwise shorten.
TEST(MessageBoxSeam, TheRealBoxIsWideEnoughForItsTitle) {
    FakeTimers timers;
    QtMessageBox box(timers);
    box.setUnattended([] { return true; });
    const QString title = QStringLiteral("Quit Mimosa Panel and write its settings");
    int shownWidth = 0;
    int titleWidth = 0;
    // Runs inside the box's own modal loop, the only time its width can be measured. Advancing the
    // clock afterwards lets the box answer itself, so that show() returns.
    QTimer::singleShot(0, [&] {
        if (QWidget* shown = QApplication::activeModalWidget()) {
            shownWidth = shown->width();
            titleWidth = shown->fontMetrics().horizontalAdvance(title);
        }
        timers.advance(MessageBox::kUnattendedShowMs);
    });
    box.show(QStringLiteral("Quit?"), title, MessageIcon::Question, MessageButtons::YesNo);
    // If no modal box was found, both widths are still 0 and 0 > 100 fails, so the test cannot
    // pass without having measured something.
    EXPECT_GT(shownWidth, titleWidth + 100);
}

// The real box, on a virtual clock: three seconds after it shows it closes with its default button.
TEST(MessageBoxSeam, TheRealUnattendedBoxClosesWithItsDefaultButton) {
    FakeTimers timers;
    QtMessageBox box(timers);
    box.setUnattended([] { return true; });
    QTimer::singleShot(0, [&timers] { timers.advance(MessageBox::kUnattendedShowMs); });
    EXPECT_EQ(box.show(QStringLiteral("置き換えますか？"), QStringLiteral("確認"), MessageIcon::Question,
                       MessageButtons::YesNo),
              MessageAnswer::Yes);
}

// A killed run's leftovers go at the next start; a running process's and other names stay.
TEST(StaleFilesAtStart, GoWhenNoRunningProcessOwnsThem) {
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // QDir::tempPath() follows TMPDIR on Unix, so the cleaning below sees only this test's folder
    // and not the leftovers of real runs.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QDir dir(temp.path());
    // A pid that cannot run: above the kernel's largest.
    for (const char* name :
         {"MZ70-999999999-abcDEF", "MZ70-999999999-xyz123", "MZ70-abcdef", "Other-999999999-abcdef"})
        ASSERT_TRUE(dir.mkdir(QString::fromLatin1(name)));
    // This process is certainly running, so a folder carrying its pid stands for one still in use.
    const QString own = QStringLiteral("MZ70-%1-abcdef").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(dir.mkdir(own));
    // A file inside makes the folder non-empty, so the removal has to take the contents along with
    // it.
    writeFile(dir.filePath(QStringLiteral("MZ70-999999999-abcDEF/speech.wav")), "RIFF");
    EXPECT_TRUE(
        StaleFiles::temporaryFolderTemplate(QStringLiteral("MZ70"))
            .startsWith(dir.filePath(QStringLiteral("MZ70-%1-").arg(QCoreApplication::applicationPid()))));
    // Two folders go, both with the pid 999999999. "MZ70-abcdef" has no pid to check and
    // "Other-..." has another prefix, so both stay.
    EXPECT_EQ(StaleFiles::removeTemporaryFolders(QStringLiteral("MZ70")), 2);
    QStringList kept{QStringLiteral("MZ70-abcdef"), own, QStringLiteral("Other-999999999-abcdef")};
    kept.sort();
    EXPECT_EQ(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), kept);
    qputenv("TMPDIR", oldTemp);

    const QString settings = dir.filePath(QStringLiteral("MZ70.in4"));
    writeFile(settings, "keep");
    writeFile(settings + QStringLiteral(".Ab12Cd"), "half a save");
    writeFile(settings + QStringLiteral(".new"), "not a save's");
    // Only ".Ab12Cd", with its six characters, is taken for an interrupted save; ".new" and the
    // settings file itself are left alone.
    EXPECT_EQ(StaleFiles::removeSaveTemporaries(settings), 1);
    EXPECT_TRUE(QFile::exists(settings));
    EXPECT_TRUE(QFile::exists(settings + QStringLiteral(".new")));
    EXPECT_FALSE(QFile::exists(settings + QStringLiteral(".Ab12Cd")));
}

// A result asked for at once waits for the work, however late its thread gets going.
TEST(JoinedThreadWork, AResultAskedForAtOnceWaitsForTheWork) {
    // The gate starts closed, so the work cannot finish before release(). It is declared before
    // the thread and therefore destroyed after it, as the work holds a reference to it.
    std::binary_semaphore gate(0);
    JoinedThread thread;
    QFuture<int> result = thread.start([&gate] {
        gate.acquire();
        return 7;
    });
    // Must hold even if the thread has not reached acquire() yet, so start() has to hand back a
    // future already marked as running.
    EXPECT_TRUE(result.isRunning());
    gate.release();
    EXPECT_EQ(result.result(), 7);
}
