/*
 * Scans a romanised word once from left to right into phones and gives up on the whole word at the
 * first letter it cannot place. Each step tries a bare vowel, a doubled consonant, a syllabic n or
 * m and last the onset table, so later tests count on the earlier ones having failed. A separate
 * helper takes macrons off a text; the scan does not call it.
 */
#include "RomanisedSyllables.h"

#include <array>

namespace RomanisedSyllables {
namespace {

struct Onset {
    const char* spelling;
    const char* phones; // space-separated, empty for a bare vowel
};

// Longest spellings first, so that "shi" is not read as "s" + "hi".
constexpr std::array kOnsets{
    Onset{"sh", "sh"},  Onset{"ch", "ch"},   Onset{"ts", "t s"}, Onset{"ky", "k y"}, Onset{"gy", "g y"},
    Onset{"ny", "n y"}, Onset{"hy", "hh y"}, Onset{"my", "m y"}, Onset{"ry", "r y"}, Onset{"by", "b y"},
    Onset{"py", "p y"}, Onset{"k", "k"},     Onset{"g", "g"},    Onset{"s", "s"},    Onset{"z", "z"},
    Onset{"j", "jh"},   Onset{"t", "t"},     Onset{"d", "d"},    Onset{"n", "n"},    Onset{"h", "hh"},
    Onset{"f", "f"},    Onset{"b", "b"},     Onset{"p", "p"},    Onset{"m", "m"},    Onset{"y", "y"},
    Onset{"r", "r"},    Onset{"w", "w"},     Onset{"", ""},
};

const char* vowelPhone(QChar c) {
    switch (c.unicode()) {
    case 'a':
        return "aa";
    case 'i':
        return "iy";
    case 'u':
        return "uw";
    case 'e':
        return "eh";
    case 'o':
        return "ow";
    default:
        return nullptr;
    }
}

bool isConsonant(QChar c) {
    return c.isLetter() && c.unicode() < 0x80 && !vowelPhone(c);
}

} // namespace

std::optional<QStringList> phones(const QString& word) {
    QStringList out;
    bool stressed = false;
    const auto vowel = [&](QChar c) {
        // c must be a vowel here, as vowelPhone gives null otherwise. With the stress digit,
        // "shimbashi" becomes sh iy1 m b aa0 sh iy0.
        out << QLatin1String(vowelPhone(c)) + (stressed ? u'0' : u'1');
        stressed = true;
    };
    qsizetype i = 0;
    while (i < word.size()) {
        const QChar c = word[i];
        if (vowelPhone(c)) {
            vowel(c);
            ++i;
            continue;
        }
        // A doubled consonant is a short stop; "tch" doubles "ch".
        if (i + 1 < word.size() && isConsonant(c) && c != u'n' &&
            (word[i + 1] == c || (c == u't' && word.mid(i + 1, 2) == QLatin1String("ch")))) {
            // Only the first letter is dropped, without a phone: "kitte" gives k iy1 t eh0. The n
            // is kept out of this, so "konna" sounds both: k ow1 n n aa0.
            ++i;
            continue;
        }
        // The syllabic n ("m" before b, p and m, as in Shimbashi).
        const QChar next = i + 1 < word.size() ? word[i + 1] : QChar();
        // At the last letter next is null, neither a vowel nor y, so "hon" ends in a plain n.
        if ((c == u'n' && !vowelPhone(next) && next != u'y') ||
            (c == u'm' && (next == u'b' || next == u'p' || next == u'm'))) {
            out << (c == u'm' ? QStringLiteral("m") : QStringLiteral("n"));
            ++i;
            if (next == u'\'')
                ++i;
            continue;
        }
        bool matched = false;
        for (const Onset& onset : kOnsets) {
            const QLatin1String spelling(onset.spelling);
            if (spelling.size() == 0 || !word.mid(i).startsWith(spelling))
                continue;
            const qsizetype at = i + spelling.size();
            // An onset needs a vowel right after it, so "street" fails at its s.
            if (at >= word.size() || !vowelPhone(word[at]))
                continue;
            out << QString::fromLatin1(onset.phones).split(u' ');
            vowel(word[at]);
            i = at + 1;
            matched = true;
            break;
        }
        if (!matched)
            return std::nullopt;
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

QString plainVowels(const QString& text) {
    // Form D splits ō into o and a combining mark that can be removed; form C then joins the
    // remaining marks again, such as the accent of é.
    QString plain = text.normalized(QString::NormalizationForm_D);
    plain.remove(QChar(0x0304)); // the combining macron
    return plain.normalized(QString::NormalizationForm_C);
}

} // namespace RomanisedSyllables
