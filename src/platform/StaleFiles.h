#pragma once

#include <QString>

// What a run leaves behind when it is killed: the temporary folders of its workers, and the
// temporary file of a save that never finished. The next start removes what no running process
// owns.
namespace StaleFiles {

// A template for QTemporaryDir in the system's temporary folder that names this process
// ("<name>-<pid>-XXXXXX"), so that a later start can tell whose it is.
QString temporaryFolderTemplate(const QString& name);

// Removes "<name>-<pid>-XXXXXX" folders of the current user whose process no longer runs.
// Returns how many went.
int removeTemporaryFolders(const QString& name);

// Removes "<file>.XXXXXX", the temporary of an unfinished save of the file (a save of a running
// program lasts moments, so one still there is taken as stale). Returns how many went.
int removeSaveTemporaries(const QString& file);

} // namespace StaleFiles
