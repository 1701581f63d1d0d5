#include "LateServe.h"

#include "platform/LateModule.h"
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
    if (!preferences.value(QStringLiteral("serve/on"), false).toBool())
        return std::nullopt;
    const QString address =
        preferences.value(QStringLiteral("serve/address"), QStringLiteral("127.0.0.1")).toString();
    const QString port = preferences.value(QStringLiteral("serve/port"), 18070).toString();
    return serveAddressFrom(address.contains(QLatin1Char(':'))
                                ? QLatin1Char('[') + address + QStringLiteral("]:") + port
                                : address + QLatin1Char(':') + port);
}

QByteArray fixedServeToken(const QSettings& preferences) {
    return preferences.value(QStringLiteral("serve/token")).toString().toLatin1();
}
