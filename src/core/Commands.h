#pragma once

#include "platform/OneShotTimer.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

// The verbs that drive the simulator from outside: a scene's lines, and any other caller that
// speaks the same language. Each verb is one row of table(): its name, its arguments, its help
// line, and how it parses into an action on the panel's ports that says how it finishes.
//
// To run one line from outside a scene:
//     const Commands::Parsed parsed = Commands::parseLine(line);
//     if (!parsed.ok()) report(parsed.fault);           // translated, as a scene reports it
//     else runner.run(parsed.command, [](const Commands::Outcome& o) { ... });
// where runner is a Commands::Runner on the application's CommandPorts and a OneShotTimer of its
// own; the outcome comes once the command has finished (its wait, or its condition, included).
namespace Commands {

enum class Step { Next, Back };                       // データ送り / データ戻し
enum class Tape { Next, Back, Stop };                 // the tape's 送り / 戻し / ■
enum class Toggle { Night, Clear, Fullscreen, Auto }; // 深夜料金, 表示消去, fullscreen, auto run
enum class Backlight { Off, On1, On2 };

// What a command presses: the same controls the keyboard does, so a command shows exactly what a
// person would see, and what it may wait for.
class Ports {
public:
    virtual ~Ports() = default;
    // 系統 N 区間 M リセット on the keypad.
    virtual void setRoute(const QString& route, const QString& section) = 0;
    virtual void step(Step step) = 0;
    virtual void tape(Tape tape) = 0;
    virtual void toggle(Toggle what, bool on) = 0;
    virtual void backlight(Backlight state) = 0;
    virtual void zoom(int factor) = 0;
    // A recording of the live display started or stopped, as F9 does.
    virtual void record(bool on) = 0;
    // Keys pressed on the window with the focus, as a keyboard would.
    virtual void keys(const QStringList& keys) = 0;
    // Text typed on the window with the focus, as a keyboard would.
    virtual void type(const QString& text) = 0;
    // Ends the program without the question, saving as はい does.
    virtual void quit() = 0;

    // The stop shown, 1-based (CurrentStop + 1); 0 before a route is set.
    virtual int shownStop() const = 0;
    // No sound plays and nothing is spoken or about to be.
    virtual bool idle() const = 0;
};

// How a command finishes once its action has run.
struct Finish {
    // A fixed wait before it is done, or with `until` the longest it waits.
    int waitMs = 0;
    // Done once this holds; a fault when waitMs runs out first. None: done after waitMs.
    std::function<bool(const Ports&)> until;
    // Why `until` did not come, as a fault.
    std::function<QString()> timeoutFault;
    // Nothing may run after it (quit).
    bool ends = false;
};

// A command as read: its words and its action.
struct Command {
    QStringList words;
    std::function<Finish(Ports&)> action;
    // What its own waits take at least, in ms, as far as known before it runs.
    int plannedMs = 0;
    QString text() const { return words.join(QLatin1Char(' ')); }
};

struct Parsed {
    Command command;
    QString fault; // empty when the line is a command
    bool ok() const { return fault.isEmpty(); }
};

// A row's parser: the words after the verb, and the verb's usage for the faults.
using Parser = std::function<Parsed(const QStringList& arguments, const QString& usage)>;

struct Row {
    const char* name;      // the verb
    const char* arguments; // as the usage writes them, "" for none
    const char* help;      // one line, English, translated where shown (context "Commands")
    const char* waits;     // what it waits for, "" when it does not
    Parser parse;
};

std::span<const Row> table();
const Row* find(const QString& name);
// "route ROUTE SECTION"
QString usage(const Row& row);
// The row's help line, and what it waits for (empty: nothing), in the user's language.
QString help(const Row& row);
QString waits(const Row& row);

// One line of words (no comment): the command, or the fault in the user's language.
Parsed parseLine(const QString& line);
Parsed parseWords(const QStringList& words);

// The Markdown table of the verbs, as docs/scenes.md keeps it.
QString markdownTable();

// The longest wait a command may ask for, in seconds.
inline constexpr double kLongestWaitSeconds = 24 * 60 * 60;
inline constexpr int kLargestZoom = 4;
// How long the conditional waits wait unless told, in seconds.
inline constexpr int kStopWaitSeconds = 600;
inline constexpr int kIdleWaitSeconds = 60;
// How often a conditional wait looks again.
inline constexpr int kPollMs = 20;

struct Outcome {
    QString fault; // empty when it finished as it should
    bool ended = false;
};

// Runs one command at a time on the ports, and tells when it has finished: after its wait, when
// its condition holds, or with a fault when its time runs out. It finishes from the event loop,
// so the window paints between two commands; a command that ends everything (quit) finishes at once.
class Runner {
public:
    Runner(Ports& ports, OneShotTimer& timer) : ports_(ports), timer_(timer) {}

    using Finished = std::function<void(const Outcome&)>;
    void run(const Command& command, Finished finished);
    bool busy() const { return timer_.isActive(); }
    // Drops what is running without telling.
    void cancel() { timer_.stop(); }

private:
    void poll(Finish finish, int waitedMs, Finished finished);

    Ports& ports_;
    OneShotTimer& timer_;
};

} // namespace Commands
