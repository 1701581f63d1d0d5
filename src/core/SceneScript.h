#pragma once

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

// A scene: a small line-based script that drives the simulator hands-free, one command per line,
// "#" starting a comment. Reading is pure and refuses the whole scene at its first bad line, so
// nothing of a bad scene ever runs.
namespace Scene {

enum class Step { Next, Back };                       // データ送り / データ戻し
enum class Tape { Next, Back, Stop };                 // the tape's 送り / 戻し / ■
enum class Toggle { Night, Clear, Fullscreen, Auto }; // 深夜料金, 表示消去, fullscreen, auto run
enum class Backlight { Off, On1, On2 };

struct SetRoute {
    QString route;   // the digits as the keypad takes them, 1 to 5
    QString section; // 1 to 3 digits
    bool operator==(const SetRoute&) const = default;
};
struct Wait {
    int milliseconds = 0;
    bool operator==(const Wait&) const = default;
};
struct StepCommand {
    Step step;
    bool operator==(const StepCommand&) const = default;
};
struct TapeCommand {
    Tape tape;
    bool operator==(const TapeCommand&) const = default;
};
struct ToggleCommand {
    Toggle what;
    bool on;
    bool operator==(const ToggleCommand&) const = default;
};
struct BacklightCommand {
    Backlight state;
    bool operator==(const BacklightCommand&) const = default;
};
struct Zoom {
    int factor = 1;
    bool operator==(const Zoom&) const = default;
};
struct Record {
    bool on = false;
    bool operator==(const Record&) const = default;
};
// Keys pressed on the window that has the focus, one after another ("Down", "9", "Ctrl+S").
struct Keys {
    QStringList keys;
    bool operator==(const Keys&) const = default;
};
// Text typed into the window that has the focus, as a keyboard types it ("東室蘭").
struct Type {
    QString text;
    bool operator==(const Type&) const = default;
};
struct Quit {
    bool operator==(const Quit&) const = default;
};

using Command = std::variant<SetRoute, Wait, StepCommand, TapeCommand, ToggleCommand, BacklightCommand, Zoom,
                             Record, Keys, Type, Quit>;

struct Line {
    int number = 0; // 1-based line of the file
    Command command;
    bool operator==(const Line&) const = default;
};

struct ReadResult {
    bool ok = false;
    std::vector<Line> lines;
    int errorLine = 0;
    QString error; // why that line was refused
};

// The longest wait a scene may ask for, in seconds.
inline constexpr double kLongestWaitSeconds = 24 * 60 * 60;
inline constexpr int kLargestZoom = 4;

ReadResult read(const QString& text);

// The largest scene file read.
inline constexpr qint64 kLargestSceneBytes = 1024 * 1024;
// Reads a scene file: a regular file of at most kLargestSceneBytes, in UTF-8. A file that cannot
// be read gives errorLine 0 and the reason.
ReadResult load(const QString& path);

} // namespace Scene
