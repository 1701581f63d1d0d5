#include "platform/Platform.h"
#include "FakePlatform.h"
#include "platform/RealPlatform.h"
#include "platform/SystemServices.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <gtest/gtest.h>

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
    EXPECT_EQ(withTrailingSeparator(QString()), QString());
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("fares")), QStringLiteral("fares") + sep);
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("fares/")), QStringLiteral("fares/"));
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
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("b")), dir.filePath(QStringLiteral("a"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("dangling"))));
    EXPECT_FALSE(files.exists(QString()));
    EXPECT_FALSE(files.exists(dir.filePath(QStringLiteral("none"))));
    EXPECT_FALSE(files.exists(dir.filePath(QStringLiteral("dangling"))));
    EXPECT_FALSE(files.exists(file + QStringLiteral("/below")));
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
    QTimer::singleShot(0, [&ran] { ran = true; });
    loop.pause(1);
    EXPECT_TRUE(ran);
}

} // namespace
