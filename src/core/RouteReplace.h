#pragma once

#include "platform/DiskSteps.h"
#include "platform/FileReplace.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Replaces the files of one route together or not at all. Each new file is written and synced
// beside its target as "<target>.new"; then a journal "<route>.replace" in the fare folder records
// the renames to come; then the renames run and the journal goes. Whoever reads or writes the
// route next calls recover() first: a journal that is there is carried out to its end, and without
// one the temporaries are removed. So after an interruption at any moment the route is the old one
// whole or the new one whole, and nothing of the replace is left behind. The journal names each
// file by its one canonical path (absolute, the folders' links resolved), so a replace begun in a
// folder named relatively, or through a link, is recognised wherever it is recovered from.
class RouteReplace {
public:
    struct File {
        QString path;
        std::optional<QByteArray> bytes; // nothing: the file is removed
        FileReplace::KindCheck looksRight;
    };

    // routeNo as the files are named ("12"); the route's own four files (fares, announcements, times
    // and where it came from).
    RouteReplace(const QString& routeNo, const QString& fareFolder, const QString& tapeFolder);

    QString farePath() const { return farePath_; }
    QString tapePath() const { return tapePath_; }
    QString timesPath() const { return timesPath_; }
    QString sourcePath() const { return sourcePath_; }
    QString journalPath() const { return journalPath_; }
    // The copies an edit keeps of the files it replaces, replaced in the same step.
    QString fareBackupPath() const { return backupOf(farePath_); }
    QString tapeBackupPath() const { return backupOf(tapePath_); }

    // False with an error naming the file; the route is then as it was.
    bool replace(const std::vector<File>& files, QString* error);
    // Finishes or undoes a replace that was interrupted. False when a rename fails.
    bool recover(QString* error = nullptr) const;

    // Recovers every route that has a journal or a temporary in these folders (at start).
    static void recoverAll(const QString& fareFolder, const QString& tapeFolder);

    // For tests: the replace stops after this many of its steps, as a kill there would leave it.
    void stopAfterSteps(int steps) { stopAfter_ = steps; }
    // For tests: the syncs and renames go through these steps.
    void useDiskSteps(DiskSteps& steps) { disk_ = &steps; }

    static QString temporaryOf(const QString& target) { return target + QStringLiteral(".new"); }
    static QString backupOf(const QString& target) { return target + QStringLiteral(".bak"); }

private:
    struct Action {
        QString target;
        bool remove = false;
    };
    std::vector<QString> ownPaths() const;
    bool isOwnTarget(const QString& path) const;
    bool writeSynced(const QString& path, const QByteArray& bytes, QString* error) const;
    std::optional<std::vector<Action>> readJournal() const;
    bool carryOut(const std::vector<Action>& actions, QString* error) const;
    bool step(int& done) const { return !stopAfter_ || done++ < *stopAfter_; }

    QString farePath_;
    QString tapePath_;
    QString timesPath_;
    QString sourcePath_;
    QString journalPath_;
    std::optional<int> stopAfter_;
    DiskSteps* disk_ = &DiskSteps::system();
};
