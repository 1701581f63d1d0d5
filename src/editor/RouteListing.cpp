/*
 * Finds a user's routes from file names and reads each one into a Route for the list. scan()
 * gathers numbers from both folders into one set and calls read() for each; read() loads the stops
 * and announcements, tells the origin and takes the newest file date through filesOf(). matches()
 * searches a Route already read and needs no disk. The functions keep no state between calls, so
 * each answer reflects the folders at that moment.
 */
#include "RouteListing.h"

#include "EditedRouteFiles.h"
#include "core/RouteSource.h"
#include "gtfs/RouteFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace RouteListing {

namespace {

// Fare and broadcast folders pass through here, so an empty setting means the working directory.
// The samples folder does not: empty means that there are no samples.
QString folderOrWorking(const QString& folder) {
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

// The numbers named by files "<N><ending>" in a folder, as the simulator names them ("12", not
// "012").
void collectNumbers(const QString& folder, const QString& ending, std::set<int>& numbers) {
    // Accepts 1 to 99999 without leading zeros, so "12.hy3" gives 12 while "012.hy3", "0.hy3" and
    // "12a.hy3" are passed over. Five digits at most also keep toInt() from overflowing.
    static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{0,4}$"));
    const QDir dir(folderOrWorking(folder));
    for (const QString& name : dir.entryList({QStringLiteral("*") + ending}, QDir::Files)) {
        const QString stem = name.chopped(ending.size());
        if (digits.match(stem).hasMatch())
            numbers.insert(stem.toInt());
    }
}

// A file that cannot be opened counts as different. Sizes are compared first, so contents are read
// only when they could match.
bool sameBytes(const QString& a, const QString& b) {
    QFile left(a);
    QFile right(b);
    if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly) || left.size() != right.size())
        return false;
    return left.readAll() == right.readAll();
}

// Where a route without a source file came from, where that can be told: the samples' own bytes,
// or the copy the editor keeps when it saves over a fare file.
QString originWithoutSource(const RouteFiles& files, const QString& samplesFolder, int number) {
    // The sample test comes first, so an exact sample counts as one even when a backup lies beside
    // it. A route without a fare file fails the test, since there is nothing to open.
    if (!samplesFolder.isEmpty() &&
        sameBytes(files.farePath(),
                  QDir(samplesFolder).filePath(QString::number(number) + QStringLiteral(".hy3"))))
        return QCoreApplication::translate("RouteSource", "サンプル");
    if (QFileInfo::exists(files.farePath() + QStringLiteral(".bak")))
        return QCoreApplication::translate("RouteSource", "編集");
    return {};
}

// Katakana as hiragana and letters in lower case, so that a search finds a reading in either kana.
QString folded(const QString& text) {
    QString out = text.toCaseFolded();
    // Katakana from U+30A1 to U+30F6 lie 0x60 above their hiragana: カ, U+30AB, becomes か, U+304B.
    // The long mark ー, U+30FC, is outside the range and stays as it is.
    for (QChar& c : out)
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(c.unicode() - 0x60);
    return out;
}

} // namespace

Route read(int number, const QString& fareFolder, const QString& tapeFolder, const QString& samplesFolder) {
    Route route;
    route.number = number;
    const QString no = QString::number(number);
    const RouteFiles files(number, folderOrWorking(fareFolder), folderOrWorking(tapeFolder));
    route.hasFare = QFileInfo::exists(files.farePath());
    route.hasTape = QFileInfo::exists(files.tapePath());
    route.hasTimes = QFileInfo::exists(files.timesPath());
    const EditedRouteFiles::Read read = EditedRouteFiles::load(files);
    // A route that fails to load is still returned, with its number, file flags and the reason in
    // `problem`, so the list can show it.
    if (read.ok) {
        for (const EditorStop& stop : read.route.stops)
            route.stops << stop.name;
        for (const TapeLine& line : read.route.tape)
            route.announcements << line.announcement;
    } else {
        route.problem = read.error;
    }
    // A source record decides the origin when there is one; the guesses from samples and backup
    // are only a fallback.
    if (const std::optional<RouteSource> source = RouteSource::read(folderOrWorking(fareFolder), no))
        route.origin = source->summary();
    else
        route.origin = originWithoutSource(files, samplesFolder, number);
    // Ends as the date of the newest file. `changed` starts invalid, which sorts before any valid
    // date, and stays so when no file is found.
    for (const QString& path : filesOf(number, fareFolder, tapeFolder))
        route.changed = std::max(route.changed, QFileInfo(path).lastModified());
    return route;
}

std::vector<Route> scan(const QString& fareFolder, const QString& tapeFolder, const QString& samplesFolder) {
    // The set drops duplicates and sorts: a route with both a fare and a broadcast file is read
    // once, and the result runs in ascending order.
    std::set<int> numbers;
    collectNumbers(fareFolder, QStringLiteral(".hy3"), numbers);
    collectNumbers(tapeFolder, QStringLiteral("tp.csv"), numbers);
    std::vector<Route> routes;
    for (const int number : numbers)
        routes.push_back(read(number, fareFolder, tapeFolder, samplesFolder));
    return routes;
}

bool matches(const Route& route, const QString& text) {
    // Both sides are folded alike, so "エキ" finds "えきまえ". The text must lie within a single name or
    // announcement, not across two.
    const QString wanted = folded(text.trimmed());
    if (wanted.isEmpty())
        return true;
    const auto holds = [&wanted](const QString& s) { return folded(s).contains(wanted); };
    return std::any_of(route.stops.begin(), route.stops.end(), holds) ||
           std::any_of(route.announcements.begin(), route.announcements.end(), holds);
}

int firstFreeNumber(const QString& fareFolder, const QString& tapeFolder) {
    std::set<int> taken;
    collectNumbers(fareFolder, QStringLiteral(".hy3"), taken);
    collectNumbers(tapeFolder, QStringLiteral("tp.csv"), taken);
    // Fills gaps first: with 1, 2 and 4 taken the answer is 3, and with empty folders it is 1. The
    // number is not reserved, so it holds only until another file appears.
    int n = 1;
    while (taken.count(n))
        ++n;
    return n;
}

QStringList filesOf(int number, const QString& fareFolder, const QString& tapeFolder) {
    const QString no = QString::number(number);
    const RouteFiles files(number, folderOrWorking(fareFolder), folderOrWorking(tapeFolder));
    QStringList found;
    // A path that comes up twice is listed once; otherwise removeToTrash() would try to move the
    // same file again, fail and put the route back.
    for (const QString& path : {files.farePath(), files.timesPath(),
                                RouteSource::pathFor(folderOrWorking(fareFolder), no), files.tapePath()})
        if (QFileInfo::exists(path) && !found.contains(path))
            found << path;
    return found;
}

} // namespace RouteListing
