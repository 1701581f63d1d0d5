/*
 * Keeps the rows of the stops table and turns edits into undo commands. An edit function works out
 * the new values without touching stops_, then pushes a command; the undo stack runs it at once,
 * and the rows change through applyCell() or applyRows(), which also tell the views. Typed and
 * pasted texts are both read by valueOf(), and a text it cannot read is reported through refused()
 * before anything is pushed. Doubtful names and fares that can be stored are marked by colour in
 * data() instead.
 */
#include "StopTableModel.h"

#include "EditCommands.h"
#include "StopEdits.h"
#include "platform/Cp932.h"

#include <QColor>
#include <QUndoStack>

namespace {

const QColor kOutsideTriangle(0xE4, 0xE4, 0xE4);
const QColor kFaulty(0xFF, 0xC8, 0xC8);

// The range of a signed 16-bit number. It decides the colour only: valueOf() lets a fare such as
// 40000 through, and the cell then turns red.
bool fareFits(int yen) {
    return yen >= 0 && yen <= 32767;
}

} // namespace

StopTableModel::StopTableModel(QUndoStack& undo, QObject* parent)
    : QAbstractTableModel(parent), undo_(undo) {}

// A flat table: a valid parent is a cell, and cells have no children.
int StopTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(stops_.size());
}

int StopTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFirstFareColumn + kFareCellCount;
}

// Column 2 is the fare from ticket 1 and sits at fares index 0, hence the - 1. The row must exist,
// as at() throws otherwise.
QVariant StopTableModel::valueAt(int row, int column) const {
    const EditorStop& stop = stops_.at(static_cast<std::size_t>(row));
    if (column == kNameColumn)
        return stop.name;
    if (column == kTicketColumn)
        return stop.ticketNo;
    return stop.fares.at(static_cast<std::size_t>(fareOfColumn(column) - 1));
}

QVariant StopTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool fare = column >= kFirstFareColumn;
    // On the fourth stop (row 3) the triangle is the fares from tickets 1 to 3; the first stop has
    // none.
    const bool triangle = fare && StopEdits::inTriangle(row, fareOfColumn(column));
    const QVariant value = valueAt(row, column);
    switch (role) {
    case Qt::DisplayRole:
        // An empty cell outside the triangle stays blank; the triangle shows its zeros.
        if (fare && !triangle && value.toInt() == 0)
            return QString();
        return value.toString();
    // Given as text, the form setData() reads back. A zero outside the triangle, blank on display,
    // appears as 0 in the editor.
    case Qt::EditRole:
        return value.toString();
    case Qt::TextAlignmentRole:
        return column == kNameColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (column == kNameColumn &&
            (value.toString().isEmpty() || !Cp932::firstUnencodable(value.toString()).isEmpty()))
            return kFaulty;
        // Tested before the triangle, so a fare out of range shows red even where the cell would
        // otherwise be grey.
        if (fare && !fareFits(value.toInt()))
            return kFaulty;
        if (fare && !triangle)
            return kOutsideTriangle;
        return {};
    case Qt::ToolTipRole:
        if (column == kNameColumn) {
            if (value.toString().isEmpty())
                return tr("停留所名がありません");
            if (const QString c = Cp932::firstUnencodable(value.toString()); !c.isEmpty())
                return tr("「%1」はシフトJIS（コードページ932）で書けません").arg(c);
        }
        if (fare)
            return tr("整理券 %1 からの運賃").arg(fareOfColumn(column));
        return {};
    default:
        return {};
    }
}

QVariant StopTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section == kNameColumn)
        return tr("停留所名");
    if (section == kTicketColumn)
        return tr("整理券");
    const int cell = fareOfColumn(section);
    // The last fare column of the panel and of the file explain themselves in a tooltip; other
    // columns fall through and show their ordinary header text.
    if (role == Qt::ToolTipRole && cell == kPanelFareCells)
        return tr("表示器に出るのは整理券 %1 まで").arg(kPanelFareCells);
    if (role == Qt::ToolTipRole && cell == kFareCellCount)
        return tr("運賃ファイルに入るのは整理券 %1 まで").arg(kFareCellCount);
    return QString::number(cell);
}

