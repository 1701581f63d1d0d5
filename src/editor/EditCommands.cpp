/*
 * Applies a batch of cell changes in order on redo, and on undo walks them backwards, so a cell
 * changed twice returns to its earliest value.
 */
#include "EditCommands.h"

StopCellsCommand::StopCellsCommand(StopTableModel& model, std::vector<Change> changes, const QString& text)
    : QUndoCommand(text), model_(model), changes_(std::move(changes)) {}

void StopCellsCommand::redo() {
    for (const Change& change : changes_)
        model_.applyCell({change.row, change.column, change.after});
}

void StopCellsCommand::undo() {
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
        model_.applyCell({it->row, it->column, it->before});
}
