#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <optional>

class QSettings;

// The language of the program's own words: its dialogs, messages, tool tips and command-line
// texts. The device's face (the display, the control panel's printed captions, the windows'
// titles) is Japanese whatever this says.
enum class UiLanguage { Japanese, English };

namespace uilanguage {

// "ja" or "en", as --lang and the user's configuration write it; nothing for anything else.
std::optional<UiLanguage> fromCode(const QString& code);
QString code(UiLanguage language);

// Japanese unless the first of the user's UI languages is another one; the "C" locale, which
// names none, is Japanese. A language given on the command line wins, then the one kept in the
// user's configuration.
UiLanguage choose(const QStringList& systemUiLanguages, std::optional<UiLanguage> kept,
                  std::optional<UiLanguage> commandLine);

// The value of the last --lang among the arguments ("--lang en" or "--lang=en"), whatever it is;
// empty when not given.
QString commandLineCode(const QStringList& arguments);

// The user's own choice in their configuration; nothing: follow the system.
std::optional<UiLanguage> kept(const QSettings& preferences);
void keep(QSettings& preferences, std::optional<UiLanguage> language);

} // namespace uilanguage

// The translations of one language, the program's own and Qt's (its buttons and choosers),
// installed while this lives. Needs the application object.
class UiTranslators {
public:
    explicit UiTranslators(UiLanguage language);
    UiTranslators(const UiTranslators&) = delete;
    UiTranslators& operator=(const UiTranslators&) = delete;

    UiLanguage language() const { return language_; }

private:
    UiLanguage language_;
    QTranslator program_;
    QTranslator qt_;
};
