#pragma once

#include <QString>

// Where the settings file and the user's routes live. A program run where it was built keeps its
// settings beside its executable and its routes in the working folder; an installed one (its
// executable in bin/ beside the share/ folder that the install lays out) keeps its settings in the
// user's configuration folder and its routes in a folder of the user's data, since nobody may
// write beside an installed executable or into its samples.
namespace SettingsLocation {

// True when the executable's folder has the installed data beside it.
bool isInstalledLayout(const QString& executableFolder);

// The settings folder for an executable's folder; the configuration folder is created when it is
// the one chosen, so that the first save finds it.
QString folderFor(const QString& executableFolder, const QString& userConfigFolder);

// The installed samples seen from an installed executable's folder.
QString installedSamples(const QString& executableFolder);

// The user's routes folder of an installed program ("routes" in its data folder), empty for a
// build tree or when there is no data folder.
QString routesFolderFor(const QString& executableFolder, const QString& userDataFolder);

// Makes the routes folder on first use and lays the installed sample routes into it (the files at
// the top of the samples, not its sub-folders), so that 系統 1 区間 1 リセット works at once. A folder
// that is there already is left as the user keeps it. False when the folder cannot be made.
bool prepareRoutesFolder(const QString& routesFolder, const QString& samplesFolder);

// For an installed program: makes its routes folder the working folder, which an empty fare or
// broadcast folder means. Returns that folder, or empty (and changes nothing) for a build tree or
// when the folder cannot be used; then problem, when given, says why (a link that leads to no
// folder, a folder that cannot be made), naming the folder the program works in instead.
QString enterRoutesFolder(const QString& executableFolder, const QString& userDataFolder,
                          QString* problem = nullptr);

} // namespace SettingsLocation
