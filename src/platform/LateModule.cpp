/*
 * Finds a shared object, loads it at most once and looks up entry points in it. Both resolve() and
 * failure() pass through the same once_flag, so whichever is called first does the load and
 * concurrent callers wait for it. After that the mutex guards failure_ and the symbol lookup.
 */
#include "LateModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString LateModule::find(const QString& executableFolder, const QString& fileName) {
    const QDir here(executableFolder);
    for (const QString& candidate :
         {here.filePath(fileName), here.filePath(QStringLiteral(MODULES_FROM_BIN "/") + fileName)})
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    return {};
}

QFunctionPointer LateModule::resolve(const char* symbol) {
    std::call_once(loaded_, [this] { load(); });
    const std::lock_guard lock(resolving_);
    // A failure sticks: after a failed load or one missing symbol, later calls return null for any
    // name, and the first reason is kept.
    if (!failure_.isEmpty())
        return nullptr;
    const QFunctionPointer entry = library_.resolve(symbol);
    if (!entry)
        failure_ = QCoreApplication::translate("LateModule", "%1 に %2 がありません")
                       .arg(QFileInfo(path_).fileName(), QString::fromLatin1(symbol));
    return entry;
}

QString LateModule::failure() {
    std::call_once(loaded_, [this] { load(); });
    const std::lock_guard lock(resolving_);
    return failure_;
}

void LateModule::load() {
    if (path_.isEmpty()) {
        failure_ = QCoreApplication::translate("LateModule", "モジュールがありません");
        return;
    }
    library_.setFileName(path_);
    if (!library_.load())
        failure_ = library_.errorString();
}
