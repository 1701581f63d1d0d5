#include "SeirikenPlugin.h"

#include "platform/FileReplace.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <array>
#include <tuple>
#include <utility>

namespace {

const QString kMark = QStringLiteral("4SP");
constexpr int kFormatVersion = 1;

enum class Section { None, Ticket, Remarks, Company, Field };

template <typename T> struct Named {
    const char* name;
    T value;
};

// The words a file may use for Kind, matched letter for letter, so stopname is refused.
constexpr std::array<Named<SeirikenField::Kind>, 9> kKinds{{
    {"StopName", SeirikenField::Kind::StopName},
    {"Date", SeirikenField::Kind::Date},
    {"Time", SeirikenField::Kind::Time},
    {"RouteNo", SeirikenField::Kind::RouteNo},
    {"TicketNo", SeirikenField::Kind::TicketNo},
    {"Row", SeirikenField::Kind::Row},
    {"Company", SeirikenField::Kind::Company},
    {"Text", SeirikenField::Kind::Text},
    {"Frame", SeirikenField::Kind::Frame},
}};

// Horizontal part only; takeField adds the vertical centring.
constexpr std::array<Named<Qt::Alignment::Int>, 3> kAligns{{
    {"Left", Qt::AlignLeft},
    {"Center", Qt::AlignHCenter},
    {"Right", Qt::AlignRight},
}};

constexpr std::array<Named<SeirikenField::Face>, 2> kFaces{{
    {"Gothic", SeirikenField::Face::Gothic},
    {"Mincho", SeirikenField::Face::Mincho},
}};

template <typename T, std::size_t N>
std::optional<T> lookUp(const std::array<Named<T>, N>& table, const QString& word) {
    for (const auto& entry : table)
        if (word == QLatin1String(entry.name))
            return entry.value;
    return std::nullopt;
}

// Text that is no number, or too big for an int, fails in toInt; both bounds are themselves
// allowed. With 1 to 20, 20 passes and 21 does not.
std::optional<int> integer(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<bool> flag(const QString& text) {
    const auto value = integer(text, 0, 1);
    if (!value)
        return std::nullopt;
    return *value == 1;
}

// RRGGBB in hexadecimal.
std::optional<QColor> colour(const QString& text) {
    // Six characters leave the top byte free for full opacity: FF8000 becomes 0xFFFF8000.
    if (text.size() != 6)
        return std::nullopt;
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000u));
}

// x,y,w,h inside a generous margin of the largest ticket.
std::optional<QRect> rectangle(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    // A field may start left of or above the ticket, so x and y may be negative, but a width or
    // height may not. 10, -5, 100, 20 is accepted, since the blanks are trimmed.
    const auto x = integer(parts[0].trimmed(), -SeirikenPlugin::kMaxSide, SeirikenPlugin::kMaxSide);
    const auto y = integer(parts[1].trimmed(), -SeirikenPlugin::kMaxSide, SeirikenPlugin::kMaxSide);
    const auto w = integer(parts[2].trimmed(), 0, SeirikenPlugin::kMaxSide);
    const auto h = integer(parts[3].trimmed(), 0, SeirikenPlugin::kMaxSide);
    if (!x || !y || !w || !h)
        return std::nullopt;
    return QRect(*x, *y, *w, *h);
}

QString quoted(const QString& text) {
    return QCoreApplication::translate("SeirikenPlugin", "「%1」").arg(text);
}

// Reads the lines of one file into a plug-in; the first fault ends it, and is told.
class Reader {
public:
    // Call it once for each Reader: it moves plugin_ out at the end and never resets the flags.
    SeirikenPlugin::Result run(const QString& text) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        int number = 0;
        for (QString line : lines) {
            // Counted before blank and comment lines are skipped, so the number told is the one an
            // editor shows.
            ++number;
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            line = line.trimmed();
            // Only at the start of a line do ; and # begin a comment; in Text=No#1 the # belongs
            // to the value.
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
                continue;
            if (!takeLine(line)) {
                if (reason_.isEmpty())
                    reason_ = QCoreApplication::translate("SeirikenPlugin", "この行は読めません");
                return {std::nullopt, {number, reason_}};
            }
        }
        // Reached without the mark only by a file with nothing but blank and comment lines, since
        // takeLine refuses other lines first.
        if (!marked_)
            return {std::nullopt,
                    {0, QCoreApplication::translate("SeirikenPlugin", "先頭に「4SP=1」の行がありません")}};
        // Tested at the end, because the keys of [Ticket] come in any order and the section may
        // follow the fields.
        if (!sawWidth_ || !sawHeight_)
            return {std::nullopt,
                    {0, QCoreApplication::translate("SeirikenPlugin",
                                                    "[Ticket] に Width と Height がありません")}};
        return {std::move(plugin_), {}};
    }

