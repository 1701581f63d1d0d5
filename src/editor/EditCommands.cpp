#include "EditCommands.h"

#include "TapeTableModel.h"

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

StopRowsCommand::StopRowsCommand(StopTableModel& model, std::vector<EditorStop> before,
                                 std::vector<EditorStop> after, const QString& text)
    : QUndoCommand(text), model_(model), before_(std::move(before)), after_(std::move(after)) {}

void StopRowsCommand::redo() {
    model_.applyRows(after_);
}

void StopRowsCommand::undo() {
    model_.applyRows(before_);
}

TapeLinesCommand::TapeLinesCommand(TapeTableModel& model, std::vector<TapeLine> before,
                                   std::vector<TapeLine> after, const QString& text)
    : QUndoCommand(text), model_(model), before_(std::move(before)), after_(std::move(after)) {}

void TapeLinesCommand::redo() {
    model_.applyLines(after_);
}

void TapeLinesCommand::undo() {
    model_.applyLines(before_);
}
