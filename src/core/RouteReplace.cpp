#include "RouteReplace.h"

#include "RouteSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <initializer_list>

namespace {

const QByteArray kJournalHead = "route replace 1\n";
const QByteArray kJournalEnd = "end\n";
constexpr qint64 kLargestJournal = 16 * 1024;

bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

// One name for a file however it was reached: absolute, without "." or "..", its folder's links
// resolved (the file's own link is resolved by FileReplace::target where it is written through).
QString canonicalPath(const QString& path) {
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

} // namespace

RouteReplace::RouteReplace(const QString& routeNo, const QString& fareFolder, const QString& tapeFolder)
    : farePath_(canonicalPath(QDir(fareFolder).filePath(routeNo + QStringLiteral(".hy3")))),
      tapePath_(canonicalPath(QDir(tapeFolder).filePath(routeNo + QStringLiteral("tp.csv")))),
      timesPath_(canonicalPath(QDir(fareFolder).filePath(routeNo + QStringLiteral("times.csv")))),
      sourcePath_(canonicalPath(QDir(fareFolder).filePath(RouteSource::pathFor(QString(), routeNo)))),
      journalPath_(canonicalPath(QDir(fareFolder).filePath(routeNo + QStringLiteral(".replace")))) {}

std::vector<QString> RouteReplace::ownPaths() const {
    return {farePath_, tapePath_, timesPath_, sourcePath_, backupOf(farePath_), backupOf(tapePath_)};
}

// A journal's target is the route's own file when it is one by its canonical path (as the journal
// was written from any folder), the file an own link leads to, or a file of the route's own name in
// another folder (the tape folder of the replace may not be this one's): such a replace is finished.
// Any other name is a stranger's and never renamed over.
bool RouteReplace::isOwnTarget(const QString& path) const {
    const QString wanted = canonicalPath(path);
    for (const QString& own : ownPaths()) {
        if (wanted == canonicalPath(own) || QFileInfo(wanted).fileName() == QFileInfo(own).fileName())
            return true;
        const QString resolved = QFileInfo(own).isSymLink() ? QFileInfo(own).canonicalFilePath() : QString();
        if (!resolved.isEmpty() && wanted == resolved)
            return true;
    }
    return false;
}

// Written and flushed to the disk, so that a rename after it never exposes a short file.
bool RouteReplace::writeSynced(const QString& path, const QByteArray& bytes, QString* error) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush() || !disk_->syncFile(file.handle(), path)) {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(path);
        return fail(error, path + QStringLiteral(": ") + reason);
    }
    return true;
}

bool RouteReplace::replace(const std::vector<File>& files, QString* error) {
    if (!recover(error))
        return false;
    std::vector<Action> actions;
    std::vector<const QByteArray*> contents;
    for (const File& file : files) {
        std::optional<QString> target = FileReplace::target(file.path, file.looksRight, error);
        if (!target)
            return false;
        target = canonicalPath(*target);
        if (!file.bytes && !QFileInfo::exists(*target) && !QFileInfo(*target).isSymLink())
            continue; // nothing to remove
        actions.push_back({*target, !file.bytes});
        contents.push_back(file.bytes ? &*file.bytes : nullptr);
    }
    auto undo = [&actions] {
        for (const Action& action : actions)
            QFile::remove(temporaryOf(action.target));
    };
    int done = 0;
    QByteArray journal = kJournalHead;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const Action& action = actions[i];
        journal += (action.remove ? "remove\t" : "replace\t") + action.target.toUtf8() + '\n';
        if (action.remove)
            continue;
        if (!step(done))
            return true;
        if (!writeSynced(temporaryOf(action.target), *contents[i], error)) {
            undo();
            return false;
        }
    }
    journal += kJournalEnd;
    // The journal is renamed into place whole: from then on the replace goes forward.
    if (!step(done))
        return true;
    if (!writeSynced(temporaryOf(journalPath_), journal, error)) {
        undo();
        return false;
    }
    if (!disk_->renameOver(temporaryOf(journalPath_), journalPath_)) {
        QFile::remove(temporaryOf(journalPath_));
        undo();
        return fail(error, journalPath_ + QStringLiteral(": the journal cannot be written"));
    }
    disk_->syncFolder(QFileInfo(journalPath_).absolutePath());
    for (const Action& action : actions) {
        if (!step(done))
            return true;
        if (!carryOut({action}, error))
            return false;
    }
    if (!step(done))
        return true;
    QFile::remove(journalPath_);
    return true;
}

