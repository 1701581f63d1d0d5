/*
 * Exports one C-linkage function, so a loader can find it by its plain name, which builds the
 * import dialog.
 */
#include "GtfsImportDialog.h"
#include "GtfsImportEntry.h"

extern "C" Q_DECL_EXPORT QDialog*
mz70MakeGtfsImportDialog(MessageBox& messages, Companion& companion, const QString& fareFolder,
                         const QString& tapeFolder, std::function<void(int)> setRoute, QWidget* parent) {
    return new GtfsImportDialog(messages, companion, fareFolder, tapeFolder, std::move(setRoute), parent);
}
