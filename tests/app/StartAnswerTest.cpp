/*
 * Checks how the program answers its command line before any window exists: with help or version
 * text, with a refusal and exit code 2, or with nothing, which lets the start go on. A table of
 * argument lists drives answerBeforeStart, and each row holds the expected exit code and texts.
 * Arguments that might be Qt's own are passed over at first and judged by a second call with
 * QtOptions::TakenOut. The remaining tests call the helpers directly: the reading of a serve
 * address, the choice of the scenes guide's path and the warning about a screen that does not
 * exist.
 */
#include "app/StartAnswer.h"
#include "app/CommandLine.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// One row of the table. The texts are compared only when exitCode holds a value; in a row with
// std::nullopt the out and err fields are not looked at.
struct AnswerCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there, which rules out spaces and dashes.
    const char* name;
    QStringList arguments;
    std::optional<int> exitCode; // nothing: the program starts
    const char* out;             // the answer's start on the standard output
    const char* err;             // the whole standard error
};

class StartAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(StartAnswers, ComeBeforeAnyWindow) {
    const AnswerCase& c = GetParam();
    // The program is given by its full path, yet the expected texts begin with plain MZ70: the
    // folder must not show up in a message.
    const auto answer = answerBeforeStart(QStringList{QStringLiteral("/opt/x/bin/MZ70")} + c.arguments,
                                          QStringLiteral("4.0.0"), QStringLiteral("guide/scenes.md"));
    // Has to be an ASSERT: going on after a mismatch would dereference an empty optional below.
    ASSERT_EQ(answer.has_value(), c.exitCode.has_value());
    // Both sides are empty here, so the row has passed.
    if (!answer)
        return;
    EXPECT_EQ(answer->exitCode, *c.exitCode);
    // Compares only as many characters as the row gives. For "MZ70 4.0.0\n" that is the first 11,
    // and for help just the usage line, so the option list can change without touching the table.
    // An output shorter than the row's text fails too, because left() then returns it whole.
    EXPECT_EQ(answer->out.left(qsizetype(std::strlen(c.out))).toStdString(), c.out);
    EXPECT_EQ(answer->err.toStdString(), c.err);
}

