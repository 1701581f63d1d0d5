#pragma once

#include <QString>

// Where the settings file lives. A program run where it was built keeps it beside its executable;
// an installed one (its executable in bin/ beside the share/ folder that the install lays out)
// keeps it in the user's configuration folder, since nobody may write beside an installed
// executable.
namespace SettingsLocation {

// True when the executable's folder has the installed data beside it.
bool isInstalledLayout(const QString& executableFolder);

// The settings folder for an executable's folder; the configuration folder is created when it is
// the one chosen, so that the first save finds it.
QString folderFor(const QString& executableFolder, const QString& userConfigFolder);

} // namespace SettingsLocation
