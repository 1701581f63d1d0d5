/*
 * Turns lines of words into commands and runs them against a Ports object. parseLine() splits the
 * line, and parseWords() finds the verb in kTable and hands the other words to that row's parser,
 * which gives either a fault or a command holding an action. Parsing touches no port; the action
 * does its work only when Runner::run() calls it. The Finish it returns then tells the runner to
 * end, to wait a fixed time, or to poll a condition up to a limit. The usage, help and Markdown
 * texts come from the same table.
 */
#include "Commands.h"

#include "FareTable.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Commands {

namespace {

constexpr int kLampTestMs = 3000; // a route set holds the next command for its lamp test

// The context must stay the one given in the QT_TRANSLATE_NOOP marks of kTable, or help() and
// waits() would not find their translations.
QString tr(const char* text) {
    return QCoreApplication::translate("Commands", text);
}

Parsed fault(const QString& why) {
    return {{}, why};
}

Parsed expected(const QString& usage) {
    return fault(tr("expected \"%1\"").arg(usage));
}

// plannedMs is what can be told of the length before the command runs; the wait itself comes from
// the Finish. The conditional waits leave it at 0, as their length depends on the ports.
Parsed command(std::function<Finish(Ports&)> action, int plannedMs = 0) {
    return {{{}, std::move(action), plannedMs}, {}};
}

// An action that only presses: done as soon as it has.
template <typename Press> Parsed press(Press p) {
    // The press is captured by value because the action runs after the parser has returned.
    return command([p](Ports& ports) {
        p(ports);
        return Finish{};
    });
}

bool allDigits(const QString& text, int longest) {
    // Only ASCII digits match, so full-width digits are refused, as are signs.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return !text.isEmpty() && text.size() <= longest && digits.match(text).hasMatch();
}

// A whole number from lowest to highest, as digits.
std::optional<int> wholeNumber(const QString& text, int lowest, int highest) {
    // Six digits at most keep toInt() within range. Leading zeros count towards the six.
    if (!allDigits(text, 6))
        return std::nullopt;
    const int n = text.toInt();
    if (n < lowest || n > highest)
        return std::nullopt;
    return n;
}

// Seconds from 0 to a day, decimals allowed, as milliseconds.
std::optional<int> seconds(const QString& text) {
    // Signs, exponents, ".5" and "5." do not match; "2.5" does and becomes 2500 ms.
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    bool ok = number.match(text).hasMatch();
    const double s = ok ? text.toDouble(&ok) : 0;
    // The limit is tested before the conversion, so the rounded milliseconds fit an int: a day is
    // 86400000. A string of digits too long for a double fails here as well.
    if (!ok || !std::isfinite(s) || s > kLongestWaitSeconds)
        return std::nullopt;
    return static_cast<int>(std::lround(s * 1000));
}

Parsed notSeconds(const QString& what, const QString& text) {
    return fault(
        tr("%1 \"%2\" is not a number of seconds from 0 to %3").arg(what, text).arg(kLongestWaitSeconds));
}

// The index of the word among the choices.
std::optional<int> choice(const QString& word, std::initializer_list<const char*> choices) {
    // The position matters to callers, which turn it into a bool or an enumerator, so the order of
    // the choices is part of their meaning.
    int index = 0;
    for (const char* c : choices) {
        if (word == QLatin1String(c))
            return index;
        ++index;
    }
    return std::nullopt;
}

// One word of the choices, or the usage as the fault.
template <typename Make>
Parsed oneOf(const QStringList& a, const QString& usage, std::initializer_list<const char*> choices,
             Make make) {
    if (a.size() != 1)
        return expected(usage);
    const std::optional<int> index = choice(a[0], choices);
    return index ? make(*index) : expected(usage);
}

template <typename Make> Parsed onOff(const QStringList& a, const QString& usage, Make make) {
    // "off" comes first so that index 1 means on, although the usage shows "on|off". Capturing
    // make by reference is enough, since oneOf() calls it before returning.
    return oneOf(a, usage, {"off", "on"}, [&make](int on) { return make(on == 1); });
}

Parsed toggle(const QStringList& a, const QString& usage, Toggle what) {
    return onOff(a, usage, [what](bool on) { return press([what, on](Ports& p) { p.toggle(what, on); }); });
}

template <typename Press> Parser noArguments(Press p) {
    return
        [p](const QStringList& a, const QString& usage) { return a.isEmpty() ? press(p) : expected(usage); };
}

Parsed parseRoute(const QStringList& a, const QString& usage) {
    if (a.size() != 2)
        return expected(usage);
    if (!allDigits(a[0], 5))
        return fault(tr("route \"%1\" is not 1 to 5 digits").arg(a[0]));
    if (!allDigits(a[1], 3))
        return fault(tr("section \"%1\" is not 1 to 3 digits").arg(a[1]));
    // Both stay text, so leading zeros reach the port as they were typed: "007" is not turned into
    // 7.
    const QString route = a[0];
    const QString section = a[1];
    return command(
        [route, section](Ports& p) {
            p.setRoute(route, section);
            return Finish{};
        },
        kLampTestMs);
}

Parsed parseWait(const QStringList& a, const QString& usage) {
    if (a.size() != 1)
        return expected(usage);
    const std::optional<int> ms = seconds(a[0]);
    if (!ms)
        return notSeconds(QStringLiteral("wait"), a[0]);
    const int waitMs = *ms;
    // The action does nothing but ask for the time. With no condition in the Finish, the runner
    // reports success once the wait is over.
    return command([waitMs](Ports&) { return Finish{waitMs, {}, {}, false}; }, waitMs);
}

// The optional last argument of a conditional wait: how long at most.
std::optional<int> timeoutMs(const QStringList& a, qsizetype index, int defaultSeconds) {
    // A missing argument gives the default, 60 seconds becoming 60000 ms. Nothing is returned only
    // for an argument that is present but unreadable, which is why the callers may quote a[index]
    // in their fault.
    return a.size() > index ? seconds(a[index]) : std::optional<int>(defaultSeconds * 1000);
}

QString secondsText(int ms) {
    // Whole seconds show no decimals: 60000 reads "60" and 2500 reads "2.5". Six significant
    // digits are kept, so 12345678 reads "12345.7".
    return QString::number(ms / 1000.0);
}

Parsed parseWaitUntilStop(const QStringList& a, const QString& usage) {
    if (a.size() < 1 || a.size() > 2)
        return expected(usage);
    // The help text in kTable writes the upper bound out as 300, so a change to kFareRowCount has
    // to be carried over there.
    const std::optional<int> stop = wholeNumber(a[0], 1, kFareRowCount - 1);
    if (!stop)
        return fault(tr("stop \"%1\" is not a whole number from 1 to %2").arg(a[0]).arg(kFareRowCount - 1));
    const std::optional<int> limit = timeoutMs(a, 1, kStopWaitSeconds);
    if (!limit)
        return notSeconds(QStringLiteral("timeout"), a[1]);
    const int n = *stop;
    const int ms = *limit;
    // Nothing is pressed here; the runner looks at the condition until it holds or ms have passed.
    // It asks for exactly stop n, so a display already there succeeds at the first look, while one
    // beyond it does not count.
    return command([n, ms](Ports&) {
        return Finish{
            ms, [n](const Ports& p) { return p.shownStop() == n; },
            [n, ms] { return tr("stop %1 was not shown within %2 seconds").arg(n).arg(secondsText(ms)); },
            false};
    });
}

Parsed parseWaitUntilIdle(const QStringList& a, const QString& usage) {
    if (a.size() > 1)
        return expected(usage);
    // The timeout is the only argument here, hence index 0, where wait-until-stop has it after the
    // stop.
    const std::optional<int> limit = timeoutMs(a, 0, kIdleWaitSeconds);
    if (!limit)
        return notSeconds(QStringLiteral("timeout"), a[0]);
    const int ms = *limit;
    return command([ms](Ports&) {
        return Finish{
            ms, [](const Ports& p) { return p.idle(); },
            [ms] {
                return tr("the sounds and the speech did not end within %1 seconds").arg(secondsText(ms));
            },
            false};
    });
}

Parsed parseZoom(const QStringList& a, const QString& usage) {
    if (a.size() != 1)
        return expected(usage);
    const std::optional<int> factor = wholeNumber(a[0], 1, kLargestZoom);
    // The length test refuses "02", whose value alone would pass. It also means that kLargestZoom
    // cannot go beyond 9 without a change here.
    if (!factor || a[0].size() > 1)
        return fault(tr("zoom \"%1\" is not a whole number from 1 to %2").arg(a[0]).arg(kLargestZoom));
    const int f = *factor;
    return press([f](Ports& p) { p.zoom(f); });
}

// A key as Qt names it in text: modifiers, then one key of those a keyboard has.
Parsed parseKeys(const QStringList& a, const QString& usage) {
    // Modifiers may come in any order, and case counts: "ctrl+s" does not match. In "Ctrl++" the
    // group takes "Ctrl+" and the last plus is the key itself.
    static const QRegularExpression key(QStringLiteral(
        "^((Ctrl|Shift|Alt)\\+)*([A-Za-z0-9+=-]|F[0-9]{1,2}|Return|Enter|Tab|Backtab|Esc|Escape|Del|Delete|"
        "Ins|Insert|Up|Down|Left|Right|Home|End|PgUp|PgDown|Space|Backspace)$"));
    if (a.isEmpty())
        return expected(usage);
    // Every key is checked before the command is made, so a mistake in the third one leaves the
    // first two unpressed.
    for (const QString& k : a)
        if (!key.match(k).hasMatch())
            return fault(tr("\"%1\" is not a key (for example Down, 9, Return, Ctrl+S)").arg(k));
    const QStringList keys = a;
    return press([keys](Ports& p) { p.keys(keys); });
}

// The words as they were written, one space between them.
Parsed parseType(const QStringList& a, const QString& usage) {
    if (a.isEmpty())
        return expected(usage);
    const QString text = a.join(QLatin1Char(' '));
    return press([text](Ports& p) { p.type(text); });
}

Parsed parseQuit(const QStringList& a, const QString& usage) {
    if (!a.isEmpty())
        return expected(usage);
    return command([](Ports& p) {
        p.quit();
        // The last field marks the end: the runner then reports at once and arms no further wait.
        return Finish{0, {}, {}, true};
    });
}

// The verbs, in the order the guide lists them.
const std::array kTable{
    Row{"route", "ROUTE SECTION",
        QT_TRANSLATE_NOOP(
            "Commands",
            "系統 ROUTE 区間 SECTION リセット on the keypad (ROUTE is 1 to 5 digits, SECTION 1 to 3)"),
        QT_TRANSLATE_NOOP("Commands", "the lamp test (3 seconds)"), parseRoute},
    Row{"wait", "SECONDS",
        QT_TRANSLATE_NOOP("Commands",
                          "waits before the next line; decimals allowed (wait 2.5), at most a day"),
        QT_TRANSLATE_NOOP("Commands", "SECONDS"), parseWait},
    Row{"wait-until-stop", "STOP [SECONDS]",
        QT_TRANSLATE_NOOP("Commands",
                          "waits until the display shows stop STOP (1 to 300), for example in an auto "
                          "run; a fault of the scene when it has not within SECONDS (600)"),
        QT_TRANSLATE_NOOP("Commands", "until stop STOP is shown"), parseWaitUntilStop},
    Row{"wait-until-idle", "[SECONDS]",
        QT_TRANSLATE_NOOP("Commands",
                          "waits until no sound plays and the announcement has been spoken; a fault of "
                          "the scene when they have not ended within SECONDS (60)"),
        QT_TRANSLATE_NOOP("Commands", "until sounds and speech end"), parseWaitUntilIdle},
    Row{"next", "", QT_TRANSLATE_NOOP("Commands", "データ送り"),
        QT_TRANSLATE_NOOP("Commands", "the step sound, where the options wait for it"),
        noArguments([](Ports& p) { p.step(Step::Next); })},
    Row{"back", "", QT_TRANSLATE_NOOP("Commands", "データ戻し"),
        QT_TRANSLATE_NOOP("Commands", "the step sound, where the options wait for it"),
        noArguments([](Ports& p) { p.step(Step::Back); })},
    Row{"tape", "next|back|stop", QT_TRANSLATE_NOOP("Commands", "the tape's 送り / 戻し / ■"), "",
        [](const QStringList& a, const QString& usage) {
            // The index is cast straight to Tape, so these words must stay in the order of its
            // enumerators.
            return oneOf(a, usage, {"next", "back", "stop"},
                         [](int t) { return press([t](Ports& p) { p.tape(static_cast<Tape>(t)); }); });
        }},
    Row{"night", "on|off", QT_TRANSLATE_NOOP("Commands", "深夜料金"), "",
        [](const QStringList& a, const QString& usage) { return toggle(a, usage, Toggle::Night); }},
    Row{"clear", "on|off", QT_TRANSLATE_NOOP("Commands", "表示消去"), "",
        [](const QStringList& a, const QString& usage) { return toggle(a, usage, Toggle::Clear); }},
    Row{"backlight", "off|on1|on2", QT_TRANSLATE_NOOP("Commands", "the backlight buttons OFF / ON1 / ON2"),
        "",
        [](const QStringList& a, const QString& usage) {
            // As with the tape, the order of the words must match the enumerators of Backlight.
            return oneOf(a, usage, {"off", "on1", "on2"}, [](int b) {
                return press([b](Ports& p) { p.backlight(static_cast<Backlight>(b)); });
            });
        }},
    Row{"zoom", "N", QT_TRANSLATE_NOOP("Commands", "draws the panel window N times as large (1 to 4)"), "",
        parseZoom},
    Row{"fullscreen", "on|off",
        QT_TRANSLATE_NOOP("Commands", "the panel window on its whole screen, or back"), "",
        [](const QStringList& a, const QString& usage) { return toggle(a, usage, Toggle::Fullscreen); }},
    Row{"auto", "on|off", QT_TRANSLATE_NOOP("Commands", "auto run (自動運行), as the P key"), "",
        [](const QStringList& a, const QString& usage) { return toggle(a, usage, Toggle::Auto); }},
    Row{"record", "on|off",
        QT_TRANSLATE_NOOP("Commands", "a recording of the display in real time, as the F9 key (nothing in a "
                                      "--record take, which records all of it)"),
        "",
        [](const QStringList& a, const QString& usage) {
            // Recording has a port call of its own, so this goes through onOff() and not through
            // toggle().
            return onOff(a, usage, [](bool on) { return press([on](Ports& p) { p.record(on); }); });
        }},
    Row{"keys", "KEY...",
        QT_TRANSLATE_NOOP(
            "Commands", "presses the keys on the window that has the focus, one after another, as a keyboard "
                        "would: Down, 9, Return, Ctrl+S (for example in the route editor opened with --edit "
                        "N), or the zoom keys Ctrl++, Ctrl+-, Ctrl+0 on the panel"),
        "", parseKeys},
    Row{"type", "TEXT",
        QT_TRANSLATE_NOOP("Commands",
                          "types the text on the window that has the focus, as a keyboard would: "
                          "type 東室蘭 in the search field of the route list opened with --routes"),
        "", parseType},
    Row{"quit", "",
        QT_TRANSLATE_NOOP("Commands",
                          "ends the program without the question and saves the settings, "
                          "as はい does (a --record take leaves the settings file as it found it)"),
        "", parseQuit},
};

} // namespace

