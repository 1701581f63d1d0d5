#pragma once

#include <QScrollBar>

// A horizontal bar whose larger value lies at its left end (HScroll1 of the control panel). Qt draws
// such a bar with an inverted appearance but still lets the right arrow and the trough right of the
// thumb add to the value, which moves the thumb left; here every arrow and trough click moves the
// thumb the way it points, the value following the thumb as a drag does. Keys and the wheel move it
// as they would a bar with the larger value at the right.
class LeftHighScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    explicit LeftHighScrollBar(QWidget* parent = nullptr);
};
