#pragma once

#include "controls/BgrColor.h"

#include <QFont>
#include <QString>

class QWidget;

// A face at a size given in points, set in pixels at 96 dots per inch, drawn unhinted.
QFont pointFont(const QString& face, double points, bool bold = false);

// Text colour of a widget (its window and button text).
void setTextColour(QWidget* widget, quint32 text);
