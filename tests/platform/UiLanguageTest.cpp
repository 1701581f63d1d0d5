/*
 * Checks how the interface language is settled. commandLineCode picks a code out of the arguments,
 * fromCode turns it into a language or nothing, and kept and keep read and store the user's choice
 * in a QSettings. choose then ranks these two against the system's languages.
 */
#include "platform/UiLanguage.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr auto ja = UiLanguage::Japanese;
constexpr auto en = UiLanguage::English;

struct ChoiceCase {
    const char* name;
    QStringList system;
    // Empty when the source names no language, which leaves the decision to the next one.
    std::optional<UiLanguage> kept;
    std::optional<UiLanguage> commandLine;
    UiLanguage chosen;
};

TEST(UiLanguageTest, TheCommandLineThenTheUsersChoiceThenTheSystemsFirstLanguage) {
    // Just the first system language counts: en-GB ahead of ja-JP gives English. A first language
    // that is neither, such as de-DE, also gives English, while the C locale and an empty list
    // fall back to Japanese.
    const ChoiceCase cases[] = {
        {"Japanese system", {QStringLiteral("ja-JP"), QStringLiteral("en-US")}, {}, {}, ja},
        {"C locale", {QStringLiteral("C")}, {}, {}, ja},
        {"no languages", {}, {}, {}, ja},
        {"English system", {QStringLiteral("en-US"), QStringLiteral("en")}, {}, {}, en},
        {"English first, Japanese after", {QStringLiteral("en-GB"), QStringLiteral("ja-JP")}, {}, {}, en},
        {"another language first", {QStringLiteral("de-DE")}, {}, {}, en},
        {"kept over the system", {QStringLiteral("ja-JP")}, en, {}, en},
        {"kept Japanese on an English system", {QStringLiteral("en-US")}, ja, {}, ja},
        {"command line over all", {QStringLiteral("en-US")}, en, ja, ja},
        {"command line on C", {QStringLiteral("C")}, {}, en, en},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(uilanguage::choose(c.system, c.kept, c.commandLine), c.chosen) << c.name;
}

TEST(UiLanguageTest, ReadsTheLastLangOfTheArguments) {
    // The code comes back unchecked: fr is returned here and refused by fromCode below. A --lang
    // with no value after it gives an empty code, and a lone -- ends the options, so the --lang=en
    // behind it is not read.
    const std::pair<QStringList, QString> cases[] = {
        {{QStringLiteral("MZ70")}, QString()},
        {{QStringLiteral("MZ70"), QStringLiteral("--lang"), QStringLiteral("en")}, QStringLiteral("en")},
        {{QStringLiteral("MZ70"), QStringLiteral("--lang=ja")}, QStringLiteral("ja")},
        {{QStringLiteral("MZ70"), QStringLiteral("--lang=ja"), QStringLiteral("--lang"),
          QStringLiteral("fr")},
         QStringLiteral("fr")},
        {{QStringLiteral("MZ70"), QStringLiteral("--lang")}, QString()},
        {{QStringLiteral("MZ70"), QStringLiteral("--"), QStringLiteral("--lang=en")}, QString()},
    };
    for (const auto& [arguments, code] : cases)
        EXPECT_EQ(uilanguage::commandLineCode(arguments), code) << arguments.join(u' ').toStdString();
    EXPECT_EQ(uilanguage::fromCode(QStringLiteral("en")), en);
    EXPECT_EQ(uilanguage::fromCode(QStringLiteral("ja")), ja);
    EXPECT_EQ(uilanguage::fromCode(QStringLiteral("fr")), std::nullopt);
}

TEST(UiLanguageTest, TheChoiceIsKeptAndForgotten) {
    QTemporaryDir folder;
    QSettings preferences(folder.filePath(QStringLiteral("p.conf")), QSettings::IniFormat);
    EXPECT_EQ(uilanguage::kept(preferences), std::nullopt);
    uilanguage::keep(preferences, en);
    EXPECT_EQ(uilanguage::kept(preferences), en);
    uilanguage::keep(preferences, std::nullopt);
    EXPECT_EQ(uilanguage::kept(preferences), std::nullopt);
}

} // namespace
