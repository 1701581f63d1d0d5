/*
 * Turns the command line into a language choice and a list without the language option, then hands
 * both to RouteTool::run, whose result becomes the exit code.
 */
#include "RouteTool.h"
#include "platform/UiLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    // The words in the user's language, or the one --lang names; the simulator's own choice is
    // kept per model and is not read here.
    const QString code = uilanguage::commandLineCode(arguments);
    const UiTranslators words(
        uilanguage::choose(QLocale::system().uiLanguages(), std::nullopt, uilanguage::fromCode(code)));
    // Going backwards, a removal never shifts an index still to be visited. The pair --lang en
    // loses both words; --lang=en, or a --lang with nothing after it, loses one.
    for (qsizetype i = arguments.size() - 1; i >= 1; --i) {
        if (arguments.at(i) == QLatin1String("--lang") && i + 1 < arguments.size())
            arguments.remove(i, 2);
        else if (arguments.at(i).startsWith(QLatin1String("--lang=")) ||
                 arguments.at(i) == QLatin1String("--lang"))
            arguments.remove(i);
    }
    arguments.removeFirst();
    // Tested after words is built, so that the refusal itself can come out translated; a null code
    // is let through.
    if (!code.isNull() && !uilanguage::fromCode(code)) {
        err << RouteTool::refusal(
                   QCoreApplication::translate("RouteTool", "--lang takes ja or en, not \"%1\"").arg(code))
            << Qt::endl;
        return static_cast<int>(RouteTool::Exit::Usage);
    }
    return static_cast<int>(RouteTool::run(arguments, out, err, words.language()));
}