private:
    bool refuse(const QString& reason) {
        reason_ = reason;
        return false;
    }

    bool badValue(const QString& key, const QString& value) {
        // Both arguments go into one arg call, which fills the places together; with two calls a
        // %1 inside the key would be taken for a place.
        return refuse(QCoreApplication::translate("SeirikenPlugin", "%1の値%2は使えません")
                          .arg(quoted(key), quoted(value)));
    }

    bool takeLine(const QString& line) {
        if (line.startsWith(QLatin1Char('[')))
            return takeSection(line);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // -1 means there is no sign and 0 an empty key. Only the first = divides, so Text=a=b has
        // the value a=b.
        if (equals <= 0)
            return refuse(QCoreApplication::translate("SeirikenPlugin", "「キー=値」の形ではありません"));
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (!marked_) {
            // The mark comes first, so that no other text file passes for a plug-in.
            if (key != kMark || value != QString::number(kFormatVersion))
                return refuse(
                    QCoreApplication::translate("SeirikenPlugin", "先頭の行が「4SP=1」ではありません"));
            marked_ = true;
            return true;
        }
        switch (section_) {
        case Section::Ticket:
            return takeTicket(key, value);
        case Section::Remarks:
            return takeList(key, value, plugin_.remarks, SeirikenPlugin::kMaxRemarkLines,
                            QStringLiteral("Text"));
        case Section::Company:
            return takeList(key, value, plugin_.companies, SeirikenPlugin::kMaxCompanies,
                            QStringLiteral("Name"));
        case Section::Field:
            return takeField(key, value);
        case Section::None:
            break;
        }
        return refuse(
            QCoreApplication::translate("SeirikenPlugin", "セクションの外のキー%1です").arg(quoted(key)));
    }

    bool takeSection(const QString& line) {
        // takeLine sends headers here before it looks for the mark, so the test is needed here as
        // well.
        if (!marked_)
            return refuse(QCoreApplication::translate("SeirikenPlugin", "先頭の行が「4SP=1」ではありません"));
        if (!line.endsWith(QLatin1Char(']')))
            return refuse(
                QCoreApplication::translate("SeirikenPlugin", "セクション名が「]」で閉じていません"));
        // Drops the two brackets and the blanks within, so [ Field ] is read like [Field].
        const QString name = line.mid(1, line.size() - 2).trimmed();
        if (name == QLatin1String("Ticket")) {
            if (sawTicket_)
                return refuse(QCoreApplication::translate("SeirikenPlugin", "[Ticket] が二つあります"));
            sawTicket_ = true;
            section_ = Section::Ticket;
        } else if (name == QLatin1String("Remarks")) {
            // Remarks and Company may be opened again; the lines then join the same list and count
            // towards the same limit.
            section_ = Section::Remarks;
        } else if (name == QLatin1String("Company")) {
            section_ = Section::Company;
        } else if (name == QLatin1String("Field")) {
            if (plugin_.fields.size() >= SeirikenPlugin::kMaxFields)
                return refuse(QCoreApplication::translate("SeirikenPlugin", "[Field] は %1 個までです")
                                  .arg(SeirikenPlugin::kMaxFields));
            // Each header starts a new field with default values, and takeField writes into this
            // last one until the next header.
            plugin_.fields.emplace_back();
            section_ = Section::Field;
        } else {
            return refuse(
                QCoreApplication::translate("SeirikenPlugin", "知らないセクション%1です").arg(quoted(name)));
        }
        // An accepted header starts the keys anew, so each field can have its own Rect.
        keys_.clear();
        return true;
    }

    // A key of the ticket or of one field is given once.
    bool firstTime(const QString& key) {
        if (keys_.contains(key))
            return refuse(
                QCoreApplication::translate("SeirikenPlugin", "キー%1が二度あります").arg(quoted(key)));
        keys_ << key;
        return true;
    }

    bool takeTicket(const QString& key, const QString& value) {
        if (!firstTime(key))
            return false;
        if (key == QLatin1String("Name")) {
            plugin_.name = value;
            return true;
        }
        if (key == QLatin1String("Background")) {
            const auto c = colour(value);
            if (!c)
                return badValue(key, value);
            plugin_.background = *c;
            return true;
        }
        const std::array<std::pair<const char*, bool*>, 5> flags{{
            {"CanDate", &plugin_.canDate},
            {"CanTime", &plugin_.canTime},
            {"CanRouteNo", &plugin_.canRouteNo},
            {"CanStopName", &plugin_.canStopName},
            {"CanBarcode", &plugin_.canBarcode},
        }};
        for (const auto& [name, target] : flags)
            if (key == QLatin1String(name)) {
                const auto f = flag(value);
                if (!f)
                    return badValue(key, value);
                *target = *f;
                return true;
            }
        // Key, member, lowest and highest value. Width and Height start at 1, so an accepted
        // ticket has an area; BarcodeCount=17 is refused.
        const std::array<std::tuple<const char*, int*, int, int>, 7> numbers{{
            {"Width", &plugin_.width, 1, SeirikenPlugin::kMaxSide},
            {"Height", &plugin_.height, 1, SeirikenPlugin::kMaxSide},
            {"BarcodeCount", &plugin_.barcodeCount, 0, 16},
            {"RouteMax", &plugin_.routeMax, 0, 99999},
            {"BarcodeScheme", &plugin_.barcodeScheme, 0, 1},
            {"StopFrom", &plugin_.stopFrom, 0, 9999},
            {"StopTo", &plugin_.stopTo, 0, 9999},
        }};
        for (const auto& [name, target, low, high] : numbers)
            if (key == QLatin1String(name)) {
                const auto n = integer(value, low, high);
                if (!n)
                    return badValue(key, value);
                *target = *n;
                // Kept apart from the numbers, since a default width would look the same as a
                // given one.
                sawWidth_ = sawWidth_ || key == QLatin1String("Width");
                sawHeight_ = sawHeight_ || key == QLatin1String("Height");
                return true;
            }
        return refuse(
            QCoreApplication::translate("SeirikenPlugin", "[Ticket] の知らないキー%1です").arg(quoted(key)));
    }

    // These sections know a single key, which may repeat; each line adds one entry, even an empty
    // one. The order is kept, because a ticket's values choose a company by its index.
    bool takeList(const QString& key, const QString& value, QStringList& list, qsizetype limit,
                  const QString& expected) {
        if (key != expected)
            return refuse(
                QCoreApplication::translate("SeirikenPlugin", "キー%1はここでは使えません（%2 だけです）")
                    .arg(quoted(key), expected));
        if (list.size() >= limit)
            return refuse(QCoreApplication::translate("SeirikenPlugin", "%1 は %2 行までです")
                              .arg(expected)
                              .arg(limit));
        list << value;
        return true;
    }

    bool takeField(const QString& key, const QString& value) {
        if (!firstTime(key))
            return false;
        // There is a last field, because section_ becomes Field only after one was added.
        SeirikenField& field = plugin_.fields.back();
        if (key == QLatin1String("Kind")) {
            const auto kind = lookUp(kKinds, value);
            if (!kind)
                return badValue(key, value);
            field.kind = *kind;
            return true;
        }
        if (key == QLatin1String("Rect")) {
            const auto r = rectangle(value);
            if (!r)
                return badValue(key, value);
            field.rect = *r;
            return true;
        }
        if (key == QLatin1String("Size")) {
            // The painter uses this as a pixel size, which Qt wants above 0; the lower bound 4
            // keeps to that.
            const auto n = integer(value, 4, 200);
            if (!n)
                return badValue(key, value);
            field.size = *n;
            return true;
        }
        if (key == QLatin1String("Line")) {
            // A line wider than its rectangle still passes here, as Rect may come later; the
            // painter narrows it.
            const auto n = integer(value, 1, 20);
            if (!n)
                return badValue(key, value);
            field.line = *n;
            return true;
        }
        if (key == QLatin1String("Bold")) {
            const auto f = flag(value);
            if (!f)
                return badValue(key, value);
            field.bold = *f;
            return true;
        }
        if (key == QLatin1String("Align")) {
            const auto a = lookUp(kAligns, value);
            if (!a)
                return badValue(key, value);
            // Right, for example, becomes AlignRight with AlignVCenter; the file has no word for
            // the vertical place.
            field.align = Qt::Alignment(*a) | Qt::AlignVCenter;
            return true;
        }
        if (key == QLatin1String("Face")) {
            const auto f = lookUp(kFaces, value);
            if (!f)
                return badValue(key, value);
            field.face = *f;
            return true;
        }
        if (key == QLatin1String("Color")) {
            const auto c = colour(value);
            if (!c)
                return badValue(key, value);
            field.color = *c;
            return true;
        }
        // Any text is taken, also an empty one. A %1 in it is where the painter puts the value,
        // except in a field of kind Text, which prints as it is.
        if (key == QLatin1String("Text")) {
            field.text = value;
            return true;
        }
        return refuse(
            QCoreApplication::translate("SeirikenPlugin", "[Field] の知らないキー%1です").arg(quoted(key)));
    }

    SeirikenPlugin plugin_;
    Section section_ = Section::None;
    QStringList keys_;
    bool marked_ = false;
    bool sawTicket_ = false;
    bool sawWidth_ = false;
    bool sawHeight_ = false;
    QString reason_;
};

