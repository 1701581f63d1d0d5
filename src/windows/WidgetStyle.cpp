#include "WidgetStyle.h"

#include <QWidget>
#include <cmath>

QFont pointFont(const QString& face, double points, bool bold) {
    // The installed face the name stands for, asked for by its own name: a name no font has
    // sends the font database through the whole list of faces first.
    QFont font(QFont::substitute(face));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    // Drawn from the outlines as they are: the hinter would fit every glyph to the grid again
    // for each face and size, the largest part of the cost of a window's first picture, for a
    // difference at these sizes that is hard to see.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void setTextColour(QWidget* widget, quint32 text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colorFromBgr(text));
    palette.setColor(QPalette::ButtonText, colorFromBgr(text));
    widget->setPalette(palette);
}
