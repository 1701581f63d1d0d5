/*
 * Chooses the folders for settings and routes by where the executable lies, and gets the routes
 * folder ready. isInstalledLayout() is the switch: without that layout, settings stay beside the
 * executable and there is no routes folder. enterRoutesFolder() joins the steps and, on success,
 * changes the current folder of the whole process, from which relative paths are then resolved.
 */
#include "SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SettingsLocation {

// A folder named "bin" is not enough: the samples must also lie at their place relative to it.
bool isInstalledLayout(const QString& executableFolder) {
    return QFileInfo(installedSamples(executableFolder)).isDir() &&
           QDir(executableFolder).dirName() == QStringLiteral("bin");
}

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
    // A folder that is already there is left alone, so samples the user has deleted or changed do
    // not come back.
    if (QFileInfo(routesFolder).isDir())
        return true;
    if (!QDir().mkpath(routesFolder))
        return false;
    const QDir samples(samplesFolder);
    // A sample that cannot be copied is only missing from the user's folder.
    for (const QFileInfo& file : samples.entryInfoList(QDir::Files | QDir::Readable))
        QFile::copy(file.filePath(), QDir(routesFolder).filePath(file.fileName()));
    // The copies of read-only samples stay the user's to replace.
    for (const QFileInfo& file : QDir(routesFolder).entryInfoList(QDir::Files))
        QFile::setPermissions(file.filePath(), QFile::permissions(file.filePath()) | QFile::WriteOwner);
    return true;
}

QString enterRoutesFolder(const QString& executableFolder, const QString& userDataFolder, QString* problem) {
    const QString routes = routesFolderFor(executableFolder, userDataFolder);
    // No routes folder applies here, which is no failure: problem stays untouched.
    if (routes.isEmpty())
        return QString();
    const QFileInfo info(routes);
    QString why;
    // The first step that fails gives the reason and the later ones are not tried. The link is
    // looked at first so that the message can name its target; a link to a folder passes on.
    if (info.isSymLink() && !info.isDir())
        why = QCoreApplication::translate("SettingsLocation", "it is a link to %1, which is not a folder")
                  .arg(info.symLinkTarget());
    else if (!prepareRoutesFolder(routes, installedSamples(executableFolder)))
        why = QCoreApplication::translate("SettingsLocation", "it cannot be made");
    else if (!QDir::setCurrent(routes))
        why = QCoreApplication::translate("SettingsLocation", "it cannot be entered");
    if (why.isEmpty())
        return routes;
    // The current folder has not changed on any path that leads here, so currentPath() names the
    // one still in use.
    if (problem)
        *problem = QCoreApplication::translate("SettingsLocation",
                                               "the routes folder %1 is not used: %2; the routes are read "
                                               "and written in %3")
                       .arg(routes, why, QDir::currentPath());
    return QString();
}

} // namespace SettingsLocation
