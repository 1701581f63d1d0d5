#include "WidgetStyle.h"

#include <QWidget>
#include <cmath>

QFont pointFont(const QString& face, double points, bool bold) {
    // The installed face the name stands for, asked for by its own name: a name no font has
    // sends the font database through the whole list of faces first.
    QFont font(QFont::substitute(face));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget* widget, quint32 text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colorFromBgr(text));
    palette.setColor(QPalette::ButtonText, colorFromBgr(text));
    widget->setPalette(palette);
}
