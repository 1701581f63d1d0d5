#include "SceneScript.h"

#include "platform/FileReplace.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <type_traits>

namespace Scene {

namespace {

struct Refusal {
    QString reason;
};
// A command, or why its line was refused.
struct Parsed {
    // Built straight from the command's own type: a variant moved from a variant makes GCC's
    // sanitizer build see uninitialised strings where there are none.
    template <typename C>
    requires(!std::is_same_v<C, Refusal>) Parsed(C c) : command(std::in_place_type<C>, std::move(c)) {}
    Parsed(Refusal r) : refused(true), reason(std::move(r.reason)) {}
    Command command;
    bool refused = false;
    QString reason;
};

bool allDigits(const QString& text, int longest) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return !text.isEmpty() && text.size() <= longest && digits.match(text).hasMatch();
}

std::optional<bool> onOff(const QString& word) {
    if (word == QLatin1String("on"))
        return true;
    if (word == QLatin1String("off"))
        return false;
    return std::nullopt;
}

// A refusal when the command does not have exactly this many words after its name.
std::optional<Refusal> wrongArity(const QStringList& words, qsizetype count, const QString& usage) {
    if (words.size() - 1 == count)
        return std::nullopt;
    return Refusal{QStringLiteral("expected \"%1\"").arg(usage)};
}

Parsed parseRoute(const QStringList& w) {
    if (auto refusal = wrongArity(w, 2, QStringLiteral("route ROUTE SECTION")))
        return *refusal;
    if (!allDigits(w[1], 5))
        return Refusal{QStringLiteral("route \"%1\" is not 1 to 5 digits").arg(w[1])};
    if (!allDigits(w[2], 3))
        return Refusal{QStringLiteral("section \"%1\" is not 1 to 3 digits").arg(w[2])};
    return SetRoute{w[1], w[2]};
}

Parsed parseWait(const QStringList& w) {
    if (auto refusal = wrongArity(w, 1, QStringLiteral("wait SECONDS")))
        return *refusal;
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    bool ok = number.match(w[1]).hasMatch();
    const double seconds = ok ? w[1].toDouble(&ok) : 0;
    if (!ok || !std::isfinite(seconds) || seconds > kLongestWaitSeconds)
        return Refusal{QStringLiteral("wait \"%1\" is not a number of seconds from 0 to %2")
                           .arg(w[1])
                           .arg(kLongestWaitSeconds)};
    return Wait{static_cast<int>(std::lround(seconds * 1000))};
}

Parsed parseTape(const QStringList& w) {
    if (auto refusal = wrongArity(w, 1, QStringLiteral("tape next|back|stop")))
        return *refusal;
    if (w[1] == QLatin1String("next"))
        return TapeCommand{Tape::Next};
    if (w[1] == QLatin1String("back"))
        return TapeCommand{Tape::Back};
    if (w[1] == QLatin1String("stop"))
        return TapeCommand{Tape::Stop};
    return Refusal{QStringLiteral("expected \"tape next|back|stop\"")};
}

Parsed parseToggle(const QStringList& w, Toggle what) {
    const QString usage = w[0] + QStringLiteral(" on|off");
    if (auto refusal = wrongArity(w, 1, usage))
        return *refusal;
    const std::optional<bool> on = onOff(w[1]);
    if (!on)
        return Refusal{QStringLiteral("expected \"%1\"").arg(usage)};
    return ToggleCommand{what, *on};
}

Parsed parseBacklight(const QStringList& w) {
    if (auto refusal = wrongArity(w, 1, QStringLiteral("backlight off|on1|on2")))
        return *refusal;
    if (w[1] == QLatin1String("off"))
        return BacklightCommand{Backlight::Off};
    if (w[1] == QLatin1String("on1"))
        return BacklightCommand{Backlight::On1};
    if (w[1] == QLatin1String("on2"))
        return BacklightCommand{Backlight::On2};
    return Refusal{QStringLiteral("expected \"backlight off|on1|on2\"")};
}

Parsed parseZoom(const QStringList& w) {
    if (auto refusal = wrongArity(w, 1, QStringLiteral("zoom N")))
        return *refusal;
    bool ok = allDigits(w[1], 1);
    const int factor = ok ? w[1].toInt() : 0;
    if (factor < 1 || factor > kLargestZoom)
        return Refusal{
            QStringLiteral("zoom \"%1\" is not a whole number from 1 to %2").arg(w[1]).arg(kLargestZoom)};
    return Zoom{factor};
}

// A key as Qt names it in text: modifiers, then one key of those a keyboard has.
Parsed parseKeys(const QStringList& w) {
    static const QRegularExpression key(QStringLiteral(
        "^((Ctrl|Shift|Alt)\\+)*([A-Za-z0-9+=-]|F[0-9]{1,2}|Return|Enter|Tab|Backtab|Esc|Escape|Del|Delete|"
        "Ins|Insert|Up|Down|Left|Right|Home|End|PgUp|PgDown|Space|Backspace)$"));
    if (w.size() < 2)
        return Refusal{QStringLiteral("expected \"keys KEY...\"")};
    for (qsizetype i = 1; i < w.size(); ++i)
        if (!key.match(w[i]).hasMatch())
            return Refusal{
                QStringLiteral("\"%1\" is not a key (for example Down, 9, Return, Ctrl+S)").arg(w[i])};
    return Keys{w.mid(1)};
}

Parsed parseWords(const QStringList& w) {
    const QString& verb = w[0];
    if (verb == QLatin1String("route"))
        return parseRoute(w);
    if (verb == QLatin1String("wait"))
        return parseWait(w);
    if (verb == QLatin1String("next") || verb == QLatin1String("back")) {
        if (auto refusal = wrongArity(w, 0, verb))
            return *refusal;
        return StepCommand{verb == QLatin1String("next") ? Step::Next : Step::Back};
    }
    if (verb == QLatin1String("tape"))
        return parseTape(w);
    if (verb == QLatin1String("night"))
        return parseToggle(w, Toggle::Night);
    if (verb == QLatin1String("clear"))
        return parseToggle(w, Toggle::Clear);
    if (verb == QLatin1String("fullscreen"))
        return parseToggle(w, Toggle::Fullscreen);
    if (verb == QLatin1String("auto"))
        return parseToggle(w, Toggle::Auto);
    if (verb == QLatin1String("backlight"))
        return parseBacklight(w);
    if (verb == QLatin1String("zoom"))
        return parseZoom(w);
    if (verb == QLatin1String("record")) {
        if (auto refusal = wrongArity(w, 1, QStringLiteral("record on|off")))
            return *refusal;
        const std::optional<bool> on = onOff(w[1]);
        if (!on)
            return Refusal{QStringLiteral("expected \"record on|off\"")};
        return Record{*on};
    }
    if (verb == QLatin1String("keys"))
        return parseKeys(w);
    if (verb == QLatin1String("type")) {
        if (w.size() < 2)
            return Refusal{QStringLiteral("expected \"type TEXT\"")};
        return Type{w.mid(1).join(QLatin1Char(' '))};
    }
    if (verb == QLatin1String("quit")) {
        if (auto refusal = wrongArity(w, 0, verb))
            return *refusal;
        return Quit{};
    }
    return Refusal{QStringLiteral("unknown command \"%1\"").arg(verb)};
}

} // namespace

ReadResult read(const QString& text) {
    ReadResult result;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const int number = static_cast<int>(i) + 1;
        const Parsed parsed = parseWords(words);
        if (parsed.refused) {
            result.lines.clear();
            result.errorLine = number;
            result.error = parsed.reason;
            return result;
        }
        result.lines.push_back({number, parsed.command});
    }
    result.ok = true;
    return result;
}

ReadResult load(const QString& path) {
    ReadResult refused;
    // Only a regular file has an end to read to: a device or a pipe could run on for ever.
    if (!FileReplace::isRegularFile(path)) {
        refused.error = QFileInfo::exists(path)
                            ? QStringLiteral("not a regular file: a scene is read from a file")
                            : QStringLiteral("no such file");
        return refused;
    }
    QString error;
    const std::optional<QByteArray> bytes = FileReplace::readRegular(path, kLargestSceneBytes + 1, &error);
    if (!bytes) {
        refused.error = error;
        return refused;
    }
    if (bytes->size() > kLargestSceneBytes) {
        refused.error = QStringLiteral("larger than %1 bytes: too large for a scene").arg(kLargestSceneBytes);
        return refused;
    }
    return read(QString::fromUtf8(*bytes));
}

} // namespace Scene
