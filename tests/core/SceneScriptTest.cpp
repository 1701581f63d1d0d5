/*
 * Reads scene text into numbered commands and loads scenes from disk. The first tests work on
 * strings and cover comments, line numbers and the refusal of a whole scene for one bad line; the
 * last one gives the loader paths it must refuse and one it must accept.
 */
#include "core/SceneScript.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

namespace {

using namespace Scene;

TEST(SceneScript, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    const ReadResult result =
        read(QStringLiteral("# a demonstration\n\nroute 1 1\n  # pause\nwait 2 # seconds\nquit\n"));
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.lines.size(), 3u);
    EXPECT_EQ(result.lines[0].number, 3);
    EXPECT_EQ(result.lines[1].number, 5);
    EXPECT_EQ(result.lines[2].number, 6);
    EXPECT_EQ(result.lines[1].command.text(), QStringLiteral("wait 2"));
}

TEST(SceneScript, ABadLineRefusesTheWholeSceneWithItsNumber) {
    const ReadResult result = read(QStringLiteral("route 1 1\nwait 1\nnext\nbogus\nquit\n"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorLine, 4);
    EXPECT_EQ(result.error, QStringLiteral("unknown command \"bogus\""));
    EXPECT_TRUE(result.lines.empty());
}

} // namespace

// A scene is read from a regular file of at most a mebibyte; anything else is refused unread.
TEST(SceneFile, IsReadFromARegularFileWithACap) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Opening a FIFO for reading normally blocks until a writer comes, so a loader that did not
    // check the file type first would hang this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = dir.filePath(QStringLiteral("large.scene"));
    const QString good = dir.filePath(QStringLiteral("good.scene"));
    // One byte over the cap, and all of it a single comment line, so size is the only reason to
    // refuse it.
    for (const auto& [path, bytes] : {std::pair{large, QByteArray(Scene::kLargestSceneBytes + 1, '#')},
                                      std::pair{good, QByteArray("route 1 1\nnext\n")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    struct Case {
        QString path;
        const char* reason;
    };
    for (const Case& c :
         {Case{QStringLiteral("/dev/zero"), "not a regular file"}, Case{fifo, "not a regular file"},
          Case{dir.filePath(QStringLiteral("none")), "no such file"}, Case{large, "too large for a scene"}}) {
        const Scene::ReadResult read = Scene::load(c.path);
        EXPECT_FALSE(read.ok) << c.path.toStdString();
        EXPECT_EQ(read.errorLine, 0);
        EXPECT_TRUE(read.error.contains(QString::fromLatin1(c.reason))) << read.error.toStdString();
    }
    const Scene::ReadResult read = Scene::load(good);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.lines.size(), 2u);
}
