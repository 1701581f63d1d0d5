/*
 * Converts between fare rows and the bytes of a fare file: a 16-bit stop count, then per stop a
 * name length, the name in code page 932, the ticket number and the fare cells, all little-endian.
 * parse() reads through ByteCursor and write() appends in the same order, so a change to one
 * layout needs the other changed too. Both hand over their result only when the whole table went
 * through.
 */
#include "FareFile.h"

#include "platform/Cp932.h"

#include <QCoreApplication>
#include <QtEndian>
#include <limits>

namespace FareFile {

namespace {

// Reads little-endian fields and checks every length against the bytes that are there.
class ByteCursor {
public:
    // Keeps a view, not a copy: the bytes must outlive the cursor.
    explicit ByteCursor(QByteArrayView bytes) : bytes_(bytes) {}

    // Callers ask this before they read, as the readers below do not check for themselves.
    // Subtracting avoids the overflow that pos_ + n could give.
    bool has(qsizetype n) const { return n >= 0 && bytes_.size() - pos_ >= n; }

    std::int16_t int16() {
        const auto v = qFromLittleEndian<qint16>(bytes_.data() + pos_);
        pos_ += 2;
        return v;
    }
    std::uint16_t uint16() {
        const auto v = qFromLittleEndian<quint16>(bytes_.data() + pos_);
        pos_ += 2;
        return v;
    }
    QByteArrayView take(qsizetype n) {
        const auto v = bytes_.sliced(pos_, n);
        pos_ += n;
        return v;
    }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

void appendInt16(QByteArray& out, std::int16_t v) {
    char b[2];
    qToLittleEndian<qint16>(v, b);
    out.append(b, 2);
}

} // namespace

ParseResult parse(QByteArrayView bytes, int sectionNo) {
    ParseResult result;
    ByteCursor in(bytes);
    // A file too short to hold its count is the empty placeholder of an unregistered route.
    const int count = in.has(2) ? in.int16() : 0;
    if (count == 0) {
        result.status = ParseStatus::ZeroCount;
        return result;
    }
    // The section must be below the count: with 5 stops, section 4 passes and 5 does not. For a
    // section of 0 or more, a negative count also ends here, before it could become a huge vector
    // size.
    if (count - 1 < sectionNo) {
        result.status = ParseStatus::SectionTooLarge;
        return result;
    }
    if (count > kFareRowCount) {
        result.status = ParseStatus::TooManyStops;
        return result;
    }
    std::vector<FareRow> rows(static_cast<std::size_t>(count));
    for (FareRow& row : rows) {
        if (!in.has(2))
            return result;
        const int nameLength = in.uint16();
        // One check covers the rest of the record, so the reads below need none.
        if (!in.has(nameLength + 2 + 2 * kFareCellCount))
            return result;
        row.StopName = Cp932::decode(in.take(nameLength));
        row.TicketNo = in.int16();
        for (auto& cell : row.Fare)
            cell = in.int16();
    }
    result.status = ParseStatus::Ok;
    result.rows = std::move(rows);
    return result;
}

// The count, then the most rows, each with the longest name a 16-bit length can state.
qint64 maxUsefulBytes() {
    return 2 + qint64(kFareRowCount) * (kRecordFixedBytes + std::numeric_limits<std::uint16_t>::max());
}

// An empty table gives a count of 0, which parse() reports as ZeroCount.
WriteResult write(const std::vector<FareRow>& rows) {
    WriteResult result;
    if (rows.size() > static_cast<std::size_t>(kFareRowCount)) {
        result.error = QCoreApplication::translate("FareFile", "%1 stops: a fare file holds at most %2")
                           .arg(rows.size())
                           .arg(kFareRowCount);
        return result;
    }
    QByteArray out;
    appendInt16(out, static_cast<std::int16_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FareRow& row = rows[i];
        const auto name = Cp932::encode(row.StopName);
        if (!name) {
            result.error =
                QCoreApplication::translate(
                    "FareFile", "stop %1: the name \"%2\" has characters that code page 932 cannot hold")
                    .arg(i + 1)
                    .arg(row.StopName);
            return result;
        }
        if (name->size() > std::numeric_limits<std::uint16_t>::max()) {
            result.error =
                QCoreApplication::translate("FareFile", "stop %1: the name is longer than 65535 bytes")
                    .arg(i + 1);
            return result;
        }
        // Lengths above 32767 keep their bits through the signed type: 40000 is stored as -25536
        // and uint16() reads 40000 again.
        appendInt16(out, static_cast<std::int16_t>(static_cast<std::uint16_t>(name->size())));
        out.append(*name);
        appendInt16(out, row.TicketNo);
        for (const auto cell : row.Fare)
            appendInt16(out, cell);
    }
    result.ok = true;
    result.bytes = std::move(out);
    return result;
}

} // namespace FareFile
