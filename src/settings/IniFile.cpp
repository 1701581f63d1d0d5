/*
 * Turns the settings records into bytes and back. Both directions are driven by forEachFileField,
 * which hands the fields one by one to a Reader or a Writer, so the layout's order is kept in one
 * place. A field that does not fit sets a flag in either class, which the caller checks after the
 * whole visit. write and offsetOf share writeAll, so the offsets describe the same bytes that are
 * written.
 */
#include "IniFile.h"

#include "platform/Cp932.h"

#include <QCoreApplication>
#include <QtEndian>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Reads fields in order; the first field that does not fit in the bytes left stops it for good.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }

    void operator()(std::string_view, FieldType, qint16& field) { number(field); }
    void operator()(std::string_view, FieldType, qint32& field) { number(field); }
    void operator()(std::string_view, FieldType, quint32& field) { number(field); }
    void operator()(std::string_view, FieldType, QString& field) {
        // take moves pos_ first, so the data lies just behind it. With pos_ at 10 and a three-byte
        // text, the count is read from 10, the text from 12, and pos_ ends at 15. If the text does
        // not fit, the field keeps its old value.
        if (!take(2))
            return;
        const auto count = qFromLittleEndian<quint16>(bytes_.data() + pos_ - 2);
        if (take(count))
            field = Cp932::decode(bytes_.sliced(pos_ - count, count));
    }

private:
    template <typename T> void number(T& field) {
        if (take(sizeof(T)))
            field = qFromLittleEndian<T>(bytes_.data() + pos_ - static_cast<qsizetype>(sizeof(T)));
    }

    bool take(qsizetype count) {
        // Once ok_ is false it stays so. Otherwise a shorter field later on could still fit and be
        // read from the wrong place.
        if (!ok_ || bytes_.size() - pos_ < count)
            return ok_ = false;
        pos_ += count;
        return true;
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

class Writer {
public:
    bool ok() const { return ok_; }
    QByteArray& bytes() { return bytes_; }

    template <typename T> void operator()(std::string_view name, FieldType, const T& field) {
        // Noted before anything is appended, so a string's place is that of its byte count.
        places_.push_back({name, bytes_.size()});
        if constexpr (std::is_same_v<T, QString>)
            text(field);
        else
            append(qToLittleEndian(field));
    }

    // Where each field starts, in the order written.
    struct Place {
        std::string_view name;
        qsizetype offset;
    };
    const std::vector<Place>& places() const { return places_; }

private:
    void text(const QString& field) {
        const QByteArray encoded = Cp932::encodeLossy(field);
        // The limit applies to the encoded bytes, not the characters: 40000 characters of two
        // bytes each make 80000 and fail.
        if (encoded.size() > std::numeric_limits<quint16>::max()) {
            ok_ = false;
            return;
        }
        append(qToLittleEndian(static_cast<quint16>(encoded.size())));
        bytes_.append(encoded);
    }

    template <typename T> void append(T littleEndian) {
        bytes_.append(reinterpret_cast<const char*>(&littleEndian), sizeof littleEndian);
    }

    QByteArray bytes_;
    std::vector<Place> places_;
    bool ok_ = true;
};

// DegitCount is always written as 70.
Writer writeAll(const IniRecords& records) {
    IniRecords written = records;
    written.DegitCount = kDegitCount;
    Writer writer;
    forEachFileField(std::as_const(written), writer);
    return writer;
}

} // namespace

// Short or empty input still gives ok; only complete tells that fields were left at their start
// values.
IniFile::ParseResult IniFile::parse(QByteArrayView bytes, IniRecords startValues) {
    ParseResult result;
    Reader reader(bytes);
    // DegitCount is read and ignored: 70 elements follow all the same.
    forEachFileField(startValues, reader);
    result.ok = true;
    result.complete = reader.ok();
    result.records = std::move(startValues);
    return result;
}

IniFile::WriteResult IniFile::write(const IniRecords& records) {
    WriteResult result;
    Writer writer = writeAll(records);
    if (!writer.ok()) {
        result.failure = {kInvalidArgument, QCoreApplication::translate(
                                                "IniFile", "プロシージャの呼び出し、または引数が不正です。")};
        return result;
    }
    result.ok = true;
    result.bytes = std::move(writer.bytes());
    return result;
}

qsizetype IniFile::offsetOf(const IniRecords& records, std::string_view name, int occurrence) {
    const Writer writer = writeAll(records);
    // The count goes down only where the name matches, so occurrence 2 passes over two matches and
    // returns the third. Too few matches also end in -1.
    for (const Writer::Place& place : writer.places())
        if (place.name == name && occurrence-- == 0)
            return place.offset;
    return -1;
}