std::span<const Row> table() {
    return kTable;
}

const Row* find(const QString& name) {
    // The whole name must match, case included. The pointer returned leads into kTable and so
    // stays valid as long as the program runs.
    const auto row = std::find_if(kTable.begin(), kTable.end(),
                                  [&name](const Row& r) { return name == QLatin1String(r.name); });
    return row == kTable.end() ? nullptr : &*row;
}

QString usage(const Row& row) {
    const QString name = QString::fromLatin1(row.name);
    // Tests the first character, as a verb without arguments holds an empty string, not null:
    // "next" stays "next", while zoom gives "zoom N".
    return *row.arguments ? name + QLatin1Char(' ') + QString::fromLatin1(row.arguments) : name;
}

QString help(const Row& row) {
    return tr(row.help);
}

QString waits(const Row& row) {
    return *row.waits ? tr(row.waits) : QString();
}

Parsed parseWords(const QStringList& words) {
    if (words.isEmpty())
        return fault(tr("no command"));
    const Row* row = find(words[0]);
    if (!row)
        return fault(tr("unknown command \"%1\"").arg(words[0]));
    // The parser gets only the words after the verb, and the usage text to quote when they do not
    // fit.
    Parsed parsed = row->parse(words.mid(1), usage(*row));
    // The words are kept whole, verb included, and only with a command that can run.
    if (parsed.ok())
        parsed.command.words = words;
    return parsed;
}

