#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

// The pictures compiled into the program: the built-in panel picture behind the panel window
// and the window icon.
class BuiltInPictures {
public:
    static QString panelPath() { return QStringLiteral(":/panel/panel.png"); }
    static QImage panel();
    // The window icon's sizes, read on any thread; the icon is made of them on the interface thread.
    static QList<QImage> windowIconSizes();
    static QIcon windowIcon(const QList<QImage>& sizes = windowIconSizes());
};
