#pragma once

#include "controls/BgrColor.h"

#include <QFont>
#include <QString>

class QWidget;

// A face at a size given in points, set in pixels at 96 dots per inch.
QFont pointFont(const QString& face, double points, bool bold = false);

// Background and text colour of a widget, by style sheet (which also flattens a button the way a
// coloured button of the panel looks).
void setColours(QWidget* widget, quint32 background, quint32 text);
void setTextColour(QWidget* widget, quint32 text);

// A raised push button in the given face colour; pressed and checked states sink in.
void styleButton(QWidget* button, quint32 face);
