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

void setColours(QWidget* widget, quint32 background, quint32 text) {
    const QString cls = QString::fromLatin1(widget->metaObject()->className());
    widget->setStyleSheet(QStringLiteral("%1 { background-color: %2; color: %3; }")
                              .arg(cls, colorFromBgr(background).name(), colorFromBgr(text).name()));
}

void setTextColour(QWidget* widget, quint32 text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colorFromBgr(text));
    palette.setColor(QPalette::ButtonText, colorFromBgr(text));
    widget->setPalette(palette);
}

void styleButton(QWidget* button, quint32 face) {
    const QColor c = colorFromBgr(face);
    button->setStyleSheet(
        QStringLiteral(
            "QPushButton { background-color: %1; color: black; border: 1px solid %2;"
            " border-top-color: %3; border-left-color: %3; border-radius: 2px; padding: 0px; }"
            "QPushButton:pressed, QPushButton:checked { background-color: %4;"
            " border-top-color: %2; border-left-color: %2; border-bottom-color: %3; border-right-color: %3; }"
            "QPushButton:disabled { color: #8c8c8c; }")
            .arg(c.name(), c.darker(250).name(), c.lighter(130).name(), c.darker(120).name()));
}
