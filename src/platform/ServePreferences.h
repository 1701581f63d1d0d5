#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

// Serving the display to browsers as the user's preferences keep it (the options' first page):
// whether the program serves at start, on which address and port, and a token fixed for every
// start (empty: a new one each time). The command line's --serve goes before them.
struct ServePreferences {
    bool on = false;
    QString address = QStringLiteral("127.0.0.1");
    int port = 18070;
    QByteArray token;

    static ServePreferences read(const QSettings& settings) {
        ServePreferences p;
        p.on = settings.value(QStringLiteral("serve/on"), p.on).toBool();
        p.address = settings.value(QStringLiteral("serve/address"), p.address).toString();
        p.port = settings.value(QStringLiteral("serve/port"), p.port).toInt();
        p.token = settings.value(QStringLiteral("serve/token")).toString().toLatin1();
        return p;
    }
    void write(QSettings& settings) const {
        settings.setValue(QStringLiteral("serve/on"), on);
        settings.setValue(QStringLiteral("serve/address"), address);
        settings.setValue(QStringLiteral("serve/port"), port);
        settings.setValue(QStringLiteral("serve/token"), QString::fromLatin1(token));
    }
};
