/*
 * Decides from the executable's folder where settings and routes live, and fills the user's routes
 * folder on first use. isInstalledLayout() settles both choices. enterRoutesFolder() chains the
 * route steps: choose the folder, prepare it, then make it current, stopping at the first step
 * that fails.
 */
#include "SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SettingsLocation {

// Both conditions must hold: a folder with samples in the right place but not named "bin" still
// counts as a build tree.
bool isInstalledLayout(const QString& executableFolder) {
    return QFileInfo(installedSamples(executableFolder)).isDir() &&
           QDir(executableFolder).dirName() == QStringLiteral("bin");
}

// Without a configuration folder, even an installed program falls back to its executable's folder.
QString folderFor(const QString& executableFolder, const QString& userConfigFolder) {
    if (!isInstalledLayout(executableFolder) || userConfigFolder.isEmpty())
        return executableFolder;
    QDir().mkpath(userConfigFolder);
    return userConfigFolder;
}

QString installedSamples(const QString& executableFolder) {
    return QDir::cleanPath(
        QDir(executableFolder).filePath(QStringLiteral(INSTALLED_DATA_FROM_BIN "/samples")));
}

QString routesFolderFor(const QString& executableFolder, const QString& userDataFolder) {
    if (!isInstalledLayout(executableFolder) || userDataFolder.isEmpty())
        return QString();
    return QDir(userDataFolder).filePath(QStringLiteral("routes"));
}

bool prepareRoutesFolder(const QString& routesFolder, const QString& samplesFolder) {
    // Returns before any copying, so samples the user has deleted or edited are not brought back.
    if (QFileInfo(routesFolder).isDir())
        return true;
    if (!QDir().mkpath(routesFolder))
        return false;
    // QFile::copy never overwrites an existing file and carries the source's permissions over,
    // which is why write permission is added afterwards.
    const QDir samples(samplesFolder);
    // A sample that cannot be copied is only missing from the user's folder.
    for (const QFileInfo& file : samples.entryInfoList(QDir::Files | QDir::Readable))
        QFile::copy(file.filePath(), QDir(routesFolder).filePath(file.fileName()));
    // The copies of read-only samples stay the user's to replace.
    for (const QFileInfo& file : QDir(routesFolder).entryInfoList(QDir::Files))
        QFile::setPermissions(file.filePath(), QFile::permissions(file.filePath()) | QFile::WriteOwner);
    return true;
}

QString enterRoutesFolder(const QString& executableFolder, const QString& userDataFolder) {
    const QString routes = routesFolderFor(executableFolder, userDataFolder);
    // The order matters: setCurrent() comes last, so an earlier failure leaves the working folder,
    // and with it the meaning of relative paths, unchanged.
    if (routes.isEmpty() || !prepareRoutesFolder(routes, installedSamples(executableFolder)) ||
        !QDir::setCurrent(routes))
        return QString();
    return routes;
}

} // namespace SettingsLocation
