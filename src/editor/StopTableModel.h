#pragma once

#include "EditorStop.h"

#include <QAbstractTableModel>
#include <vector>

class QUndoStack;

// The stops table: one row per stop, the columns its name, its ticket number and its fares from
// tickets 1..150. Every edit through setData() or the edit functions is a command on the undo
// stack; the commands change the rows through the apply functions.
class StopTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kNameColumn = 0;
    static constexpr int kTicketColumn = 1;
    static constexpr int kFirstFareColumn = 2;
    static int columnOfFare(int fareCell) { return kFirstFareColumn + fareCell - 1; }
    static int fareOfColumn(int column) { return column - kFirstFareColumn + 1; }
    // A refusal naming the cell as the headers do: its row, and the stop name, the ticket or the
    // fare from ticket n.
    static QString refusalAt(int row, int column, const QString& why);
    // The panel shows the first 70 fares; the file holds 150.
    static constexpr int kPanelFareCells = 70;

    explicit StopTableModel(QUndoStack& undo, QObject* parent = nullptr);

    const std::vector<EditorStop>& stops() const { return stops_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Edits, each one command; false (with refused() said) when it cannot be made.
    bool insertStop(int at);
    bool removeStop(int at);
    bool moveStop(int from, int to);
    // Cells (row, column) set from texts, as typed or pasted.
    struct CellText {
        int row = 0;
        int column = 0;
        QString text;
    };
    bool setTexts(const std::vector<CellText>& cells, const QString& commandText);
    // The block of a spreadsheet's copy, its first cell at the given one (the first cell when none);
    // rows are added as needed.
    bool paste(const QModelIndex& at, const QString& tabSeparated);
    // Fills fare cells of the triangle by the rule: the given cells, or every empty (0) one.
    void fillByRule(int base, int step, const std::vector<QModelIndex>& cells);
    // The whole table, as one command (a file read or imported).
    void replaceAll(const std::vector<EditorStop>& stops, const QString& commandText);

    // For the commands.
    struct CellValue {
        int row = 0;
        int column = 0;
        QVariant value;
    };
    void applyCell(const CellValue& cell);
    void applyRows(const std::vector<EditorStop>& stops);
    QVariant valueAt(int row, int column) const;

signals:
    void refused(const QString& message);

private:
    // The value a text gives a cell, or why it cannot.
    std::optional<QVariant> valueOf(int column, const QString& text, QString& why) const;

    QUndoStack& undo_;
    std::vector<EditorStop> stops_;
};
