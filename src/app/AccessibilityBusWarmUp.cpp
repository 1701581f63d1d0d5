/*
 * Asks for the session bus on a worker thread when the platform is xcb or a wayland variant.
 */
#include "AccessibilityBusWarmUp.h"

#include <QDBusConnection>
#include <QGuiApplication>

AccessibilityBusWarmUp::AccessibilityBusWarmUp() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        thread_.start([] { QDBusConnection::sessionBus(); });
}
