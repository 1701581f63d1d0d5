/*
 * Fills the one fare table in memory, whole from a fare file or one cell at a time. A load gets
 * the bytes through platform_, has FareFile::parse judge them, and touches the table and
 * StopCount_ only once parse reports Ok; a refusal becomes a message box and false. Setting a
 * single cell instead answers with a FareCellError, shows nothing and leaves StopCount_ alone.
 */
#include "DataIo.h"

#include "FareFile.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

namespace {

// The refusals of a fare file, in the language of the program's words when shown.
const char* const kMissingFile = QT_TRANSLATE_NOOP("DataIo", "指定した系統のデータがありません...");
const char* const kZeroCount =
    QT_TRANSLATE_NOOP("DataIo", "指定した系統はデータの数が0(未登録)の可能性があります...");
const char* const kSectionTooLarge = QT_TRANSLATE_NOOP(
    "DataIo", "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");
const char* const kTooManyStops = QT_TRANSLATE_NOOP(
    "DataIo", "指定した系統のデータの数が多すぎます...\r\n  停留所は301までしか扱えません.");
const char* const kTruncated = QT_TRANSLATE_NOOP(
    "DataIo", "指定した系統のデータが途中で終わっています...\r\n  ファイルが壊れている可能性があります.");

// A 16-bit integer the way the value converts to one: numbers round half to even, text must read as
// a number.
FareCellError toInt16(const QVariant& value, std::int16_t& out) {
    bool ok = false;
    const double d = value.toDouble(&ok);
    // NaN has to be caught here: it compares false with both limits below and would reach the
    // cast.
    if (!ok || std::isnan(d))
        return FareCellError::NotANumber;
    const double rounded = std::nearbyint(d);
    // The range is tested after rounding, so 32767.4 is stored as 32767 while 32767.5 becomes
    // 32768 and overflows.
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return FareCellError::Overflow;
    out = static_cast<std::int16_t>(rounded);
    return FareCellError::None;
}

} // namespace

FareCellError DataIo::SetFareCell(int row, int column, const QVariant& value) {
    if (row < 1 || row > kFareRowCount)
        return FareCellError::RowOutOfRange;
    if (column < 1 || column > kFareCellCount + 2)
        return FareCellError::ColumnOutOfRange;
    FareRow& target = FareTable_.row(row);
    if (column == 1) {
        target.StopName = value.toString();
        return FareCellError::None;
    }
    // Converted into a local first, so that a refused value leaves the cell as it was.
    std::int16_t number = 0;
    if (const auto error = toInt16(value, number); error != FareCellError::None)
        return error;
    // Column 3 goes to Fare[0] and column 152 to Fare[149].
    if (column == 2)
        target.TicketNo = number;
    else
        target.Fare[static_cast<std::size_t>(column - 3)] = number;
    return FareCellError::None;
}

void DataIo::ClearFareTable() {
    FareTable_ = FareTable{};
}

bool DataIo::LoadFareFile(const QString& path, int sectionNo) {
    auto fail = [this](const QString& message) {
        platform_.messages.show(message, {}, MessageIcon::None, MessageButtons::Ok);
        return false;
    };
    // Existence test first, so that a missing file is reported and never created.
    if (!platform_.files.exists(path))
        return fail(QCoreApplication::translate("DataIo", kMissingFile));
    const FileReadResult file = platform_.files.readPrefix(path, FareFile::maxUsefulBytes());
    if (!file.ok)
        return fail(file.error);

    FareFile::ParseResult parsed = FareFile::parse(file.bytes, sectionNo);
    switch (parsed.status) {
    case FareFile::ParseStatus::ZeroCount:
        return fail(QCoreApplication::translate("DataIo", kZeroCount));
    case FareFile::ParseStatus::SectionTooLarge:
        return fail(QCoreApplication::translate("DataIo", kSectionTooLarge));
    case FareFile::ParseStatus::TooManyStops:
        return fail(QCoreApplication::translate("DataIo", kTooManyStops));
    case FareFile::ParseStatus::Truncated:
        return fail(QCoreApplication::translate("DataIo", kTruncated));
    case FareFile::ParseStatus::Ok:
        break;
    }

    // Clearing first keeps the rows of a longer route from surviving: after 60 stops, a file of 40
    // would otherwise leave rows 41 to 60 behind. parse has already held the count to
    // kFareRowCount, so row() stays in range.
    ClearFareTable();
    for (std::size_t i = 0; i < parsed.rows.size(); ++i)
        FareTable_.row(static_cast<int>(i) + 1) = std::move(parsed.rows[i]);
    StopCount_ = static_cast<int>(parsed.rows.size());
    return true;
}
