/*
 * Keeps the announcement lines of a tape and turns edits into undo commands. Each edit changes a
 * copy of lines_ and hands it to push(); the undo stack runs the command at once, and applyRows()
 * is where lines_ is replaced and the views are told. The Japanese and English columns are two
 * halves of one stored announcement, split for showing and joined again in setData(). The reading
 * column is not stored: kanaOf_ works it out when a view asks, and guessedIn_ tells whether to
 * mark it as a guess.
 */
#include "TapeTableModel.h"

#include "EditCommands.h"
#include "Pronunciations.h"
#include "core/ScriptRuns.h"
#include "platform/Cp932.h"

#include <QColor>
#include <QFont>
#include <QUndoStack>
#include <algorithm>

namespace {
const QColor kFaulty(0xFF, 0xC8, 0xC8);
const QColor kReadOnly(0xF2, 0xF2, 0xF2);
const QColor kGuessed(0xFF, 0xF0, 0xB4); // a reading the voice guessed from kanji
} // namespace

// The kanaOf function may be empty; the reading column then stays blank.
TapeTableModel::TapeTableModel(QUndoStack& undo, std::function<QString(const QString&)> kanaOf,
                               QObject* parent)
    : QAbstractTableModel(parent), undo_(undo), kanaOf_(std::move(kanaOf)) {}

int TapeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int TapeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TapeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TapeLine& line = lines_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (column) {
        case PlayColumn:
            // The play mark is for display only and has no value to edit.
            return role == Qt::DisplayRole ? QStringLiteral("▶") : QVariant();
        case TextColumn:
            return ScriptRuns::splitEnglish(line.announcement).japanese;
        case EnglishColumn:
            return ScriptRuns::splitEnglish(line.announcement).english;
        case StepColumn:
            return QString::number(line.stepFlag);
        case SoundColumn:
            return QString::number(line.soundFlag);
        case ReadingColumn:
            return kanaOf_ ? kanaOf_(line.announcement) : QString();
        default:
            return {};
        }
    }
    // The colour and italics that mark a guessed reading cannot be heard, so the accessible text
    // says it in words.
    if (role == Qt::AccessibleTextRole && column == ReadingColumn && kanaOf_)
        return guessed(line.announcement) ? tr("推測の読み：%1").arg(kanaOf_(line.announcement))
                                          : kanaOf_(line.announcement);
    if (role == Qt::FontRole && column == ReadingColumn && guessed(line.announcement)) {
        QFont italic;
        italic.setItalic(true);
        return italic;
    }
    if (role == Qt::TextAlignmentRole)
        return column == StepColumn || column == SoundColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
               : column == PlayColumn                        ? QVariant(Qt::AlignCenter)
                                                             : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::BackgroundRole) {
        // The whole announcement is tested, its English half included, so a character the code
        // page lacks in either half turns the Japanese cell red.
        if (column == TextColumn && !Cp932::firstUnencodable(line.announcement).isEmpty())
            return kFaulty;
        // Yellow for a guessed reading, grey for the others, which tells that the column cannot be
        // edited.
        if (column == ReadingColumn)
            return guessed(line.announcement) ? kGuessed : kReadOnly;
        return {};
    }
    if (role == Qt::ToolTipRole) {
        if (column == PlayColumn)
            return tr("この行を聞く");
        if (column == EnglishColumn)
            return tr("英語の声が日本語の後に読む文（The next stop is …）");
        if (column == StepColumn)
            return tr("1：この行で運賃表示も一つ進む");
        if (column == SoundColumn)
            return tr("1〜3：前に鳴らす音（オプションの放送前音 1〜3）");
        if (column == ReadingColumn && guessed(line.announcement))
            return tr("漢字の読みは音声の推測です。違うときは放送文をかなで書いてください");
        if (column == TextColumn)
            if (const QString c = Cp932::firstUnencodable(line.announcement); !c.isEmpty())
                return tr("「%1」はシフトJIS（コードページ932）で書けません").arg(c);
    }
    return {};
}

QVariant TapeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case PlayColumn:
        return QStringLiteral("▶");
    case TextColumn:
        return tr("放送文");
    case EnglishColumn:
        return tr("英語");
    case StepColumn:
        return tr("ステップ");
    case SoundColumn:
        return tr("音");
    case ReadingColumn:
        return tr("読み（音声の発音）");
    default:
        return {};
    }
}

