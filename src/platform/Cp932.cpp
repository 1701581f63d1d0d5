/*
 * Converts between Qt strings and code page 932 bytes through iconv. Outgoing text is first made
 * into UTF-8 and run through one loop, which at a character it cannot convert either gives up or
 * writes '?'. Lengths, slices and character codes are all taken from the lossy result, so they
 * agree with each other. Each conversion opens its own converter and closes it on return, so no
 * state is carried from one call to the next.
 */
#include "Cp932.h"

#include <cerrno>
#include <iconv.h>
#include <memory>

namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle openConverter(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    // iconv_open reports failure as -1, not null. Turning that into an empty handle lets callers
    // test it and keeps iconv_close from being given -1.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    return IconvHandle(cd);
}

// Length in bytes of the UTF-8 sequence that starts with the given lead byte (1 for a stray byte).
int utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Converts UTF-8 to code page 932; a character without a code page 932 form is replaced by '?'
// when lossy, or makes the whole conversion fail otherwise.
std::optional<QByteArray> utf8ToCp932(const QByteArray& utf8, bool lossy) {
    auto cd = openConverter("CP932", "UTF-8");
    if (!cd)
        return std::nullopt;
    QByteArray out;
    out.resize(utf8.size() * 2 + 8);
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = static_cast<size_t>(utf8.size());
    char* dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        size_t r = iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &dst, &outLeft);
        if (r != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            // The buffer may move when it grows, so the write position is kept as an offset and
            // rebuilt. iconv has already advanced the input past what it converted, so nothing is
            // written twice.
            const auto used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            outLeft = static_cast<size_t>(out.size() - used);
            continue;
        }
        if (!lossy)
            return std::nullopt;
        // Skips the whole character so that it costs a single '?'. For an A followed by a
        // four-byte character, iconv stops with four bytes left, all four are skipped, and the
        // result is "A?".
        const size_t skip = std::min<size_t>(inLeft, utf8SequenceLength(static_cast<unsigned char>(*in)));
        in += skip;
        inLeft -= skip;
        if (outLeft < 1) {
            const auto used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            outLeft = static_cast<size_t>(out.size() - used);
        }
        *dst++ = '?';
        --outLeft;
    }
    out.resize(dst - out.data());
    return out;
}

} // namespace

std::optional<QByteArray> Cp932::encode(QStringView text) {
    return utf8ToCp932(text.toUtf8(), false);
}

QByteArray Cp932::encodeLossy(QStringView text) {
    return utf8ToCp932(text.toUtf8(), true).value_or(QByteArray());
}

QString Cp932::decode(QByteArrayView bytes) {
    auto cd = openConverter("UTF-8", "CP932");
    if (!cd || bytes.isEmpty())
        return {};
    QByteArray out;
    out.resize(bytes.size() * 3 + 8); // at most three UTF-8 bytes per code page 932 byte
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    while (inLeft > 0) {
        size_t r = iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &dst, &outLeft);
        if (r != static_cast<size_t>(-1))
            break;
        // EILSEQ or EINVAL (a lead byte cut off at the end): replace one byte and go on.
        // The output buffer is large enough for a replacement per input byte.
        ++in;
        --inLeft;
        std::copy(kReplacement, kReplacement + 3, dst);
        dst += 3;
        outLeft -= 3;
    }
    return QString::fromUtf8(out.constData(), dst - out.data());
}

int Cp932::byteLength(QStringView text) {
    return static_cast<int>(encodeLossy(text).size());
}

QByteArray Cp932::sliceBytes(QStringView text, int first, int count) {
    if (first < 1 || count <= 0)
        return {};
    const QByteArray bytes = encodeLossy(text);
    if (first > bytes.size())
        return {};
    // Cuts by bytes, not characters, so a two-byte character can be split: "あい" is 82 A0 82 A2,
    // and first 2 with count 2 gives A0 82.
    return bytes.mid(first - 1, count);
}

quint16 Cp932::charCode(QChar c) {
    const QByteArray bytes = encodeLossy(QStringView(&c, 1));
    if (bytes.size() == 1)
        return static_cast<unsigned char>(bytes[0]);
    // The casts matter where char is signed: a trail byte 0xA0 would extend to 0xFFFFFFA0 and wipe
    // out the lead byte in the OR.
    if (bytes.size() == 2)
        return static_cast<quint16>((static_cast<unsigned char>(bytes[0]) << 8) |
                                    static_cast<unsigned char>(bytes[1]));
    return 0x3F;
}

QString Cp932::firstUnencodable(QStringView text) {
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tested as one unit, since neither half is a character by itself.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView c = text.mid(i, length);
        if (!encode(c))
            return c.toString();
        i += length;
    }
    return {};
}
