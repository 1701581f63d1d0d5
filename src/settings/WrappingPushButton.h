#pragma once

#include <QPushButton>

// A push button whose caption wraps onto several lines, centred, at any break Japanese text allows
// (a plain QPushButton keeps its caption on one line). The page buttons of the options dialog are
// narrower than their captions.
class WrappingPushButton final : public QPushButton {
    Q_OBJECT
public:
    explicit WrappingPushButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