Parsed parseLine(const QString& line) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // A blank line gives an empty list and so the "no command" fault; a caller that allows blank
    // lines has to pass over them first.
    return parseWords(line.split(blanks, Qt::SkipEmptyParts));
}

QString markdownTable() {
    QString text = QStringLiteral("| command | what it does | waits |\n|---|---|---|\n");
    // A bare bar would end the table cell, so "next|back|stop" is written with a backslash before
    // each bar.
    const auto cell = [](QString text) { return text.replace(QLatin1Char('|'), QLatin1String("\\|")); };
    // Takes the source texts and not their translations, so the table is the same in every
    // language. The help texts hold Japanese and are read as UTF-8; Latin-1 is enough for the
    // names and arguments.
    for (const Row& row : kTable)
        text += QStringLiteral("| `%1` | %2 | %3 |\n")
                    .arg(cell(usage(row)), cell(QString::fromUtf8(row.help)),
                         *row.waits ? cell(QString::fromUtf8(row.waits)) : QStringLiteral("—"));
    return text;
}

void Runner::run(const Command& command, Finished finished) {
    Finish finish = command.action(ports_);
    // An end is reported from within run() itself, after stopping the timer so that no earlier
    // wait can still fire.
    if (finish.ends) {
        timer_.stop();
        finished({{}, true});
        return;
    }
    if (!finish.until) {
        // A wait of 0 takes this way too, so a command that only presses also reports through the
        // timer.
        timer_.start(finish.waitMs, [finished = std::move(finished)] { finished({}); });
        return;
    }
    // The first look goes through the timer as well. The callback holds a plain pointer to the
    // runner, which must therefore outlive the wait. Without mutable the captures would be const,
    // and the moves below would turn into copies.
    timer_.start(0, [this, finish = std::move(finish), finished = std::move(finished)]() mutable {
        poll(std::move(finish), 0, std::move(finished));
    });
}

// Looks at the condition every kPollMs of the timer's clock, which is a take's own in a take.
void Runner::poll(Finish finish, int waitedMs, Finished finished) {
    // The condition comes before the limit, so a timeout of 0 still gets one look, and a condition
    // met just as the time runs out counts as success.
    if (finish.until(ports_)) {
        finished({});
        return;
    }
    if (waitedMs >= finish.waitMs) {
        // The fault text is made only now, when the wait has failed.
        finished({finish.timeoutFault(), false});
        return;
    }
    // The last step is cut short to end on the limit: were kPollMs 100, a limit of 250 would be
    // reached in steps of 100, 100 and 50.
    const int step = std::min(kPollMs, finish.waitMs - waitedMs);
    timer_.start(
        step, [this, finish = std::move(finish), waitedMs, step, finished = std::move(finished)]() mutable {
            // Adds the step that was asked for and not a measured time, so the limit follows the
            // timer's own clock.
            poll(std::move(finish), waitedMs + step, std::move(finished));
        });
}

} // namespace Commands
