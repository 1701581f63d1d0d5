#pragma once

#include <QtGlobal>

class QAbstractButton;

// A tick as the settings file keeps it: 0 clear, 1 ticked, 2 greyed. A greyed check exists on a
// check box as its third state; on a push-button style box it is kept beside the button. Both
// count as ticked for the reactions and are saved back as 2 until the user changes the box.
qint16 storedCheck(const QAbstractButton& box);
void setStoredCheck(QAbstractButton& box, qint16 value);
