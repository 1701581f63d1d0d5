#pragma once

#include <QString>

class QWidget;

// Text typed on a widget as a keyboard with an input method delivers it: a key press and release
// per character carrying its text (Qt's test library types Latin-1 only).
void typeText(QWidget& target, const QString& text);