// The number (from 1) of the first line longer than allowed, 0 when all fit.
int firstLongLine(const QByteArray& bytes) {
    qsizetype start = 0;
    int number = 1;
    // The <= lets the last line be measured too when it is empty; then end is the size and start
    // passes it, which ends the loop.
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // A carriage return counts as a byte of its line, and a character outside ASCII as two or
        // more.
        if (end - start > SeirikenPlugin::kMaxLineBytes)
            return number;
        start = end + 1;
        ++number;
    }
    return 0;
}

SeirikenPlugin::Result refused(int line, const QString& reason) {
    return {std::nullopt, {line, reason}};
}

} // namespace

// The raw bytes are tested before decoding, so the limits are in bytes and an oversized file costs
// no decoding.
SeirikenPlugin::Result SeirikenPlugin::parseWithReason(const QByteArray& bytes) {
    if (bytes.size() > kMaxFileBytes)
        return refused(0, QCoreApplication::translate("SeirikenPlugin", "ファイルが %1 バイトを超えています")
                              .arg(kMaxFileBytes));
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        return refused(static_cast<int>(bytes.left(nul).count('\n')) + 1,
                       QCoreApplication::translate("SeirikenPlugin", "NUL 文字があります"));
    if (const int line = firstLongLine(bytes); line > 0)
        return refused(
            line,
            QCoreApplication::translate("SeirikenPlugin", "行が %1 バイトを超えています").arg(kMaxLineBytes));
    QStringDecoder utf8(QStringDecoder::Utf8); // a leading byte order mark is skipped
    const QString text = utf8.decode(bytes);
    // Without this test broken bytes would go on as replacement characters inside names and texts.
    if (utf8.hasError())
        return refused(0, QCoreApplication::translate("SeirikenPlugin", "UTF-8 の文字として読めません"));
    return Reader().run(text);
}

