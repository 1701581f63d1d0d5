#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The pictures compiled into the program: the built-in panel picture behind the panel window
// and the window icon.
class BuiltInPictures {
public:
    static QString panelPath() { return QStringLiteral(":/panel/panel.png"); }
    static QImage panel();
    static QIcon windowIcon();
};
