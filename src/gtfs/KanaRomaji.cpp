/*
 * Writes Japanese readings in Latin letters and reduces other text to ASCII. fromKana moves
 * hiragana up to katakana, turns it into lower-case syllables through one table, then shortens
 * long vowels and capitalises word by word. A reading with a character it cannot turn gives an
 * empty string, never a partial one. plainEnglish stands apart and drops what it cannot write.
 */
#include "KanaRomaji.h"

#include <QHash>

namespace KanaRomaji {
namespace {

// Katakana (hiragana is moved up to it first), two-letter forms before one-letter ones.
const QHash<QString, QString>& table() {
    // Built on the first call and only read afterwards; C++ makes this initialisation safe between
    // threads.
    static const QHash<QString, QString> kana = [] {
        QHash<QString, QString> t;
        const char* const pairs[][2] = {
            {"ア", "a"},     {"イ", "i"},     {"ウ", "u"},     {"エ", "e"},     {"オ", "o"},
            {"カ", "ka"},    {"キ", "ki"},    {"ク", "ku"},    {"ケ", "ke"},    {"コ", "ko"},
            {"サ", "sa"},    {"シ", "shi"},   {"ス", "su"},    {"セ", "se"},    {"ソ", "so"},
            {"タ", "ta"},    {"チ", "chi"},   {"ツ", "tsu"},   {"テ", "te"},    {"ト", "to"},
            {"ナ", "na"},    {"ニ", "ni"},    {"ヌ", "nu"},    {"ネ", "ne"},    {"ノ", "no"},
            {"ハ", "ha"},    {"ヒ", "hi"},    {"フ", "fu"},    {"ヘ", "he"},    {"ホ", "ho"},
            {"マ", "ma"},    {"ミ", "mi"},    {"ム", "mu"},    {"メ", "me"},    {"モ", "mo"},
            {"ヤ", "ya"},    {"ユ", "yu"},    {"ヨ", "yo"},    {"ラ", "ra"},    {"リ", "ri"},
            {"ル", "ru"},    {"レ", "re"},    {"ロ", "ro"},    {"ワ", "wa"},    {"ヰ", "i"},
            {"ヱ", "e"},     {"ヲ", "o"},     {"ガ", "ga"},    {"ギ", "gi"},    {"グ", "gu"},
            {"ゲ", "ge"},    {"ゴ", "go"},    {"ザ", "za"},    {"ジ", "ji"},    {"ズ", "zu"},
            {"ゼ", "ze"},    {"ゾ", "zo"},    {"ダ", "da"},    {"ヂ", "ji"},    {"ヅ", "zu"},
            {"デ", "de"},    {"ド", "do"},    {"バ", "ba"},    {"ビ", "bi"},    {"ブ", "bu"},
            {"ベ", "be"},    {"ボ", "bo"},    {"パ", "pa"},    {"ピ", "pi"},    {"プ", "pu"},
            {"ペ", "pe"},    {"ポ", "po"},    {"ヴ", "vu"},    {"キャ", "kya"}, {"キュ", "kyu"},
            {"キョ", "kyo"}, {"シャ", "sha"}, {"シュ", "shu"}, {"ショ", "sho"}, {"シェ", "she"},
            {"チャ", "cha"}, {"チュ", "chu"}, {"チョ", "cho"}, {"チェ", "che"}, {"ニャ", "nya"},
            {"ニュ", "nyu"}, {"ニョ", "nyo"}, {"ヒャ", "hya"}, {"ヒュ", "hyu"}, {"ヒョ", "hyo"},
            {"ミャ", "mya"}, {"ミュ", "myu"}, {"ミョ", "myo"}, {"リャ", "rya"}, {"リュ", "ryu"},
            {"リョ", "ryo"}, {"ギャ", "gya"}, {"ギュ", "gyu"}, {"ギョ", "gyo"}, {"ジャ", "ja"},
            {"ジュ", "ju"},  {"ジョ", "jo"},  {"ジェ", "je"},  {"ヂャ", "ja"},  {"ヂュ", "ju"},
            {"ヂョ", "jo"},  {"ビャ", "bya"}, {"ビュ", "byu"}, {"ビョ", "byo"}, {"ピャ", "pya"},
            {"ピュ", "pyu"}, {"ピョ", "pyo"}, {"ファ", "fa"},  {"フィ", "fi"},  {"フェ", "fe"},
            {"フォ", "fo"},  {"ティ", "ti"},  {"ディ", "di"},  {"ウィ", "wi"},  {"ウェ", "we"},
            {"ウォ", "wo"},  {"ヴァ", "va"},  {"ヴィ", "vi"},  {"ヴェ", "ve"},  {"ヴォ", "vo"},
        };
        for (const auto& [k, r] : pairs)
            t.insert(QString::fromUtf8(k), QString::fromLatin1(r));
        return t;
    }();
    return kana;
}

QChar toKatakana(QChar c) {
    // The two kana blocks run in parallel, 0x60 apart: あ U+3042 becomes ア U+30A2. Other characters
    // pass unchanged.
    return c.unicode() >= 0x3041 && c.unicode() <= 0x3096 ? QChar(c.unicode() + 0x60) : c;
}

bool isVowel(QChar c) {
    return QStringView(u"aiueo").contains(c);
}

// Long vowels once: ou, oo, uu, aa and ee as one letter; ii and ei stay (Niigata, Meiji).
QString plainLongVowels(const QString& word) {
    QString out;
    for (const QChar c : word) {
        if (!out.isEmpty()) {
            // Compares with the last letter written, not the last one read, so a run shrinks to
            // one: "toukyou" gives "tokyo".
            const QChar last = out.back();
            if ((last == u'o' && (c == u'u' || c == u'o')) || (last == u'u' && c == u'u') ||
                (last == u'a' && c == u'a') || (last == u'e' && c == u'e'))
                continue;
        }
        out += c;
    }
    return out;
}

} // namespace

QString fromKana(const QString& reading) {
    QString katakana;
    for (const QChar c : reading)
        katakana += toKatakana(c);
    QString out;
    // Set by a small ッ and used up by the next syllable, whose first consonant is then written
    // twice.
    bool doubleNext = false;
    for (qsizetype i = 0; i < katakana.size();) {
        const QChar c = katakana[i];
        if (c == u'ッ') {
            doubleNext = true;
            ++i;
            continue;
        }
        if (c == u'ー') { // written once, as the vowel before it
            ++i;
            continue;
        }
        if (c == u' ' || c == u'　' || c == u'・') {
            out += u' ';
            doubleNext = false;
            ++i;
            continue;
        }
        if (c == u'ン') {
            // The apostrophe keeps ン apart from a following vowel or y: シンイチ gives "shin'ichi",
            // which could otherwise be read as shi-ni-chi.
            const QString next = i + 1 < katakana.size() ? table().value(katakana.mid(i + 1, 1)) : QString();
            out += !next.isEmpty() && (isVowel(next[0]) || next[0] == u'y') ? QStringLiteral("n'")
                                                                            : QStringLiteral("n");
            ++i;
            continue;
        }
        // The pair is tried first, or キャ would become "ki" and then fail on the small ャ, which has
        // no entry of its own. At the last character mid gives just one, and i then steps past the
        // end, which the loop test allows.
        QString syllable = table().value(katakana.mid(i, 2));
        qsizetype used = 2;
        if (syllable.isEmpty()) {
            syllable = table().value(katakana.mid(i, 1));
            used = 1;
        }
        if (syllable.isEmpty())
            return {};
        // ザッシ gives "zasshi", but before "ch" the added letter is t: マッチ gives "matchi". A vowel
        // is not doubled.
        if (doubleNext && !isVowel(syllable[0]))
            out += syllable.startsWith(QLatin1String("ch")) ? QStringLiteral("t") : syllable.left(1);
        doubleNext = false;
        out += syllable;
        i += used;
    }
    // Empty parts are skipped, so each word has a first letter to capitalise.
    QStringList words = out.simplified().split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
        // Shortening goes before the capital, as it compares lower-case letters: "Oosaka" would
        // keep both.
        word = plainLongVowels(word);
        word[0] = word[0].toUpper();
    }
    return words.join(u' ');
}

QString plainEnglish(const QString& text) {
    QString out;
    // Decomposition splits é into e and a combining accent; the e is kept and the accent, being
    // outside ASCII, falls through all the branches and is dropped.
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.unicode() < 0x80)
            out += c;
        else if (c == u'’' || c == u'‘')
            out += u'\'';
        else if (c == u'“' || c == u'”')
            out += u'"';
        else if (c == u'–' || c == u'—' || c == u'‐')
            out += u'-';
        else if (c.isSpace())
            out += u' ';
    }
    // Closes the gaps that dropped characters leave: "東京 Station" becomes "Station".
    return out.simplified();
}

} // namespace KanaRomaji
