#pragma once

#include <QRadioButton>

// An option button whose caption wraps onto as many lines as its width needs, the indicator beside
// the first line. A plain QRadioButton keeps its caption on one line, and some captions of the
// options dialog are sentences.
class WrappingRadioButton final : public QRadioButton {
    Q_OBJECT
public:
    explicit WrappingRadioButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The caption is part of the button wherever it wraps to.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QSize indicatorSize() const;
    int textIndent() const;
    QRect textRect(int width) const;
};
