#include "SettingsLocation.h"

#include <QDir>
#include <QFileInfo>

namespace SettingsLocation {

bool isInstalledLayout(const QString& executableFolder) {
    const QDir bin(executableFolder);
    return bin.dirName() == QStringLiteral("bin") &&
           QFileInfo(bin.filePath(QStringLiteral(INSTALLED_DATA_FROM_BIN "/samples"))).isDir();
}

QString folderFor(const QString& executableFolder, const QString& userConfigFolder) {
    if (!isInstalledLayout(executableFolder) || userConfigFolder.isEmpty())
        return executableFolder;
    QDir().mkpath(userConfigFolder);
    return userConfigFolder;
}

} // namespace SettingsLocation
