#pragma once

#include <QString>
#include <QWidget>

// Sets a display's accessible name only when it changes. Qt announces every name set, also one
// that has not changed, and its first announcement starts the screen-reader bridge, which waits
// for the session bus: a display made blank while the windows are built says nothing.
inline void setChangedAccessibleName(QWidget& widget, const QString& name) {
    if (name != widget.accessibleName())
        widget.setAccessibleName(name);
}