// The text in why goes in last, because it may quote what was typed: a %1 in it would otherwise be
// filled by a later arg(). Row 4, column 7 is reported as row 5, ticket 6.
QString StopTableModel::refusalAt(int row, int column, const QString& why) {
    if (column == kNameColumn)
        return tr("%1 行 停留所名：%2").arg(row + 1).arg(why);
    if (column == kTicketColumn)
        return tr("%1 行 整理券：%2").arg(row + 1).arg(why);
    return tr("%1 行 整理券 %2 からの運賃：%3").arg(row + 1).arg(fareOfColumn(column)).arg(why);
}

Qt::ItemFlags StopTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

// A name is taken as it stands, even one the file cannot hold. A number may be blank, which gives
// 0; "１２" becomes 12, while "12.5" or a number too large for int is refused, with the text quoted
// as typed.
std::optional<QVariant> StopTableModel::valueOf(int column, const QString& text, QString& why) const {
    if (column == kNameColumn)
        return QVariant(text);
    // Full-width figures, as a Japanese input method types them, count as figures.
    const QString figures = text.normalized(QString::NormalizationForm_KC).trimmed();
    if (figures.isEmpty())
        return QVariant(0);
    bool ok = false;
    const int value = figures.toInt(&ok);
    if (!ok) {
        why = tr("「%1」は整数ではありません").arg(text);
        return std::nullopt;
    }
    return QVariant(value);
}

bool StopTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    return setTexts({{index.row(), index.column(), value.toString()}}, tr("セルの変更"));
}

// All or nothing: the changes are gathered first, so one unreadable text leaves the table as it
// was. The rows must exist already; paste() is the function that adds them.
bool StopTableModel::setTexts(const std::vector<CellText>& cells, const QString& commandText) {
    std::vector<StopCellsCommand::Change> changes;
    for (const CellText& cell : cells) {
        QString why;
        const std::optional<QVariant> value = valueOf(cell.column, cell.text, why);
        if (!value) {
            emit refused(refusalAt(cell.row, cell.column, why));
            return false;
        }
        const QVariant before = valueAt(cell.row, cell.column);
        // Cells that keep their value are left out, so confirming an editor without a change adds
        // no undo step.
        if (before != *value)
            changes.push_back({cell.row, cell.column, before, *value});
    }
    if (!changes.empty())
        undo_.push(new StopCellsCommand(*this, std::move(changes), commandText));
    return true;
}

bool StopTableModel::insertStop(int at) {
    if (rowCount() >= kFareRowCount) {
        emit refused(tr("停留所は %1 までです").arg(kFareRowCount));
        return false;
    }
    std::vector<EditorStop> after = stops_;
    // A position below 0 inserts at the top and one past the end appends.
    StopEdits::insertStop(after, std::clamp(at, 0, rowCount()));
    undo_.push(new StopRowsCommand(*this, stops_, std::move(after), tr("停留所の挿入")));
    return true;
}

bool StopTableModel::removeStop(int at) {
    if (at < 0 || at >= rowCount())
        return false;
    // Removing a stop also shifts fares in other rows, so the command holds the whole table before
    // and after, not single cells.
    std::vector<EditorStop> after = stops_;
    StopEdits::removeStop(after, at);
    undo_.push(new StopRowsCommand(*this, stops_, std::move(after), tr("停留所の削除")));
    return true;
}

bool StopTableModel::moveStop(int from, int to) {
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
        return false;
    std::vector<EditorStop> after = stops_;
    StopEdits::moveStop(after, from, to);
    undo_.push(new StopRowsCommand(*this, stops_, std::move(after), tr("停留所の移動")));
    return true;
}

