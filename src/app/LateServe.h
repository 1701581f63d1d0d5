#pragma once

#include "CommandLine.h"

#include <memory>
#include <optional>

class DisplayServer;
class LateModule;
class QSettings;

// The display server from the serving module, loaded only when serving is asked for; null with
// the reason when the module cannot be had.
std::unique_ptr<DisplayServer> displayServerFrom(LateModule& module, QString& error);

// Where to serve: the command line's --serve, else what the user's preferences keep (serving on,
// the address and port); nothing when neither asks for it.
std::optional<StartOptions::Serve> serveChoice(const StartOptions& options, const QSettings& preferences);
// The token the preferences fix; empty: a new one at each start.
QByteArray fixedServeToken(const QSettings& preferences);
