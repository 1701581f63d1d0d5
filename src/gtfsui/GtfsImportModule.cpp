/*
 * Builds the import dialog behind a function with C linkage, so that its plain, unmangled name can
 * be looked up at run time.
 */
#include "GtfsImportDialog.h"
#include "GtfsImportEntry.h"

// The name must stay equal to the text of kMakeGtfsImportDialog.
extern "C" Q_DECL_EXPORT QDialog* mz70MakeGtfsImportDialog(MessageBox& messages, Companion& companion,
                                                           const QString& fareFolder,
                                                           const QString& tapeFolder,
                                                           ImportedRouteActions actions, QWidget* parent) {
    auto* dialog =
        new GtfsImportDialog(messages, companion, fareFolder, tapeFolder, actions.setRoute, parent);
    dialog->setFollowUps(std::move(actions.openInEditor), std::move(actions.showInList));
    return dialog;
}