// Works on a copy of the rows and pushes it as one command at the end, so a refusal halfway drops
// the copy and leaves the table unchanged.
bool StopTableModel::paste(const QModelIndex& at, const QString& tabSeparated) {
    const std::vector<QStringList> block = StopEdits::parseTabSeparated(tabSeparated);
    if (block.empty())
        return false;
    // An empty table takes the block at its first cell.
    const int firstRow = at.isValid() ? at.row() : 0;
    const int firstColumn = at.isValid() ? at.column() : 0;
    std::vector<EditorStop> after = stops_;
    // Three lines pasted at row 10 end at row 12. The index is 0-based, so the limit itself is
    // already one row too many.
    const int lastRow = firstRow + static_cast<int>(block.size()) - 1;
    if (lastRow >= kFareRowCount) {
        emit refused(tr("停留所は %1 までです").arg(kFareRowCount));
        return false;
    }
    // Asked before rows are added. If the tickets run in order, new rows carry on the count (after
    // 10 stops comes ticket 11); otherwise they get 0. A ticket in the block replaces either.
    const bool numbered = StopEdits::numberedInOrder(after);
    while (static_cast<int>(after.size()) <= lastRow) {
        EditorStop added;
        added.ticketNo = numbered ? static_cast<int>(after.size()) + 1 : 0;
        after.push_back(added);
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
        for (qsizetype j = 0; j < block[i].size(); ++j) {
            const int row = firstRow + static_cast<int>(i);
            const int column = firstColumn + static_cast<int>(j);
            // Fields past the last fare column are dropped; the rest of the block is still read.
            if (column >= columnCount())
                break;
            QString why;
            const std::optional<QVariant> value = valueOf(column, block[i][j], why);
            if (!value) {
                emit refused(refusalAt(row, column, why));
                return false;
            }
            EditorStop& stop = after[static_cast<std::size_t>(row)];
            if (column == kNameColumn)
                stop.name = value->toString();
            else if (column == kTicketColumn)
                stop.ticketNo = value->toInt();
            else
                stop.fares[static_cast<std::size_t>(fareOfColumn(column) - 1)] = value->toInt();
        }
    }
    if (after != stops_)
        undo_.push(new StopRowsCommand(*this, stops_, std::move(after), tr("貼り付け")));
    return true;
}

// With no cells given, only zero fares are filled, and fares already entered stay. Given cells are
// overwritten whatever they hold, but those outside the triangle are passed over.
void StopTableModel::fillByRule(int base, int step, const std::vector<QModelIndex>& cells) {
    std::vector<StopCellsCommand::Change> changes;
    auto fill = [&](int row, int column) {
        const int cell = fareOfColumn(column);
        if (!StopEdits::inTriangle(row, cell))
            return;
        const QVariant before = valueAt(row, column);
        // Ticket n is issued at row n - 1, so the stops travelled are row - (cell - 1): at row 5
        // with ticket 2, 5 + 1 - 2 = 4.
        const QVariant after = StopEdits::ruleFare(base, step, row + 1 - cell);
        if (before != after)
            changes.push_back({row, column, before, after});
    };
    if (cells.empty()) {
        for (int row = 0; row < rowCount(); ++row)
            for (int cell = 1; cell <= std::min(row, kFareCellCount); ++cell)
                if (valueAt(row, columnOfFare(cell)).toInt() == 0)
                    fill(row, columnOfFare(cell));
    } else {
        for (const QModelIndex& index : cells)
            if (index.column() >= kFirstFareColumn)
                fill(index.row(), index.column());
    }
    if (!changes.empty())
        undo_.push(new StopCellsCommand(*this, std::move(changes), tr("規則で埋める")));
}

void StopTableModel::replaceAll(const std::vector<EditorStop>& stops, const QString& commandText) {
    if (stops != stops_)
        undo_.push(new StopRowsCommand(*this, stops_, stops, commandText));
}

// Writes to the rows without an undo step; an edit that called it directly could not be undone.
void StopTableModel::applyCell(const CellValue& cell) {
    EditorStop& stop = stops_.at(static_cast<std::size_t>(cell.row));
    if (cell.column == kNameColumn)
        stop.name = cell.value.toString();
    else if (cell.column == kTicketColumn)
        stop.ticketNo = cell.value.toInt();
    else
        stop.fares.at(static_cast<std::size_t>(fareOfColumn(cell.column) - 1)) = cell.value.toInt();
    const QModelIndex changed = index(cell.row, cell.column);
    emit dataChanged(changed, changed);
}

// With the row count unchanged, the views are told only that values changed and keep their
// selection and place. A different count resets the model, which loses both, and the rows must be
// replaced between the begin and end calls.
void StopTableModel::applyRows(const std::vector<EditorStop>& stops) {
    if (stops.size() == stops_.size()) {
        stops_ = stops;
        // An empty table has no first or last cell to name in the signal.
        if (!stops_.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    stops_ = stops;
    endResetModel();
}
