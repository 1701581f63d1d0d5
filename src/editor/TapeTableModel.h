#pragma once

#include "gtfs/TapeCsv.h"

#include <QAbstractTableModel>
#include <functional>
#include <vector>

class QUndoStack;

// The announcements table: ▶, the text, its closing English sentence (for the English voice), the
// step flag, the sound flag and what the voice will pronounce. Every edit is a command on the undo stack.
class TapeTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        PlayColumn,
        TextColumn,
        EnglishColumn,
        StepColumn,
        SoundColumn,
        ReadingColumn,
        ColumnCount
    };

    // kanaOf: the pronunciation known so far for a text (empty while it is worked out).
    TapeTableModel(QUndoStack& undo, std::function<QString(const QString&)> kanaOf,
                   QObject* parent = nullptr);

    const std::vector<TapeLine>& lines() const { return lines_; }
    // Whether the voice guesses a reading in a text (a stop's name in kanji); its reading is
    // marked. None: nothing is marked.
    void setGuessedIn(std::function<bool(const QString&)> guessedIn) { guessedIn_ = std::move(guessedIn); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void insertLine(int at);
    void removeLine(int at);
    void moveLine(int from, int to);
    void replaceAll(const std::vector<TapeLine>& lines, const QString& commandText);

    // For the commands, and when a pronunciation arrives.
    void applyRows(const std::vector<TapeLine>& lines);
    void readingsChanged();

signals:
    void refused(const QString& message);

private:
    void push(std::vector<TapeLine> after, const QString& commandText);
    bool guessed(const QString& text) const;

    QUndoStack& undo_;
    std::function<QString(const QString&)> kanaOf_;
    std::function<bool(const QString&)> guessedIn_;
    std::vector<TapeLine> lines_;
};
