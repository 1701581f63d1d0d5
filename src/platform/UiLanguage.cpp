/*
 * Settles whether the program speaks Japanese or English and installs the matching translations.
 * choose() ranks a language from the command line, one from the stored preferences and the
 * system's own list. keep() and kept() share one settings key, so a choice written by one is read
 * back by the other.
 */
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>

namespace {
const QString kLanguageKey = QStringLiteral("language");
} // namespace

namespace uilanguage {

// The match is exact and case-sensitive: "JA" or "ja_JP" gives nothing.
std::optional<UiLanguage> fromCode(const QString& code) {
    if (code == QLatin1String("ja"))
        return UiLanguage::Japanese;
    if (code == QLatin1String("en"))
        return UiLanguage::English;
    return std::nullopt;
}

QString code(UiLanguage language) {
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("ja");
}

UiLanguage choose(const QStringList& systemUiLanguages, std::optional<UiLanguage> kept,
                  std::optional<UiLanguage> commandLine) {
    if (commandLine)
        return *commandLine;
    if (kept)
        return *kept;
    // An empty list gives an empty string here and so Japanese, as does "ja-JP"; "de-DE" ends as
    // English.
    const QString first = systemUiLanguages.value(0);
    // The C locale names no language ("C", or English in its spelling of the C locale).
    if (first.isEmpty() || first == QLatin1String("C") || first.startsWith(QLatin1String("ja")))
        return UiLanguage::Japanese;
    return UiLanguage::English;
}

QString commandLineCode(const QStringList& arguments) {
    // The last one counts, as with the other options.
    QString code;
    // Starts at 1 to pass over the program's name. A --lang with nothing after it yields an empty
    // value, which replaces an earlier one.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--lang"))
            code = arguments.value(++i);
        else if (a.startsWith(QLatin1String("--lang=")))
            code = a.mid(7);
    }
    return code;
}

// An absent or unknown value reads as no choice.
std::optional<UiLanguage> kept(const QSettings& preferences) {
    return fromCode(preferences.value(kLanguageKey).toString());
}

void keep(QSettings& preferences, std::optional<UiLanguage> language) {
    if (language)
        preferences.setValue(kLanguageKey, code(*language));
    else
        preferences.remove(kLanguageKey);
}

} // namespace uilanguage

UiTranslators::UiTranslators(UiLanguage language) : language_(language) {
    const QString code = uilanguage::code(language);
    if (program_.load(QStringLiteral(":/translations/mz70_") + code))
        QCoreApplication::installTranslator(&program_);
    // Qt's own words (はい, いいえ, the file chooser) in the same language.
    if (qt_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}