// Play and reading cells can be selected but not edited. setData() asks here too, so the list of
// editable columns is kept in one place.
Qt::ItemFlags TapeTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return index.column() == TextColumn || index.column() == EnglishColumn || index.column() == StepColumn ||
                   index.column() == SoundColumn
               ? base | Qt::ItemIsEditable
               : base;
}

bool TapeTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    std::vector<TapeLine> after = lines_;
    TapeLine& line = after[static_cast<std::size_t>(index.row())];
    if (index.column() == TextColumn || index.column() == EnglishColumn) {
        // Only the edited half is replaced; the other is taken from the stored announcement and
        // joined back, so editing the Japanese keeps the English, and the reverse.
        const ScriptRuns::Parts parts = ScriptRuns::splitEnglish(line.announcement);
        line.announcement = index.column() == TextColumn
                                ? ScriptRuns::joined(value.toString(), parts.english)
                                : ScriptRuns::joined(parts.japanese, value.toString().trimmed());
    } else {
        // Full-width figures are folded to plain ones first, so "３" counts as 3.
        const QString figures = value.toString().normalized(QString::NormalizationForm_KC).trimmed();
        // A blank text starts with ok true and gives 0 without parsing; for other texts toInt()
        // sets ok, so "x" is refused there and 40000 by the range test after it.
        bool ok = figures.isEmpty();
        const int flag = ok ? 0 : figures.toInt(&ok);
        if (!ok || flag < -32768 || flag > 32767) {
            // The typed text is filled in last, so a %1 inside it is not taken for a place to
            // fill.
            emit refused(tr("%1 行：「%2」は -32768〜32767 の整数ではありません")
                             .arg(index.row() + 1)
                             .arg(value.toString()));
            return false;
        }
        (index.column() == StepColumn ? line.stepFlag : line.soundFlag) = flag;
    }
    // Entering the same value again succeeds without adding an undo step.
    if (after != lines_)
        push(std::move(after), tr("放送文の変更"));
    return true;
}

// The command gets the lines before and after. The stack owns it and runs it within push(), so
// lines_ already holds the new lines when this returns.
void TapeTableModel::push(std::vector<TapeLine> after, const QString& commandText) {
    undo_.push(new TapeLinesCommand(*this, lines_, std::move(after), commandText));
}

void TapeTableModel::insertLine(int at) {
    std::vector<TapeLine> after = lines_;
    // A position below 0 inserts at the top and one past the end appends. The new line has the
    // default values of TapeLine.
    after.insert(after.begin() + std::clamp(at, 0, rowCount()), TapeLine{});
    push(std::move(after), tr("放送文の挿入"));
}

void TapeTableModel::removeLine(int at) {
    if (at < 0 || at >= rowCount())
        return;
    std::vector<TapeLine> after = lines_;
    after.erase(after.begin() + at);
    push(std::move(after), tr("放送文の削除"));
}

// The target is the line's final position, counted after it has been taken out: moving the first
// of A B C D to 2 gives B C A D. The line is copied before the erase, which would otherwise lose
// it.
void TapeTableModel::moveLine(int from, int to) {
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
        return;
    std::vector<TapeLine> after = lines_;
    const TapeLine moved = after[static_cast<std::size_t>(from)];
    after.erase(after.begin() + from);
    after.insert(after.begin() + to, moved);
    push(std::move(after), tr("放送文の移動"));
}

// Lines equal to the present ones push nothing, so the undo history gains no empty step.
void TapeTableModel::replaceAll(const std::vector<TapeLine>& lines, const QString& commandText) {
    if (lines != lines_)
        push(lines, commandText);
}

// Edits and moves keep the number of lines, so the views only refresh and the selection stays on
// its row, not on the moved line. Inserting or removing changes the number and needs a full reset.
void TapeTableModel::applyRows(const std::vector<TapeLine>& lines) {
    if (lines.size() == lines_.size()) {
        lines_ = lines;
        if (!lines_.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
        return;
    }
    beginResetModel();
    lines_ = lines;
    endResetModel();
}

// Without a guessedIn_ function no reading counts as guessed, and the colour, italics and tooltip
// for guesses do not appear.
bool TapeTableModel::guessed(const QString& text) const {
    return guessedIn_ && guessedIn_(text);
}

// To be called when the results of kanaOf_ or guessedIn_ may have changed. Nothing is cached here,
// so it is enough to make the views ask for the column again; no undo step is involved.
void TapeTableModel::readingsChanged() {
    if (!lines_.empty())
        emit dataChanged(index(0, ReadingColumn), index(rowCount() - 1, ReadingColumn));
}
