/*
 * Settles whether and where to serve, and fetches the server object from its module. The command
 * line wins over the kept preferences, and a failed module lookup comes back as null with the
 * reason in error.
 */
#include "LateServe.h"

#include "platform/LateModule.h"
#include "platform/ServePreferences.h"
#include "serve/ServeEntry.h"

#include <QCoreApplication>
#include <QSettings>

std::unique_ptr<DisplayServer> displayServerFrom(LateModule& module, QString& error) {
    const auto make = reinterpret_cast<MakeDisplayServer>(module.resolve(kMakeDisplayServer));
    if (!make) {
        error =
            QCoreApplication::translate("CommandLine", "serving needs its module (%1)").arg(module.failure());
        return nullptr;
    }
    return std::unique_ptr<DisplayServer>(make());
}

std::optional<StartOptions::Serve> serveChoice(const StartOptions& options, const QSettings& preferences) {
    if (options.serve)
        return options.serve;
    const ServePreferences kept = ServePreferences::read(preferences);
    if (!kept.on)
        return std::nullopt;
    const QString port = QString::number(kept.port);
    return serveAddressFrom(kept.address.contains(QLatin1Char(':'))
                                ? QLatin1Char('[') + kept.address + QStringLiteral("]:") + port
                                : kept.address + QLatin1Char(':') + port);
}

QByteArray fixedServeToken(const QSettings& preferences) {
    return ServePreferences::read(preferences).token;
}
