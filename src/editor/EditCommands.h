#pragma once

#include "EditorStop.h"
#include "StopTableModel.h"
#include "TapeTableModel.h"
#include "gtfs/TapeCsv.h"

#include <QUndoCommand>
#include <vector>

// Cells of the stops table set to new values: undo puts the old ones back.
class StopCellsCommand final : public QUndoCommand {
public:
    struct Change {
        int row = 0;
        int column = 0;
        QVariant before;
        QVariant after;
    };
    StopCellsCommand(StopTableModel& model, std::vector<Change> changes, const QString& text);
    void redo() override;
    void undo() override;

private:
    StopTableModel& model_;
    std::vector<Change> changes_;
};

// A table's rows before and after an edit that moves rows (insert, delete, move, paste, a file
// read); the announcements are small, so every edit of theirs keeps both.
template <class Model, class Rows> class RowsCommand final : public QUndoCommand {
public:
    RowsCommand(Model& model, Rows before, Rows after, const QString& text)
        : QUndoCommand(text), model_(model), before_(std::move(before)), after_(std::move(after)) {}
    void redo() override { model_.applyRows(after_); }
    void undo() override { model_.applyRows(before_); }

private:
    Model& model_;
    Rows before_;
    Rows after_;
};

using StopRowsCommand = RowsCommand<StopTableModel, std::vector<EditorStop>>;
using TapeLinesCommand = RowsCommand<TapeTableModel, std::vector<TapeLine>>;