std::optional<std::vector<RouteReplace::Action>> RouteReplace::readJournal() const {
    const std::optional<QByteArray> bytes = FileReplace::readRegular(journalPath_, kLargestJournal, nullptr);
    if (!bytes || !bytes->startsWith(kJournalHead) || !bytes->endsWith(kJournalEnd))
        return std::nullopt;
    std::vector<Action> actions;
    // The text between head and end finishes with a line break, so split() yields an empty last
    // piece, which the loop skips.
    const QList<QByteArray> lines =
        bytes->mid(kJournalHead.size(), bytes->size() - kJournalHead.size() - kJournalEnd.size()).split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        // The first tab divides the line, so a tab inside the path stays part of the path.
        const qsizetype tab = line.indexOf('\t');
        const QByteArray verb = line.left(tab);
        const QString target = QString::fromUtf8(line.mid(tab + 1));
        if (tab < 0 || (verb != "replace" && verb != "remove") || !isOwnTarget(target))
            return std::nullopt; // not ours to carry out
        actions.push_back({target, verb == "remove"});
    }
    return actions;
}

bool RouteReplace::carryOut(const std::vector<Action>& actions, QString* error) const {
    for (const Action& action : actions) {
        const QString temporary = temporaryOf(action.target);
        if (action.remove) {
            if (QFileInfo::exists(action.target) && !QFile::remove(action.target))
                return fail(error, action.target + QStringLiteral(": the old file cannot be removed"));
        } else if (QFileInfo::exists(temporary)) { // else renamed already
            if (!disk_->renameOver(temporary, action.target))
                return fail(error, action.target + QStringLiteral(": the new file cannot be put in place"));
            disk_->syncFolder(QFileInfo(action.target).absolutePath());
        }
    }
    return true;
}

bool RouteReplace::recover(QString* error) const {
    if (QFileInfo::exists(journalPath_)) {
        if (const std::optional<std::vector<Action>> actions = readJournal()) {
            if (!carryOut(*actions, error))
                return false;
        }
        QFile::remove(journalPath_);
    }
    // Without a journal the replace never began its renames: its temporaries are dropped.
    QFile::remove(temporaryOf(journalPath_));
    for (const QString& own : ownPaths()) {
        QFile::remove(temporaryOf(own));
        if (QFileInfo(own).isSymLink()) {
            const QString resolved = QFileInfo(own).canonicalFilePath();
            if (!resolved.isEmpty())
                QFile::remove(temporaryOf(resolved));
        }
    }
    return true;
}

namespace {

// The route number in a name that is digits and then one of the endings; empty for any other name.
QString routeNumberIn(const QString& name, std::initializer_list<QLatin1String> endings) {
    for (const QLatin1String ending : endings) {
        if (!name.endsWith(ending))
            continue;
        const QStringView number = QStringView(name).chopped(ending.size());
        // Only ASCII digits count: "12tp.csv.new" gives "12", while "a12tp.csv.new" gives nothing.
        if (!number.isEmpty() &&
            std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return number.toString();
    }
    return {};
}

} // namespace

void RouteReplace::recoverAll(const QString& fareFolder, const QString& tapeFolder) {
    QSet<QString> routes;
    // An empty folder is the working folder, as the route set reads it.
    auto collect = [&routes](const QString& folder, std::initializer_list<QLatin1String> endings) {
        const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
        if (!dir.exists())
            return;
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (const QString routeNo = routeNumberIn(name, endings); !routeNo.isEmpty())
                routes.insert(routeNo);
        }
    };
    collect(fareFolder, {QLatin1String(".replace"), QLatin1String(".replace.new"), QLatin1String(".hy3.new"),
                         QLatin1String("times.csv.new"), QLatin1String(".hy3.bak.new"), QLatin1String("source.json.new")});
    collect(tapeFolder, {QLatin1String("tp.csv.new"), QLatin1String("tp.csv.bak.new")});
    for (const QString& routeNo : routes)
        RouteReplace(routeNo, fareFolder, tapeFolder).recover();
}
