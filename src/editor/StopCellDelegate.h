#pragma once

#include <QStyledItemDelegate>

// The stops table's cells: a name is checked for code page 932 as it is typed (the editor turns
// red on a character the file cannot hold), and lines mark the panel's 70 fare cells and the
// file's 150.
class StopCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
