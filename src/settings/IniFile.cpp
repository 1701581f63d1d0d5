#include "IniFile.h"

#include "platform/Cp932.h"

#include <QtEndian>
#include <limits>

namespace {

// Reads fields in order; the first field that does not fit in the bytes left stops it for good.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }

    void i16(qint16& field) {
        if (take(2))
            field = qFromLittleEndian<qint16>(bytes_.data() + pos_ - 2);
    }
    void i32(qint32& field) {
        if (take(4))
            field = qFromLittleEndian<qint32>(bytes_.data() + pos_ - 4);
    }
    void colour(quint32& field) {
        if (take(4))
            field = qFromLittleEndian<quint32>(bytes_.data() + pos_ - 4);
    }
    void text(QString& field) {
        if (!take(2))
            return;
        const auto count = qFromLittleEndian<quint16>(bytes_.data() + pos_ - 2);
        if (take(count))
            field = Cp932::decode(bytes_.sliced(pos_ - count, count));
    }

private:
    bool take(qsizetype count) {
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

    void i16(qint16 field) { append(qToLittleEndian(field)); }
    void i32(qint32 field) { append(qToLittleEndian(field)); }
    void colour(quint32 field) { append(qToLittleEndian(field)); }
    void text(const QString& field) {
        const QByteArray encoded = Cp932::encodeLossy(field);
        if (encoded.size() > std::numeric_limits<quint16>::max()) {
            ok_ = false;
            return;
        }
        append(qToLittleEndian(static_cast<quint16>(encoded.size())));
        bytes_.append(encoded);
    }

private:
    template <typename T> void append(T littleEndian) {
        bytes_.append(reinterpret_cast<const char*>(&littleEndian), sizeof littleEndian);
    }

    QByteArray bytes_;
    bool ok_ = true;
};

// One walk over the layout for both directions: R is a Reader or a Writer, Rec the records
// (const for writing).
template <typename R, typename Rec> void walk(R& io, Rec& r) {
    io.text(r.Folder.FareFolder);
    io.text(r.Folder.BroadcastFolder);

    auto& p = r.Panel;
    io.i16(p.AutoTicketNumbers);
    io.colour(p.LabelColorOff);
    io.colour(p.LabelColorOn1);
    io.colour(p.LabelColorOn2);
    io.i16(p.NumberStyle);
    io.i16(p.ZeroPadNumbers);
    io.i16(p.PanelAuto);
    io.i16(p.PanelIndividual);
    io.i16(p.OffPanelBuiltIn);
    io.i16(p.OffPanelUser);
    io.i16(p.On1PanelBuiltIn);
    io.i16(p.On1PanelUser);
    io.i16(p.On2PanelBuiltIn);
    io.i16(p.On2PanelUser);
    io.text(p.OffPanelFile);
    io.text(p.On1PanelFile);
    io.text(p.On2PanelFile);

    auto& d = r.Degit;
    io.colour(d.DegitBackColor);
    io.colour(d.DegitBaseForeColor);
    io.colour(d.DegitForeColor);
    io.i16(d.ShowStopOrder);
    io.i16(d.StopOrderCell);
    io.i16(d.StopOrderFromZero);
    io.i16(d.ShowTicketNumber);
    io.i16(d.TicketNumberCell);
    io.i16(d.ShowRouteNumber);
    io.i16(d.RouteNumberCell);
    io.i16(d.ShowDataColumn);
    io.i16(d.DataColumn);
    io.i16(d.DataColumnCell);

    auto& c = r.Chimei;
    io.colour(c.ChimeiBackColor);
    io.colour(c.ChimeiForeColor);
    io.i16(c.ChimeiFontMode);
    io.i16(c.ChimeiFontBold);

    auto& s = r.Sound;
    io.text(s.RouteSetSound);
    io.text(s.ResetSound);
    io.i16(s.StepSoundAlways);
    io.i16(s.StepSoundByColumn);
    io.i16(s.StepSoundSync);
    io.i16(s.StepSoundAsync);
    io.text(s.StepSoundFile);
    io.i16(s.StepSoundColumn);
    io.text(s.StepSound1);
    io.text(s.StepSound2);
    io.text(s.StepSound3);
    io.i16(s.PreSoundAlways);
    io.i16(s.PreSoundByFlag);
    io.i16(s.PreSoundSync);
    io.i16(s.PreSoundAsync);
    io.text(s.PreSoundFile);
    io.text(s.PreSound1);
    io.text(s.PreSound2);
    io.text(s.PreSound3);

    auto& t = r.Seiriken;
    io.i16(t.UseTicketPreview);
    io.text(t.TicketPluginFile);
    io.i16(t.DateAtPrint);
    io.i16(t.DateAtRouteSet);
    io.i16(t.DateFixed);
    io.text(t.FixedDate);

    auto& k = r.CtrlData;
    io.i16(k.EntryPanel);
    io.i32(k.ScrollSpeed);
    io.i32(k.ScrollStartWait);
    io.i16(k.LateNightFare);
    io.i16(k.PreviewOpen);
    io.i32(k.CtrlLeft);
    io.i32(k.CtrlTop);

    io.i32(r.Form.PanelLeft);
    io.i32(r.Form.PanelTop);

    for (auto& colour : r.CustomColors)
        io.colour(colour);
}

template <typename Setting> void walkDigits(Reader& io, Setting& settings) {
    for (int i = 1; i <= kDegitCount; ++i) {
        auto& e = settings[static_cast<std::size_t>(i)];
        io.i16(e.Shift);
        io.i16(e.ZeroMode);
        io.i16(e.FillZero);
    }
}

} // namespace

IniFile::ParseResult IniFile::parse(QByteArrayView bytes, IniRecords startValues) {
    ParseResult result;
    Reader reader(bytes);
    IniRecords& records = startValues;
    walk(reader, records);
    reader.i16(records.DegitCount); // read and ignored: 70 elements follow all the same
    walkDigits(reader, records.DegitSettings);
    result.ok = true;
    result.complete = reader.ok();
    result.records = std::move(records);
    return result;
}

IniFile::WriteResult IniFile::write(const IniRecords& records) {
    WriteResult result;
    Writer writer;
    walk(writer, records);
    writer.i16(static_cast<qint16>(kDegitCount));
    for (int i = 1; i <= kDegitCount; ++i) {
        const DegitSetting& e = records.DegitSettings[static_cast<std::size_t>(i)];
        writer.i16(e.Shift);
        writer.i16(e.ZeroMode);
        writer.i16(e.FillZero);
    }
    if (!writer.ok()) {
        result.failure = {kInvalidArgument, QStringLiteral("プロシージャの呼び出し、または引数が不正です。")};
        return result;
    }
    result.ok = true;
    result.bytes = std::move(writer.bytes());
    return result;
}
