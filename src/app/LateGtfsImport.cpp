/*
 * Wraps a late-loaded module as the function the application calls to open the import dialog: the
 * module's entry point is looked up by name at each call, and its failure text goes into the
 * message when the lookup gives nothing.
 */
#include "LateGtfsImport.h"

#include "gtfsui/GtfsImportEntry.h"
#include "platform/LateModule.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDialog>

Application::GtfsImportDialogs gtfsImportFrom(LateModule& module) {
    return [&module](MessageBox& messages, Companion& companion, const QString& fareFolder,
                     const QString& tapeFolder, ImportedRouteActions actions,
                     QWidget* parent) -> std::unique_ptr<QDialog> {
        const auto make = reinterpret_cast<MakeGtfsImportDialog>(module.resolve(kMakeGtfsImportDialog));
        if (!make) {
            messages.show(
                QCoreApplication::translate("LateGtfsImport", "GTFS-JP からの取り込みを開けません（%1）")
                    .arg(module.failure()),
                {}, MessageIcon::Critical);
            return nullptr;
        }
        // The entry point returns a bare pointer; from here the caller owns the dialog.
        return std::unique_ptr<QDialog>(
            make(messages, companion, fareFolder, tapeFolder, std::move(actions), parent));
    };
}
