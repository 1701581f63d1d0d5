#include "DigitList.h"

#include <QWheelEvent>
#include <algorithm>

DigitList::DigitList(QWidget* parent) : QListWidget(parent) {
    for (int d = 0; d <= 9; ++d)
        addItem(QString::number(d));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The digits are alike in size: the lay-out measures one instead of shaping all ten.
    setUniformItemSizes(true);
    // A choice is a change of the selection: the current row that focus alone gives a list has none.
    connect(this, &QListWidget::itemSelectionChanged, this, &DigitList::onSelectionChanged);
    connect(this, &QListWidget::itemClicked, this, &DigitList::onItemClicked);
}

void DigitList::mousePressEvent(QMouseEvent* event) {
    pressing_ = true;
    changedByPress_ = false;
    QListWidget::mousePressEvent(event);
    pressing_ = false;
}

// A notch of the wheel chooses the next or the previous digit, so what shows is what is read.
void DigitList::wheelEvent(QWheelEvent* event) {
    const int notch = event->angleDelta().y();
    if (notch == 0) {
        event->ignore();
        return;
    }
    const int row = std::clamp(currentRow() + (notch < 0 ? 1 : -1), 0, count() - 1);
    setCurrentRow(row);
    event->accept();
}

void DigitList::onSelectionChanged() {
    if (pressing_)
        changedByPress_ = true; // the click that follows has sounded already
    emit chosen();
}

void DigitList::onItemClicked() {
    if (!changedByPress_)
        emit chosen();
    changedByPress_ = false;
}
