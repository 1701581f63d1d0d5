#include "KanaReading.h"

#include "SpokenText.h"

#include <QStringList>
#include <array>
#include <mecab.h>

namespace {

// The IPA dictionary's features: part of speech (4), conjugation (2), base form, reading,
// pronunciation. Unknown words carry only the first seven.
constexpr qsizetype kPronunciationField = 8;

const QString kPause = QStringLiteral("、");

constexpr std::array<const char16_t*, 26> kLetterNames = {
    u"エー",   u"ビー",   u"シー", u"ディー", u"イー",       u"エフ",     u"ジー", u"エイチ", u"アイ",
    u"ジェー", u"ケー",   u"エル", u"エム",   u"エヌ",       u"オー",     u"ピー", u"キュー", u"アール",
    u"エス",   u"ティー", u"ユー", u"ブイ",   u"ダブリュー", u"エックス", u"ワイ", u"ゼット"};

bool isKana(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'\u3041' && u <= u'\u3096') || (u >= u'\u30A1' && u <= u'\u30FA') || u == u'\u30FC' ||
           u == u'\u309D' || u == u'\u309E' || u == u'\u30FD' || u == u'\u30FE';
}

// Full-width letters and digits as their ASCII forms.
QChar narrow(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'\uFF01' && u <= u'\uFF5E')
        return QChar(char16_t(u - 0xFEE0));
    return c;
}

} // namespace

KanaReading::KanaReading() : tagger_(MeCab::createTagger("")) {}

KanaReading::~KanaReading() = default;

bool KanaReading::hasKanji(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Han)
            return true;
    return false;
}

QString KanaReading::toKana(const QString& text) const {
    QString kana;
    for (const SpokenText::Segment& segment : SpokenText::segments(text))
        kana += segment.asWritten || !tagger_ ? segment.text : pronounce(segment.text);
    return speakableOnly(kana);
}

// MeCab's pronunciation of every word; a word without one keeps its surface.
QString KanaReading::pronounce(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    QString kana;
    for (const MeCab::Node* node = tagger_->parseToNode(utf8.constData(), static_cast<size_t>(utf8.size()));
         node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        // MeCab leaves spaces before a word out of its surface; they part words, so they pause.
        if (node->rlength > node->length)
            kana += kPause;
        const QString surface = QString::fromUtf8(node->surface, node->length);
        const QStringList features = QString::fromUtf8(node->feature).split(QLatin1Char(','));
        const bool hasPronunciation =
            features.size() > kPronunciationField && features[kPronunciationField] != QLatin1String("*");
        kana += hasPronunciation ? features[kPronunciationField] : surface;
    }
    return kana;
}

// What espeak-ng's Japanese voice reads as Japanese: kana, the long vowel mark, digits and the
// two pauses. Everything else would be spelt out, in English at that.
QString KanaReading::speakableOnly(const QString& kana) {
    QString out;
    auto pause = [&] {
        if (!out.isEmpty() && !out.endsWith(kPause) && !out.endsWith(u'。'))
            out += kPause;
    };
    for (const QChar original : kana) {
        const QChar c = narrow(original);
        if (isKana(c) || (c >= u'0' && c <= u'9')) {
            out += c;
        } else if (c == u'。' || c == u'.' || c == u'!' || c == u'?') {
            if (out.endsWith(kPause))
                out.chop(1);
            if (!out.isEmpty() && !out.endsWith(u'。'))
                out += u'。';
        } else if (c.isLetter() && c.toLatin1() != 0) {
            const char letter = c.toLower().toLatin1();
            if (letter >= 'a' && letter <= 'z')
                out += QString::fromUtf16(kLetterNames[static_cast<std::size_t>(letter - 'a')]);
            else
                pause();
        } else {
            pause();
        }
    }
    return out;
}
