#pragma once

#include <QListWidget>

// One digit list of the route-entry frame (List2, List3): items "0" to "9", one row high, so the
// row in view is the row chosen. It reports every change of its selection, whether by click,
// keys or wheel, and also a click that leaves the selection as it was; the current row that focus
// gives it without selecting is no choice.
class DigitList final : public QListWidget {
    Q_OBJECT
public:
    explicit DigitList(QWidget* parent = nullptr);

signals:
    void chosen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void onSelectionChanged();
    void onItemClicked();

    bool pressing_ = false;
    bool changedByPress_ = false;
};