SeirikenPlugin::Result SeirikenPlugin::readWithReason(const QString& path) {
    if (path.isEmpty())
        return refused(0, QCoreApplication::translate("SeirikenPlugin", "ファイルが指定されていません"));
    // Read without blocking, from a regular file only: a FIFO would hold the window in its open.
    // One byte more than allowed tells an oversized file from one that just fits.
    const std::optional<QByteArray> bytes = FileReplace::readRegular(path, kMaxFileBytes + 1, nullptr);
    if (!bytes)
        return refused(0, QCoreApplication::translate("SeirikenPlugin", "ファイルを開けません"));
    // A file over the limit arrives as kMaxFileBytes + 1 bytes and is refused there by its size.
    return parseWithReason(*bytes);
}

std::optional<SeirikenPlugin> SeirikenPlugin::parse(const QByteArray& bytes) {
    return parseWithReason(bytes).plugin;
}

std::optional<SeirikenPlugin> SeirikenPlugin::read(const QString& path) {
    return readWithReason(path).plugin;
}

QString SeirikenPlugin::Refusal::text() const {
    return line > 0 ? QCoreApplication::translate("SeirikenPlugin", "%1 行目：%2").arg(line).arg(reason)
                    : reason;
}

PlgInfo SeirikenPlugin::info() const {
    PlgInfo i;
    i.PrevWidth = width;
    i.PrevHeight = height;
    // The record holds numbers, and PlgInfoLines takes only 1 as possible, so true has to become
    // exactly 1.
    i.CanDate = canDate ? 1 : 0;
    i.CanTime = canTime ? 1 : 0;
    i.CanRouteNo = canRouteNo ? 1 : 0;
    i.CanStopName = canStopName ? 1 : 0;
    i.CanBarcode = canBarcode ? 1 : 0;
    i.BarcodeCount = barcodeCount;
    i.RouteMax = routeMax;
    i.BarcodeScheme = barcodeScheme;
    i.StopFrom = stopFrom;
    i.StopTo = stopTo;
    i.CorpCount = static_cast<qint32>(companies.size());
    return i;
}
