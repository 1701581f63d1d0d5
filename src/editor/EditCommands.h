#pragma once

#include "EditorStop.h"
#include "StopTableModel.h"
#include "gtfs/TapeCsv.h"

#include <QUndoCommand>
#include <vector>

class TapeTableModel;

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

// The stop list before and after an edit that moves rows and columns (insert, delete, move, a file).
class StopRowsCommand final : public QUndoCommand {
public:
    StopRowsCommand(StopTableModel& model, std::vector<EditorStop> before, std::vector<EditorStop> after,
                    const QString& text);
    void redo() override;
    void undo() override;

private:
    StopTableModel& model_;
    std::vector<EditorStop> before_;
    std::vector<EditorStop> after_;
};

// The announcements before and after an edit; they are small, so every edit keeps both.
class TapeLinesCommand final : public QUndoCommand {
public:
    TapeLinesCommand(TapeTableModel& model, std::vector<TapeLine> before, std::vector<TapeLine> after,
                     const QString& text);
    void redo() override;
    void undo() override;

private:
    TapeTableModel& model_;
    std::vector<TapeLine> before_;
    std::vector<TapeLine> after_;
};
