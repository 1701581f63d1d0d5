/*
 * Finds the recording module and, on the first load(), has its entry point fill backends_; once an
 * encoder is there, later calls reuse it.
 */
#include "RecordingLibrary.h"

QString RecordingLibrary::findModule(const QString& executableFolder) {
    return LateModule::find(executableFolder, QStringLiteral(RECORD_MODULE_NAME));
}

bool RecordingLibrary::load(QString& error) {
    if (backends_.encoder)
        return true;
    const auto make = reinterpret_cast<MakeRecordingBackends>(module_.resolve(kMakeRecordingBackends));
    if (!make) {
        error = module_.failure();
        return false;
    }
    make(backends_);
    return backends_.encoder && backends_.decoder;
}
