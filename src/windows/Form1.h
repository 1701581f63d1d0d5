#pragma once

#include <QWidget>

// The panel window (Form1): the fare display itself, a borderless picture with the fare digits,
// their ticket-number labels and the stop-name display. The first window of the program.
class Form1 final : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
};
