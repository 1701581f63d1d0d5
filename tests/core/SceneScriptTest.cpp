#include "core/SceneScript.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

namespace {

using namespace Scene;

struct GoodLine {
    const char* text;
    Command command;
};

class SceneGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(SceneGoodLine, ReadsAsItsCommand) {
    const ReadResult result = read(QString::fromUtf8(GetParam().text));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(result.lines[0].command, GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SceneGoodLine,
    ::testing::Values(
        GoodLine{"route 1 1", SetRoute{"1", "1"}},
        GoodLine{"route 00012 300", SetRoute{"00012", "300"}}, // the digits as keyed
        GoodLine{"wait 3", Wait{3000}}, GoodLine{"wait 0.25", Wait{250}}, GoodLine{"wait 0", Wait{0}},
        GoodLine{"next", StepCommand{Step::Next}}, GoodLine{"back", StepCommand{Step::Back}},
        GoodLine{"tape next", TapeCommand{Tape::Next}}, GoodLine{"tape back", TapeCommand{Tape::Back}},
        GoodLine{"tape stop", TapeCommand{Tape::Stop}},
        GoodLine{"night on", ToggleCommand{Toggle::Night, true}},
        GoodLine{"clear off", ToggleCommand{Toggle::Clear, false}},
        GoodLine{"fullscreen on", ToggleCommand{Toggle::Fullscreen, true}},
        GoodLine{"auto off", ToggleCommand{Toggle::Auto, false}},
        GoodLine{"backlight on2", BacklightCommand{Backlight::On2}}, GoodLine{"zoom 4", Zoom{4}},
        GoodLine{"quit", Quit{}}, GoodLine{"record on", Record{true}}, GoodLine{"record off", Record{false}},
        GoodLine{"keys Down 9 Return Ctrl+S Ctrl+Shift+Z",
                 Keys{{"Down", "9", "Return", "Ctrl+S", "Ctrl+Shift+Z"}}},
        GoodLine{"keys Ctrl++ Ctrl+- Ctrl+=", Keys{{"Ctrl++", "Ctrl+-", "Ctrl+="}}},
        GoodLine{"type 東室蘭  駅", Type{QStringLiteral("東室蘭 駅")}},
        GoodLine{"  next   # step once\r", StepCommand{Step::Next}}, GoodLine{"\twait\t1.5", Wait{1500}}));

struct BadLine {
    const char* text;
    const char* reason;
};

class SceneBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(SceneBadLine, IsRefusedWithItsReason) {
    const ReadResult result = read(QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorLine, 1);
    EXPECT_EQ(result.error.toStdString(), GetParam().reason);
    EXPECT_TRUE(result.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SceneBadLine,
    ::testing::Values(
        BadLine{"jump", "unknown command \"jump\""}, BadLine{"Next", "unknown command \"Next\""},
        BadLine{"route 1", "expected \"route ROUTE SECTION\""},
        BadLine{"route 123456 1", "route \"123456\" is not 1 to 5 digits"},
        BadLine{"route 1 1000", "section \"1000\" is not 1 to 3 digits"},
        BadLine{"route -1 1", "route \"-1\" is not 1 to 5 digits"},
        BadLine{"wait", "expected \"wait SECONDS\""},
        BadLine{"wait -1", "wait \"-1\" is not a number of seconds from 0 to 86400"},
        BadLine{"wait 1e3", "wait \"1e3\" is not a number of seconds from 0 to 86400"},
        BadLine{"wait 86401", "wait \"86401\" is not a number of seconds from 0 to 86400"},
        BadLine{"next 2", "expected \"next\""}, BadLine{"tape forward", "expected \"tape next|back|stop\""},
        BadLine{"night maybe", "expected \"night on|off\""},
        BadLine{"backlight on3", "expected \"backlight off|on1|on2\""},
        BadLine{"zoom 5", "zoom \"5\" is not a whole number from 1 to 4"},
        BadLine{"zoom 0", "zoom \"0\" is not a whole number from 1 to 4"},
        BadLine{"quit now", "expected \"quit\""}, BadLine{"record", "expected \"record on|off\""},
        BadLine{"record yes", "expected \"record on|off\""}, BadLine{"keys", "expected \"keys KEY...\""},
        BadLine{"type", "expected \"type TEXT\""},
        BadLine{"keys Ctrl+Hyper", "\"Ctrl+Hyper\" is not a key (for example Down, 9, Return, Ctrl+S)"},
        BadLine{"keys Ctrl+*", "\"Ctrl+*\" is not a key (for example Down, 9, Return, Ctrl+S)"}));

TEST(SceneScript, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    const ReadResult result =
        read(QStringLiteral("# a demonstration\n\nroute 1 1\n  # pause\nwait 2\nquit\n"));
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.lines.size(), 3u);
    EXPECT_EQ(result.lines[0].number, 3);
    EXPECT_EQ(result.lines[1].number, 5);
    EXPECT_EQ(result.lines[2].number, 6);
}

TEST(SceneScript, ABadLineRefusesTheWholeSceneWithItsNumber) {
    const ReadResult result = read(QStringLiteral("route 1 1\nwait 1\nnext\nbogus\nquit\n"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorLine, 4);
    EXPECT_TRUE(result.lines.empty());
}

} // namespace

// A scene is read from a regular file of at most a mebibyte; anything else is refused unread.
TEST(SceneFile, IsReadFromARegularFileWithACap) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = dir.filePath(QStringLiteral("large.scene"));
    const QString good = dir.filePath(QStringLiteral("good.scene"));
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
