/*
 * Draws the cells of the stop table and makes their editors, adding to Qt's default delegate a
 * live check of the name being typed and a coloured line after two of the fare columns. The check
 * only warns: a name it marks red can still be entered.
 */
#include "StopCellDelegate.h"

#include "StopTableModel.h"
#include "platform/Cp932.h"

#include <QLineEdit>
#include <QPainter>

QWidget* StopCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    // Number cells get a line edit too, as the model hands out text for editing, hence the column
    // test.
    if (!line || index.column() != StopTableModel::kNameColumn)
        return editor;
    line->setAccessibleName(tr("停留所名"));
    connect(line, &QLineEdit::textChanged, line, [line](const QString& text) {
        const QString c = Cp932::firstUnencodable(text);
        line->setStyleSheet(c.isEmpty() ? QString() : QStringLiteral("background: #ffc8c8;"));
        line->setToolTip(c.isEmpty() ? QString()
                                     : tr("「%1」はシフトJIS（コードページ932）で書けません").arg(c));
    });
    return editor;
}

void StopCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const int cell = StopTableModel::fareOfColumn(index.column());
    if (cell != StopTableModel::kPanelFareCells && cell != kFareCellCount)
        return;
    // The painter goes on to draw other cells, so its pen is put back afterwards.
    painter->save();
    painter->setPen(QPen(cell == kFareCellCount ? QColor(0x80, 0x00, 0x00) : QColor(0xD0, 0x20, 0x20), 2));
    painter->drawLine(option.rect.topRight() + QPoint(0, 0), option.rect.bottomRight() + QPoint(0, 1));
    painter->restore();
}
