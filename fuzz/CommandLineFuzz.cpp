/*
 * Feeds arbitrary argument lists to the command-line parser and to the early answer, and traps
 * when their verdicts conflict or an accepted option lies outside its range. Option values are
 * checked only after a successful parse.
 */
#include "app/CommandLine.h"
#include "app/StartAnswer.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>

// The arguments are the input split at NUL bytes, as the process would get them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Stands in the program-name position, so the fuzzed parts start at index 1; empty input still
    // adds one empty argument.
    QStringList arguments{QStringLiteral("MZ70")};
    for (const QByteArray& part :
         QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0'))
        arguments << QString::fromUtf8(part);
    CommandLine line;
    const bool understood = line.parse(arguments);
    const auto answer =
        answerBeforeStart(arguments, QStringLiteral("4.0.0"), QStringLiteral("s.md"), QtOptions::TakenOut);
    // Once Qt's options are out, the program starts only on arguments it understood.
    if (!answer && !understood)
        __builtin_trap();
    if (answer && answer->exitCode != 0 && answer->exitCode != 2)
        __builtin_trap();
    if (!understood)
        return 0;
    const StartOptions& o = line.options();
    // Accepts ASCII digits only, and refuses empty text.
    auto digits = [](const QString& text, qsizetype longest) {
        if (text.isEmpty() || text.size() > longest)
            return false;
        for (QChar c : text)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    // The negated comparisons also trap on NaN, which a plain <= 0 test would let through.
    if ((o.zoom && (*o.zoom < 1 || *o.zoom > 4)) || (o.screen && *o.screen < 0) ||
        (o.edit && (*o.edit < 1 || *o.edit > 99999)) || (o.fps != 30 && o.fps != 60) ||
        (o.quality && (*o.quality < 0 || *o.quality > 51)) ||
        (o.intervalSeconds && !(*o.intervalSeconds > 0)) ||
        (o.timeScale && !(*o.timeScale > 0 && *o.timeScale <= 1000)))
        __builtin_trap();
    // A route needs a section too: "12345" with "1" passes, "12" with an empty section traps.
    if (!o.route.isEmpty() && (!digits(o.route, 5) || !digits(o.section, 3)))
        __builtin_trap();
    return 0;
}