// The rows also fix which rule wins. "-h --zoom 2" still gives help, but "-platform offscreen
// --help" gives no answer yet, because -platform may belong to Qt. In "--route 1 --section -1" the
// -1 is taken as the value of --section and refused by that option's own message. The lambda at
// the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, StartAnswers,
    ::testing::Values(
        AnswerCase{"Help", {"--help"}, 0, "Usage: MZ70 [options]\n", ""},
        AnswerCase{"ShortHelp", {"-h", "--zoom", "2"}, 0, "Usage: MZ70 [options]\n", ""},
        AnswerCase{"Version", {"--version"}, 0, "MZ70 4.0.0\n", ""},
        AnswerCase{"BadValue",
                   {"--zoom", "9"},
                   2,
                   "",
                   "MZ70: --zoom takes a whole number from 1 to 4, not \"9\"; see --help\n"},
        AnswerCase{
            "UnknownOption", {"--frobnicate"}, 2, "", "MZ70: Unknown option 'frobnicate'; see --help\n"},
        AnswerCase{"Positional", {"route.hy3"}, 2, "", "MZ70: Unexpected argument: route.hy3; see --help\n"},
        // Only the application object knows Qt's own options: it answers once they are taken out.
        AnswerCase{"QtOption", {"-platform", "offscreen", "--help"}, std::nullopt, "", ""},
        AnswerCase{"Start", {"--route", "1", "--script", "a.scene"}, std::nullopt, "", ""},
        AnswerCase{"BadServe",
                   {"--serve", "localhost:80"},
                   2,
                   "",
                   "MZ70: --serve takes [ADDR:]PORT, PORT from 0 to 65535 and ADDR an IP address, not "
                   "\"localhost:80\"; see --help\n"},
        AnswerCase{"Serve", {"--serve", "18070"}, std::nullopt, "", ""},
        // A value that starts with a dash is a value, refused at once, not an option of Qt's.
        AnswerCase{"DashSection",
                   {"--route", "1", "--section", "-1"},
                   2,
                   "",
                   "MZ70: --section takes 1 to 3 digits, not \"-1\"; see --help\n"},
        AnswerCase{"DashRoute",
                   {"--route", "-1"},
                   2,
                   "",
                   "MZ70: --route takes 1 to 5 digits, not \"-1\"; see --help\n"},
        AnswerCase{"DashZoom",
                   {"--zoom", "-3", "--auto"},
                   2,
                   "",
                   "MZ70: --zoom takes a whole number from 1 to 4, not \"-3\"; see --help\n"},
        AnswerCase{
            "DashLanguage", {"--lang", "-x"}, 2, "", "MZ70: --lang takes ja or en, not \"-x\"; see --help\n"},
        AnswerCase{"DashEdit",
                   {"--edit", "-1"},
                   2,
                   "",
                   "MZ70: --edit takes a route number from 1 to 99999, not \"-1\"; see --help\n"},
        AnswerCase{"DashInterval",
                   {"--auto", "--interval", "-5"},
                   2,
                   "",
                   "MZ70: --interval takes a number of seconds above 0, not \"-5\"; see --help\n"},
        AnswerCase{"DashTimeScale",
                   {"--time-scale", "-0.001"},
                   2,
                   "",
                   "MZ70: --time-scale takes a number above 0 up to 1000, not \"-0.001\"; see --help\n"},
        AnswerCase{"DashFps",
                   {"--record", "a.mkv", "--fps", "-1"},
                   2,
                   "",
                   "MZ70: --fps takes 30 or 60, not \"-1\"; see --help\n"},
        AnswerCase{"DashQuality",
                   {"--record", "a.mkv", "--quality", "-1"},
                   2,
                   "",
                   "MZ70: --quality takes a whole number from 0 to 51, not \"-1\"; see --help\n"},
        AnswerCase{
            "DashMaxLength",
            {"--record", "a.mkv", "--max-length", "-5"},
            2,
            "",
            "MZ70: --max-length takes a whole number of minutes from 1 to 10080, not \"-5\"; see --help\n"},
        AnswerCase{"EmptyScene",
                   {"--script="},
                   2,
                   "",
                   "MZ70: --script takes the name of a scene file; see --help\n"},
        AnswerCase{
            "EmptyTake", {"--record="}, 2, "", "MZ70: --record takes the name of a video file; see --help\n"},
        AnswerCase{"MissingValue", {"--route"}, 2, "", "MZ70: Missing value after '--route'; see --help\n"},
        AnswerCase{"NoArguments", {}, std::nullopt, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the application object took Qt's options out, what is left unknown is refused.
TEST(StartAnswer, AnUnknownOptionIsRefusedOnceQtsAreTakenOut) {
    // The option is misspelt on purpose: it resembles Qt's -platform but is not one.
    const QStringList arguments{QStringLiteral("MZ70"), QStringLiteral("-platfrom"), QStringLiteral("x")};
    // Without the fourth argument the unknown option is left open, as Qt might still claim it, so
    // the optional must be empty.
    EXPECT_FALSE(answerBeforeStart(arguments, QStringLiteral("4.0.0"), QStringLiteral("s.md")));
    const auto answer =
        answerBeforeStart(arguments, QStringLiteral("4.0.0"), QStringLiteral("s.md"), QtOptions::TakenOut);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->exitCode, 2);
    // Only the beginning is compared, which leaves open how the message quotes the rest.
    EXPECT_TRUE(answer->err.startsWith(QStringLiteral("MZ70: Unknown option"))) << answer->err.toStdString();
}

TEST(ServeAddress, IsReadAsTyped) {
    struct Case {
        const char* text;
        std::optional<StartOptions::Serve> serve;
    };
    // The rows sit on the edges: ports 0 and 65535 are read, 65536 is refused, and so is "+80",
    // although it could pass for a number. An IPv6 address needs brackets, which are dropped from
    // the result: "[::1]:18070" gives ::1, while "::1:18070" is refused, since its last colon
    // could belong to the address.
    const Case cases[] = {
        {"18070", StartOptions::Serve{QStringLiteral("127.0.0.1"), 18070}},
        {"0", StartOptions::Serve{QStringLiteral("127.0.0.1"), 0}},
        {"0.0.0.0:8080", StartOptions::Serve{QStringLiteral("0.0.0.0"), 8080}},
        {"192.168.1.20:65535", StartOptions::Serve{QStringLiteral("192.168.1.20"), 65535}},
        {"[::1]:18070", StartOptions::Serve{QStringLiteral("::1"), 18070}},
        {"65536", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"http", std::nullopt},
        {"localhost:18070", std::nullopt},
        {"::1:18070", std::nullopt},
        {"1.2.3.4:", std::nullopt},
        {"+80", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto serve = serveAddressFrom(QString::fromLatin1(c.text));
        // A mismatch here ends the whole test, so the rows after it are not tried; the trailing
        // text tells which row it was.
        ASSERT_EQ(serve.has_value(), c.serve.has_value()) << c.text;
        if (serve) {
            EXPECT_EQ(serve->address, c.serve->address) << c.text;
            EXPECT_EQ(serve->port, c.serve->port) << c.text;
        }
    }
}

TEST(StartAnswer, HelpNamesTheScenesGuide) {
    const auto answer =
        answerBeforeStart({QStringLiteral("MZ70"), QStringLiteral("--help")}, QStringLiteral("4.0.0"),
                          QStringLiteral("/usr/share/doc/x/scenes.md"));
    ASSERT_TRUE(answer);
    // The closing bracket is part of the expected text: it shows that the path stands whole, with
    // nothing between its end and the bracket.
    EXPECT_TRUE(answer->out.contains(QStringLiteral("/usr/share/doc/x/scenes.md)")))
        << answer->out.toStdString();
}

// The same bin folder is asked about twice, and only the folders beside it change in between, so
// the first question must come before the second mkpath.
TEST(StartAnswer, ScenesGuideIsTheInstalledOneOnceInstalled) {
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    EXPECT_EQ(scenesGuideFor(root.filePath(QStringLiteral("bin"))), QStringLiteral("docs/scenes.md"));
    // Making this folder is what switches the answer. The guide itself is never created, so the
    // returned path does not depend on that file being there.
    ASSERT_TRUE(root.mkpath(QStringLiteral("share/mz70/samples")));
    EXPECT_EQ(scenesGuideFor(root.filePath(QStringLiteral("bin"))),
              root.filePath(QStringLiteral("share/doc/mz70/docs/scenes.md")));
}

// The index passed in counts from 0, while the message counts from 1. With two screens, index 1 is
// the last one and gives an empty text; index 2 is reported as --screen 3. The names come in as a
// list, so the test does not depend on the screens of the machine it runs on.
TEST(StartAnswer, ScreenPastTheLastIsNamedWithTheScreensThereAre) {
    const QStringList two{QStringLiteral("HDMI-1"), QStringLiteral("DP-2")};
    EXPECT_EQ(screenWarning(QStringLiteral("MZ70"), 1, two), QString());
    EXPECT_EQ(screenWarning(QStringLiteral("MZ70"), 2, two).toStdString(),
              "MZ70: warning: --screen 3: there is no such screen, the screens are 1 \"HDMI-1\", 2 \"DP-2\"; "
              "using screen 1");
}

} // namespace
